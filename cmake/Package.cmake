# What makes the installed game a desktop game: its menu entry, icons and AppStream data. The Debian package carries
# them with the programs, and takes the fonts from Debian's own packages.
set(GABBLO_HOMEPAGE "https://gabblo.invalid" CACHE STRING "Where the game and the README's pictures are published")
set(app_id com.zelq.gabblo)  # AppInfo::identifier

install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
configure_file(packaging/${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES packaging/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
endforeach()

# Debian wants both, compressed alike on every build.
add_custom_command(OUTPUT changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog changelog
                   COMMAND gzip -9nf changelog
                   DEPENDS packaging/changelog)
add_custom_target(changelog ALL DEPENDS changelog.gz)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/gabblo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gabblo)
set(CPACK_PACKAGE_CONTACT "The Gabblo developers <developers@gabblo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "party game: imitate sounds with your voice")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Hear a sound (a polite vampire, a fire engine, a goat), imitate it into the
microphone, watch your character perform it on stage, and be scored on pitch,
timing, timbre and power against bots or friends. Friends play together on a
shared gabblo-server.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GABBLO_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian keeps games in /usr/games, and the tools beside other programs.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian-layout.cmake)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Drivers that the libraries load by name, which dpkg-shlibdeps cannot see.
list(APPEND GABBLO_PACKAGE_DEPENDS libegl1 "libegl-mesa0 | libegl-vendor" libgl1-mesa-dri)
# Typefaces that fontconfig finds at run time for the scripts that the game's own lack.
list(APPEND GABBLO_PACKAGE_DEPENDS fonts-noto-core fonts-noto-cjk)
list(REMOVE_DUPLICATES GABBLO_PACKAGE_DEPENDS)
list(JOIN GABBLO_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
