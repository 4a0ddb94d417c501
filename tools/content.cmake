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

# The checker on the shipped content, and on seeded bad fixtures that it must
# catch, each by the rule it breaks.
if(MORVASK_TESTS)
  enable_testing()
  set(content_args "${CMAKE_SOURCE_DIR}/data/resources" "${CMAKE_SOURCE_DIR}/assets")
  add_test(NAME content.check COMMAND content_check ${content_args})
  set(fixtures "${CMAKE_SOURCE_DIR}/tests/content/fixtures")
  foreach(case
      "greeting_without_duel_tag|--replace|101=${fixtures}/greeting_without_duel_tag.txt|holds one duel tag"
      "give_card_last_line|--replace|128=${fixtures}/give_card_last_line.txt|followed by its card number"
      "tag_in_defeat_text|--replace|101=${fixtures}/tag_in_defeat_text.txt|defeat text .wins below 10. holds no tag"
      "deck_39_cards|--replace|1011=${fixtures}/deck_39_cards.txt|a deck has 42 lines"
      "deck_four_rares|--replace|1011=${fixtures}/deck_four_rares.txt|five different cards of rarity 2"
      "card_1155_in_chapter_3|--replace|3003=${fixtures}/card_1155_in_chapter_3.txt|3003.*hands out only its own cards"
      "chapter_without_end|--replace|3004=${fixtures}/chapter_without_end.txt|ends with .end script."
      "restricted_88_rows|--replace|300=${fixtures}/restricted_88_rows.txt|has 89 rows: found 88"
      "code_word_of_eight_letters|--code-word|28=MORGRATH|fit eight letters")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 option)
    list(GET parts 2 value)
    list(GET parts 3 expected)
    add_test(NAME content.catches.${name} COMMAND content_check ${content_args} ${option} ${value})
    set_tests_properties(content.catches.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
  endforeach()
endif()
