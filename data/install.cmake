# Desktop installation: the menu entry, the icons (rendered from the art kit at build time),
# the software centres' metadata, the manual page, the copyright and the changelog. The id
# com.tenmoor.pivora names the menu entry, the icon and the metadata alike, as AppStream asks.
set(PIVORA_APP_ID com.tenmoor.pivora)
add_executable(pivora-icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(pivora-icon PRIVATE pivora_engine pivora_sdl pivora_desktop pivora_assets)
set(PIVORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${PIVORA_ICON_DIR}/512x512/pivora.png ${PIVORA_ICON_DIR}/brand-colours.txt
  COMMAND pivora-icon ${PIVORA_ICON_DIR}
  DEPENDS pivora-icon
  COMMENT "Rendering the application icon")
add_custom_target(pivora_icons ALL DEPENDS ${PIVORA_ICON_DIR}/512x512/pivora.png)

# Where the metadata's screenshots are published (the README's pictures).
set(PIVORA_SCREENSHOTS "${PIVORA_GAME_STORE_LINK}/screenshots" CACHE STRING
  "Address of the folder that holds the published screenshots")
set(PIVORA_METAINFO ${CMAKE_BINARY_DIR}/data/${PIVORA_APP_ID}.metainfo.xml)
set(PIVORA_CHANGELOG ${CMAKE_BINARY_DIR}/data/changelog.gz)
add_custom_command(OUTPUT ${PIVORA_METAINFO} ${PIVORA_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/data/${PIVORA_APP_ID}.metainfo.xml.in
    -DOUT=${PIVORA_METAINFO} -DCHANGELOG=${PIVORA_CHANGELOG}
    -DCOLOURS=${PIVORA_ICON_DIR}/brand-colours.txt -DVERSION=${PROJECT_VERSION}
    "-DMAINTAINER=Tenmoor <${PIVORA_FEEDBACK_ADDRESS}>"
    -DPIVORA_GAME_STORE_LINK=${PIVORA_GAME_STORE_LINK} -DPIVORA_SCREENSHOTS=${PIVORA_SCREENSHOTS}
    -P ${CMAKE_SOURCE_DIR}/data/MakeMetainfo.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/data/${PIVORA_APP_ID}.metainfo.xml.in
    ${CMAKE_SOURCE_DIR}/data/MakeMetainfo.cmake ${PIVORA_ICON_DIR}/brand-colours.txt
  COMMENT "Writing the AppStream metadata and the changelog" VERBATIM)
add_custom_target(pivora_metainfo ALL DEPENDS ${PIVORA_METAINFO} ${PIVORA_CHANGELOG})

install(FILES ${CMAKE_SOURCE_DIR}/data/${PIVORA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PIVORA_METAINFO} DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${PIVORA_ICON_DIR}/${size}x${size}/pivora.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${PIVORA_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/pivora.6 DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright ${PIVORA_CHANGELOG} DESTINATION share/doc/pivora)

# Uninstalling: every file the last `cmake --install` of this build folder wrote, from its
# manifest (install_manifest.txt).
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
    -P ${CMAKE_SOURCE_DIR}/data/Uninstall.cmake
  COMMENT "Removing what was installed from this build folder")

# The font files the game's texts are drawn with, for the browser build to embed.
add_executable(pivora-fonts ${CMAKE_SOURCE_DIR}/tools/fonts/main.cpp)
target_link_libraries(pivora-fonts PRIVATE pivora_sdl pivora_assets)
