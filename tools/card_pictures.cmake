# The generator of the card picture folder's placeholders and card backs.
# Not part of the normal build's output: a developer runs it once and commits
# the pictures in assets/CARD_PIC.
#   ninja make_card_pictures && ./host/make_card_pictures ../assets/CARD_PIC
if(MORVASK_QT)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_executable(make_card_pictures EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/make_card_pictures.cpp")
  target_link_libraries(make_card_pictures PRIVATE Qt6::Gui)
  set_target_properties(make_card_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/host")
endif()
