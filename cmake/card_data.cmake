# The card table rows under data/cards are turned into C++ at build time by
# the host tool cardgen: one generated source per fill procedure of the card
# table build. A block whose file does not exist yet builds empty (its cards
# are not yet authored); a malformed row fails the build with file:line.

add_executable(cardgen "${CMAKE_SOURCE_DIR}/tools/cardgen/cardgen.cpp")
set_target_properties(cardgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/host")
# The generator runs during the build; keep it plain and fast.
target_compile_options(cardgen PRIVATE -fno-sanitize=all)
target_link_options(cardgen PRIVATE -fno-sanitize=all)

# Re-run the configure step when a card file appears or disappears.
file(GLOB _morvask_card_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/cards/*.cards")

# file stem | first card | last card
set(_morvask_card_blocks
  "0001_0199|1|199"
  "0200_0400|200|400"
  "0401_0500|401|500"
  "0501_0600|501|600"
  "0601_0700|601|700"
  "0701_0800|701|800"
  "0801_0900|801|900"
  "0901_1000|901|1000"
  "1001_1100|1001|1100"
  "1101_1200|1101|1200"
  "1201_1300|1201|1300"
  "1301_1400|1301|1400"
  "1401_1434|1401|1434")

foreach(_block IN LISTS _morvask_card_blocks)
  string(REPLACE "|" ";" _parts "${_block}")
  list(GET _parts 0 _stem)
  list(GET _parts 1 _first)
  list(GET _parts 2 _last)
  string(REPLACE "_" "To" _symbol "Cards${_stem}")
  set(_input "${CMAKE_SOURCE_DIR}/data/cards/${_stem}.cards")
  set(_output "${CMAKE_BINARY_DIR}/generated/cards/cards_${_stem}.cpp")
  if(EXISTS "${_input}")
    add_custom_command(
      OUTPUT "${_output}"
      COMMAND cardgen ${_first} ${_last} ${_symbol} "${_output}" "${_input}"
      DEPENDS cardgen "${_input}"
      COMMENT "Generating card rows ${_first} to ${_last}"
      VERBATIM)
  else()
    add_custom_command(
      OUTPUT "${_output}"
      COMMAND cardgen ${_first} ${_last} ${_symbol} "${_output}"
      DEPENDS cardgen
      COMMENT "Generating card rows ${_first} to ${_last} (not yet authored)"
      VERBATIM)
  endif()
  list(APPEND MORVASK_CARD_SOURCES "${_output}")
endforeach()
