# Installing the program: the executable, its private shared libraries (found through a run path
# relative to the executable, so that any prefix works), the product values and images it reads
# at start, the desktop entry, icon and metainfo, and a Debian package built by CPack.
include(GNUInstallDirs)

set(MV_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/mvconverter)
set(MV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/mvconverter)
set(MV_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/mvconverter)
set(MV_APP_ID org.mvconverter.mvconverter)
set(MV_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)

file(RELATIVE_PATH mv_bin_to_lib
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${MV_INSTALL_LIBDIR})
set(mv_shared_libraries joframework jocontrols mvprofiles mvengine mvvideoeditor)
set_target_properties(mvconverter mvconvert mvdiscprobe PROPERTIES INSTALL_RPATH "$ORIGIN/${mv_bin_to_lib}")
# The libraries find each other in their own folder.
set_target_properties(${mv_shared_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS mvconverter mvconvert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The disc reader is the program's own helper, not a command: it lives beside the private
# libraries, where the loaders look for it when it is not beside the program.
set_target_properties(mvdiscprobe PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS mvdiscprobe RUNTIME DESTINATION ${MV_INSTALL_LIBDIR})
install(TARGETS ${mv_shared_libraries}
  LIBRARY DESTINATION ${MV_INSTALL_LIBDIR} NAMELINK_SKIP)
install(FILES ${CMAKE_SOURCE_DIR}/host/product.ini DESTINATION ${MV_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/resources/ DESTINATION ${MV_INSTALL_DATADIR}/resources)

install(FILES ${MV_DESKTOP_DIR}/${MV_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MV_DESKTOP_DIR}/${MV_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MV_DESKTOP_DIR}/${MV_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon's bitmap sizes are rendered from the drawing at build time.
find_program(MV_RSVG_CONVERT rsvg-convert)
if(MV_RSVG_CONVERT)
  set(mv_icon_pngs)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${MV_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${MV_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${MV_DESKTOP_DIR}/${MV_APP_ID}.svg
      DEPENDS ${MV_DESKTOP_DIR}/${MV_APP_ID}.svg VERBATIM)
    list(APPEND mv_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(mvicons ALL DEPENDS ${mv_icon_pngs})
else()
  message(STATUS "rsvg-convert not found: only the scalable icon is installed")
endif()

# Manual pages and the changelog are installed compressed, as Debian's policy wants them; -n keeps
# the time stamp out so that the same sources give the same bytes.
set(mv_gzipped)
function(mv_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gz ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${gz}
    DEPENDS ${source} VERBATIM)
  install(FILES ${gz} DESTINATION ${destination})
  set(mv_gzipped ${mv_gzipped} ${gz} PARENT_SCOPE)
endfunction()
mv_install_gzipped(${CMAKE_SOURCE_DIR}/host/mvconverter.1 ${CMAKE_INSTALL_MANDIR}/man1)
mv_install_gzipped(${CMAKE_SOURCE_DIR}/cli/mvconvert.1 ${CMAKE_INSTALL_MANDIR}/man1)
mv_install_gzipped(${CMAKE_SOURCE_DIR}/data/debian/changelog ${MV_INSTALL_DOCDIR})
add_custom_target(mvdocs ALL DEPENDS ${mv_gzipped})
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright DESTINATION ${MV_INSTALL_DOCDIR})

# Everything the installation takes from the build tree, so that a build of only this target
# (as scripts/run.sh does) leaves a tree that installs.
add_custom_target(mvinstallable)
add_dependencies(mvinstallable mvconverter mvconvert mvdiscprobe mvdocs ${mv_shared_libraries})
if(TARGET mvicons)
  add_dependencies(mvinstallable mvicons)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mvconverter)
set(CPACK_PACKAGE_VENDOR "MvConverter")
set(CPACK_PACKAGE_CONTACT "MvConverter developers <dev@mvconverter.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Convert, trim and merge video and audio files")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A desktop converter for video and audio files, DVD and Blu-ray discs and CUE
sheets, with ready-made profiles (H.264, HEVC, AV1, HDR), trimming, cropping,
effects, subtitles and merging, and mvconvert, the same converter without a
window for scripts and servers.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
# Plugins that the libraries load at run time rather than link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# Only the program's own parts go into the package, not the test and benchmark helpers.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
