# cmake -DPROGRAM=… "-DARGS=a|b|c" -DEXPECT_RC=N [-DEXPECT_OUT=regex]
#       [-DEXPECT_ERR=regex] [-DPDF=file] -P run_command_line.cmake
# Runs PROGRAM with ARGS (split at "|", so an argument may hold blanks) where
# no display can be reached (no X11, no Wayland, no forced Qt platform: a
# program that opened a window here would abort), and fails unless it exits
# with EXPECT_RC and its standard output and error match EXPECT_OUT and
# EXPECT_ERR. With PDF, the file must have been written and pdftotext must
# read EXPECT_PDF from it.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
string(REPLACE "|" ";" arguments "${ARGS}")
if(PDF)
  file(REMOVE "${PDF}")
endif()
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
set(report "${PROGRAM} ${ARGS}\nended with ${result}\nstdout:\n${out}\nstderr:\n${err}")
if(NOT result STREQUAL "${EXPECT_RC}")
  message(FATAL_ERROR "expected exit code ${EXPECT_RC}: ${report}")
endif()
if(DEFINED EXPECT_OUT AND NOT out MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "stdout does not match ${EXPECT_OUT}: ${report}")
endif()
if(DEFINED EXPECT_ERR AND NOT err MATCHES "${EXPECT_ERR}")
  message(FATAL_ERROR "stderr does not match ${EXPECT_ERR}: ${report}")
endif()
if(PDF)
  execute_process(COMMAND pdftotext "${PDF}" - RESULT_VARIABLE pdf_result OUTPUT_VARIABLE pdf_text
                  ERROR_VARIABLE pdf_err TIMEOUT 30)
  if(NOT pdf_result EQUAL 0)
    message(FATAL_ERROR "pdftotext cannot read ${PDF}: ${pdf_err}\n${report}")
  endif()
  if(NOT pdf_text MATCHES "${EXPECT_PDF}")
    message(FATAL_ERROR "the PDF's text does not match ${EXPECT_PDF}:\n${pdf_text}\n${report}")
  endif()
endif()
message(STATUS "${report}")
