# Checks that includes point only downwards through the layers of the source
# tree: controls <- app <- pages <- window <- workbench, with the Qt view and the script
# runner on top. Run as `cmake -DSOURCE_DIR=<repo>/src -P check_layers.cmake`;
# fails with the list of offending lines.
set(layer_controls 0)
set(layer_app 1)
foreach(pages resistor circuits timers displaycodes catalog mechanics csvtool reference design)
  set(layer_${pages} 2)
endforeach()
set(layer_window 3)
set(layer_workbench 4)
set(layer_qtview 5)
set(layer_script 5)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(problems "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED layer_${folder})
    string(APPEND problems "\n  ${source}: folder ${folder} has no layer")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" target "${line}")
    if(NOT DEFINED layer_${target})
      continue()  # not one of ours
    endif()
    if(layer_${target} GREATER layer_${folder})
      string(APPEND problems "\n  ${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes must point to the same or a lower layer "
                      "(controls <- app <- pages <- window <- workbench <- qtview, script):${problems}")
endif()
