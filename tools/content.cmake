# The content tools: the deck drafter, run once by a developer who commits
# the decks, and the content checker, run by ctest on the resource files.
#   ninja draft_decks && ./game/draft_decks ../../data/resources
add_library(morvask_content_cards STATIC "${CMAKE_SOURCE_DIR}/tools/content/content_cards.cpp")
target_include_directories(morvask_content_cards PUBLIC "${CMAKE_SOURCE_DIR}/tools")
target_link_libraries(morvask_content_cards PUBLIC morvask_game)

add_executable(draft_decks EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/draft_decks.cpp")
target_link_libraries(draft_decks PRIVATE morvask_content_cards)

add_executable(content_check "${CMAKE_SOURCE_DIR}/tools/content_check.cpp")
target_link_libraries(content_check PRIVATE morvask_content_cards)
