# Desktop installation: the menu entry and the icon, rendered from the art kit at build time.
add_executable(pivora-icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(pivora-icon PRIVATE pivora_engine pivora_sdl pivora_assets)
set(PIVORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${PIVORA_ICON_DIR}/512x512/pivora.png
  COMMAND pivora-icon ${PIVORA_ICON_DIR}
  DEPENDS pivora-icon
  COMMENT "Rendering the application icon")
add_custom_target(pivora_icons ALL DEPENDS ${PIVORA_ICON_DIR}/512x512/pivora.png)
install(FILES ${CMAKE_SOURCE_DIR}/data/pivora.desktop DESTINATION share/applications)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${PIVORA_ICON_DIR}/${size}x${size}/pivora.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The font files the game's texts are drawn with, for the browser build to embed.
add_executable(pivora-fonts ${CMAKE_SOURCE_DIR}/tools/fonts/main.cpp)
target_link_libraries(pivora-fonts PRIVATE pivora_sdl)
