# card_dump: prints the built card table, one card a line, for review.
add_executable(card_dump "${CMAKE_SOURCE_DIR}/tools/card_dump.cpp")
target_link_libraries(card_dump PRIVATE morvask_game)
