# The generator of the title screen's background and logo. Not part of the
# normal build's output: a developer runs it once and commits the pictures in
# assets/CARD_PIC.
#   ninja make_title_pictures && QT_QPA_PLATFORM=offscreen ./host/make_title_pictures ../assets/CARD_PIC
if(MORVASK_QT)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_executable(make_title_pictures EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/make_title_pictures.cpp")
  target_link_libraries(make_title_pictures PRIVATE Qt6::Gui)
  set_target_properties(make_title_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/host")
endif()
