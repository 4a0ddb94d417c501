# effect-index: writes docs/effect_codes.md, the index of the effect codes
# (every function and table that handles each code, its cards and its text),
# from the sources and the card rows. ctest fails while the committed index
# is not what the tool writes; write it again with
#   cmake --build build/test --target effect_codes_index
add_library(morvask_effect_index STATIC "${CMAKE_SOURCE_DIR}/tools/effect_index/effect_index.cpp")
target_include_directories(morvask_effect_index PUBLIC "${CMAKE_SOURCE_DIR}/tools")

add_executable(effect-index "${CMAKE_SOURCE_DIR}/tools/effect_index_main.cpp")
target_link_libraries(effect-index PRIVATE morvask_effect_index)

add_custom_target(effect_codes_index
  COMMAND effect-index "${CMAKE_SOURCE_DIR}" --write
  COMMENT "Writing docs/effect_codes.md"
  VERBATIM)

if(MORVASK_TESTS)
  enable_testing()
  add_test(NAME docs.effect_codes COMMAND effect-index "${CMAKE_SOURCE_DIR}" --check)
  # The check itself: an index that is not what the sources make fails, and
  # says how to write it again.
  add_test(NAME docs.effect_codes.catches_stale_index
           COMMAND effect-index "${CMAKE_SOURCE_DIR}" --check "${CMAKE_SOURCE_DIR}/tests/tools/fixtures/stale_effect_codes.md")
  set_tests_properties(docs.effect_codes.catches_stale_index PROPERTIES
                       PASS_REGULAR_EXPRESSION "cmake --build build/test --target effect_codes_index")
endif()
