# Installing Voltana as a desktop program: the executable, its .desktop entry,
# the icon in the hicolor theme (the SVG, and PNG sizes drawn from it at build
# time) and the AppStream metainfo. `cpack -G DEB` in the build folder packs
# the same files into a Debian package.
include(GNUInstallDirs)

set(VOLTANA_ICON_SIZES 16 24 32 48 64 128 256)
set(VOLTANA_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icon.svg)

add_executable(voltana-icon-render src/qtview/icon_render_main.cpp)
target_link_libraries(voltana-icon-render PRIVATE Qt6::Gui Qt6::Svg)

set(icon_pngs)
foreach(size ${VOLTANA_ICON_SIZES})
  set(icon_dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  add_custom_command(OUTPUT ${icon_dir}/voltana.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND voltana-icon-render ${VOLTANA_ICON_SVG} ${icon_dir}/voltana.png ${size}
    DEPENDS voltana-icon-render ${VOLTANA_ICON_SVG}
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND icon_pngs ${icon_dir}/voltana.png)
  install(FILES ${icon_dir}/voltana.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(voltana-icons ALL DEPENDS ${icon_pngs})
# The window's own icon sizes, read at start instead of drawing the SVG.
qt_add_resources(voltana_view window_icon PREFIX "/icons" BASE ${CMAKE_BINARY_DIR}/icons
                 FILES ${CMAKE_BINARY_DIR}/icons/16x16/voltana.png
                       ${CMAKE_BINARY_DIR}/icons/32x32/voltana.png
                       ${CMAKE_BINARY_DIR}/icons/48x48/voltana.png)

install(TARGETS voltana RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VOLTANA_ICON_SVG} RENAME voltana.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/voltana.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/voltana.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ---------------------------------------------------------------- package
set(VOLTANA_PACKAGE_MAINTAINER "Voltana developers <dev@voltana.local>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Electronics workbench: calculators, component tables and cheat sheets")
set(CPACK_PACKAGE_DESCRIPTION
    "Voltana gathers the everyday calculations of electronics hobbyists in one window with a Polish user interface: resistor colour bands, dividers, LED resistors, supplies, coils, decibels and more.")
set(CPACK_PACKAGE_CONTACT ${VOLTANA_PACKAGE_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window font, and Qt's X11/Wayland platform plugins, are not libraries
# the program links: name them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Qt's own texts (file dialogs, edit menus) in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
