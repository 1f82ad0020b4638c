# The game's folders as libraries, with the headless driver and no other backend: they need
# nothing but the standard library, so any build of the game (the desktop's, the browser's) takes
# them as they are and adds a backend and a program of its own. Include it from the top-level
# CMakeLists.txt of that build; `pivora_game` links every game folder.

# Outward links: the maker's endpoints. Defaults sit on a reserved example domain.
set(PIVORA_GAME_STORE_LINK "https://example.com/pivora" CACHE STRING "Link to the game's store page")
set(PIVORA_MAKER_STORE_LINK "https://example.com/tenmoor/games" CACHE STRING "Link to the maker's list of games")
set(PIVORA_PRIVACY_LINK "https://example.com/privacy/privacy-policy-pivora.html" CACHE STRING "Privacy policy page")
set(PIVORA_FACEBOOK_LINK "https://example.com/tenmoor/facebook" CACHE STRING "Maker's Facebook page")
set(PIVORA_TWITTER_LINK "https://example.com/tenmoor/twitter" CACHE STRING "Maker's Twitter page")
set(PIVORA_FEEDBACK_ADDRESS "feedback@example.com" CACHE STRING "Maker's support mail address")
set(PIVORA_DEVELOPER_NAME "Tenmoor" CACHE STRING "Developer's name in Latin letters")
set(PIVORA_DEVELOPER_NAME_ARABIC "تينمور" CACHE STRING "Developer's name in Arabic letters")

include(${CMAKE_CURRENT_LIST_DIR}/PivoraFolder.cmake)
set(PIVORA_GAME_FOLDERS engine engine/backend/headless storage assets animation
  presentation puzzle screens content)
foreach(folder IN LISTS PIVORA_GAME_FOLDERS)
  add_subdirectory(${PIVORA_SOURCE_ROOT}/${folder} ${CMAKE_BINARY_DIR}/src/${folder})
endforeach()
add_library(pivora_game INTERFACE)
target_link_libraries(pivora_game INTERFACE pivora_engine pivora_storage pivora_assets
  pivora_animation pivora_presentation pivora_puzzle pivora_screens pivora_content)
