# cmake -DPROGRAM=… -DARG=… -DEXPECT=… -P run_without_display.cmake
# Runs PROGRAM ARG where no display can be reached (no X11, no Wayland, no
# forced Qt platform) and fails unless it exits with 0 and prints EXPECT: a
# program that opened a window here would abort.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${PROGRAM} ${ARG} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 30)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARG} ended with ${result}\n${out}${err}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} ${ARG} printed\n${out}\nexpected to match: ${EXPECT}")
endif()
message(STATUS "${out}")
