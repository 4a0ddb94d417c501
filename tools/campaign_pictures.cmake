# The generator of the campaign's pictures (characters, host, map, story,
# packs and shop). Not part of the normal build's output: a developer runs it
# once and commits the pictures in assets/CHAR_PIC and assets/CARD_PIC.
#   ninja make_campaign_pictures && QT_QPA_PLATFORM=offscreen ./host/make_campaign_pictures ../../assets/CHAR_PIC ../../assets/CARD_PIC
if(MORVASK_QT)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_executable(make_campaign_pictures EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/make_campaign_pictures.cpp"
                 "${CMAKE_SOURCE_DIR}/src/campaign/cast.cpp" "${CMAKE_SOURCE_DIR}/src/campaign/character_pictures.cpp")
  target_include_directories(make_campaign_pictures PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(make_campaign_pictures PRIVATE Qt6::Gui)
  set_target_properties(make_campaign_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/host")
endif()
