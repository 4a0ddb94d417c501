# The card review listing: every card's rule text and price, for reading
# through the texts and values.
#   ninja card_review && ./game/card_review > cards.txt
add_executable(card_review "${CMAKE_SOURCE_DIR}/tools/card_review.cpp")
target_link_libraries(card_review PRIVATE morvask_game)
