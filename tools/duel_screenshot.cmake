# The picture of the duel window in the documentation: shows the window in a
# real Qt window with a duel under way and saves it. Not part of the normal
# build's output.
#   ninja duel_screenshot && xvfb-run -s "-screen 0 1280x1024x24" ./game/duel_screenshot ../docs/duel_window.png
if(MORVASK_QT)
  add_executable(duel_screenshot EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/duel_screenshot.cpp")
  target_link_libraries(duel_screenshot PRIVATE morvask_qt)
  add_dependencies(duel_screenshot morvask_assets)
endif()
