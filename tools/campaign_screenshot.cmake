# The pictures of the introduction, the map and an area screen in the
# documentation: shows the window in a real Qt window and saves it. Not part
# of the normal build's output.
#   ninja campaign_screenshot && xvfb-run -s "-screen 0 1280x1024x24" ./game/campaign_screenshot ../docs/map.png GameMapForm
if(MORVASK_QT)
  add_executable(campaign_screenshot EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/campaign_screenshot.cpp")
  target_link_libraries(campaign_screenshot PRIVATE morvask_qt)
  add_dependencies(campaign_screenshot morvask_assets)
endif()
