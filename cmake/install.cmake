# What "cmake --install" puts in place, and the Debian package CPack makes
# of the same: the three programs, their manual pages and the bash
# completion (found by bash-completion under share/ of the prefix).
include(GNUInstallDirs)

install(TARGETS velmor nodra nodra87 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(WRITE ${CMAKE_BINARY_DIR}/nodra87.1 ".so man1/nodra.1\n")
install(FILES ${CMAKE_SOURCE_DIR}/workbench/cli/velmor.1 ${CMAKE_SOURCE_DIR}/fractal/nodra.1
              ${CMAKE_BINARY_DIR}/nodra87.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/workbench/cli/velmor.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME velmor)
foreach(program nodra nodra87)
  # bash-completion looks a command's completion up by its name.
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/bash-completion/completions\")
    file(CREATE_LINK velmor \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/bash-completion/completions/${program}\" SYMBOLIC)")
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmor RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "velmor developers <velmor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "curve-fitting workbench and fractal renderer for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "velmor fits equations to data on an 80x25 text screen or from the command line; nodra and nodra87 paint Mandelbrot and Julia sets in the terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
