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

foreach(font Quicksand-Bold NotoSans-Bold NotoSansSymbols-Bold NotoSansSymbols2-Regular NotoSansThai-Bold
             NotoColorEmoji)
    find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand noto REQUIRED)
    add_custom_command(OUTPUT ${GABBLO_ASSET_DIR}/fonts/${font}.ttf
                       COMMAND ${CMAKE_COMMAND} -E copy ${${font}_FILE} ${GABBLO_ASSET_DIR}/fonts/${font}.ttf
                       DEPENDS ${${font}_FILE}
                       COMMENT "Copying ${font}.ttf")
    list(APPEND copied_assets ${GABBLO_ASSET_DIR}/fonts/${font}.ttf)
endforeach()
add_custom_target(assets ALL DEPENDS ${copied_assets})

install(DIRECTORY ${GABBLO_ASSET_DIR} DESTINATION share)
