# The SVG artwork prerendered at build time: voltana-artwork-render draws
# every drawing at its own size into a PNG, compiled into voltana_view's
# resources under ":/rendered/". At start the window decodes these small
# PNGs instead of parsing the SVG and laying out its text; the SVG stays for
# other sizes, other device pixel ratios and printing (qtview/artwork.h).
add_executable(voltana-artwork-render src/qtview/artwork_render_main.cpp
                                      src/qtview/svg_raster.cpp)
target_include_directories(voltana-artwork-render PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(voltana-artwork-render PRIVATE Qt6::Gui Qt6::Svg)

file(GLOB ARTWORK_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
# The icon is shown at other sizes than its own (window icon, a 28 px
# picture): a prerendered copy would go unused.
list(FILTER ARTWORK_SVGS EXCLUDE REGEX "/icon\\.svg$")
set(RENDERED_DIR ${CMAKE_BINARY_DIR}/rendered)
set(RENDERED_PNGS)
foreach(svg ${ARTWORK_SVGS})
  get_filename_component(name ${svg} NAME_WLE)
  list(APPEND RENDERED_PNGS ${RENDERED_DIR}/${name}.png)
endforeach()

# One run draws them all: starting the tool once per drawing costs more
# than drawing every one of them.
add_custom_command(OUTPUT ${RENDERED_PNGS}
  COMMAND voltana-artwork-render ${RENDERED_DIR} ${ARTWORK_SVGS}
  DEPENDS voltana-artwork-render ${ARTWORK_SVGS}
  COMMENT "Prerendering the SVG artwork" VERBATIM)
qt_add_resources(voltana_view rendered PREFIX "/rendered" BASE ${RENDERED_DIR}
                 FILES ${RENDERED_PNGS})
