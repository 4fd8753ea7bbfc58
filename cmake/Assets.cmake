# Programs look for their assets in ../share/gabblo, in the build tree and in an installed prefix alike.
set(GABBLO_ASSET_DIR ${PROJECT_BINARY_DIR}/share/gabblo)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(file IN LISTS asset_files)
    add_custom_command(OUTPUT ${GABBLO_ASSET_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${GABBLO_ASSET_DIR}/${file}
                       DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file}
                       COMMENT "Copying ${file}")
    list(APPEND copied_assets ${GABBLO_ASSET_DIR}/${file})
endforeach()

# The fonts stay where Debian's packages put them, and the packages that hold them are the game's dependencies.
set(font_links "")
foreach(font Quicksand-Bold NotoSans-Bold NotoSansSymbols-Bold NotoSansSymbols2-Regular NotoSansThai-Bold
             NotoColorEmoji)
    find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand noto REQUIRED)
    add_custom_command(OUTPUT ${GABBLO_ASSET_DIR}/fonts/${font}.ttf
                       COMMAND ${CMAKE_COMMAND} -E create_symlink ${${font}_FILE} ${GABBLO_ASSET_DIR}/fonts/${font}.ttf
                       DEPENDS ${${font}_FILE}
                       COMMENT "Linking ${font}.ttf")
    list(APPEND copied_assets ${GABBLO_ASSET_DIR}/fonts/${font}.ttf)
    list(APPEND font_links ${${font}_FILE})

    execute_process(COMMAND dpkg-query --search ${${font}_FILE} OUTPUT_VARIABLE owner ERROR_QUIET)
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    if(owner)
        list(APPEND GABBLO_PACKAGE_DEPENDS ${owner})
    endif()
endforeach()
list(REMOVE_DUPLICATES GABBLO_PACKAGE_DEPENDS)
# The window's icon is the menu's.
add_custom_command(OUTPUT ${GABBLO_ASSET_DIR}/icon.png
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/icons/128.png ${GABBLO_ASSET_DIR}/icon.png
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/icons/128.png
                   COMMENT "Copying the icon")
list(APPEND copied_assets ${GABBLO_ASSET_DIR}/icon.png)
add_custom_target(assets ALL DEPENDS ${copied_assets})

install(DIRECTORY ${GABBLO_ASSET_DIR} DESTINATION share PATTERN fonts EXCLUDE)
# Relative within one prefix, as Debian asks of a link, and whole from any other.
install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}/share/gabblo/fonts\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
    foreach(font IN ITEMS ${font_links})
        cmake_path(GET font FILENAME name)
        set(target \"\${font}\")
        if(folder MATCHES \"^/usr/\" AND font MATCHES \"^/usr/\")
            file(RELATIVE_PATH target \"\${folder}\" \"\${font}\")
        endif()
        message(STATUS \"Linking: \$ENV{DESTDIR}\${folder}/\${name} -> \${target}\")
        file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/\${name}\" SYMBOLIC)
    endforeach()
")
