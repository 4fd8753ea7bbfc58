# Run by CPack on the staged package: the game moves to where Debian keeps games. Its assets are still at
# ../share/gabblo from there.
file(MAKE_DIRECTORY ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games)
file(RENAME ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/gabblo ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/gabblo)
