# cmake --install build --prefix P lays the game out the way desktop programs are:
# P/bin/duskhollow finds P/share/duskhollow beside it; the font comes from the system's
# fonts-nanum package. scripts/package turns the same layout into a .deb.
include(GNUInstallDirs)

set(ICON_SIZES 48 64 128 256 512)
add_executable(rendericon tools/rendericon.cpp)
target_link_libraries(rendericon PRIVATE engine)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icons/.stamp
  COMMAND rendericon ${CMAKE_SOURCE_DIR}/data/install/duskhollow.svg ${CMAKE_BINARY_DIR}/icons ${ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons/.stamp
  DEPENDS rendericon ${CMAKE_SOURCE_DIR}/data/install/duskhollow.svg
  COMMENT "Rendering the application icon")
add_custom_target(app_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/.stamp)

set(SHARE_DIR ${CMAKE_INSTALL_DATADIR}/duskhollow)
install(TARGETS duskhollow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DATA_OUT}/gamedata.db ${DATA_OUT}/save_template.db DESTINATION ${SHARE_DIR})
install(DIRECTORY ${DATA_OUT}/art ${DATA_OUT}/art-1x ${DATA_OUT}/audio DESTINATION ${SHARE_DIR})
install(FILES data/install/duskhollow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/install/org.duskhollow.Duskhollow.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/install/duskhollow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/duskhollow.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duskhollow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Duskhollow developers <games@duskhollow.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Survivor-like action game in Korean")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-nanum)
include(CPack)
