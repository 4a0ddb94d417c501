# Pictures of the collection's windows for the documentation: a sample career
# in the deck editor, the card shop or the status screen, saved as a picture.
# Not part of the normal build's output.
#   ninja collection_screenshot && xvfb-run -s "-screen 0 1280x1024x24" ./game/collection_screenshot ../docs/deck_editor.png DeckForm
if(MORVASK_QT)
  add_executable(collection_screenshot EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/collection_screenshot.cpp")
  target_link_libraries(collection_screenshot PRIVATE morvask_qt)
  add_dependencies(collection_screenshot morvask_assets)
endif()
