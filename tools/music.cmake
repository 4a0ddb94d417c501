# The synthesiser of the game's music. Not part of the normal build's output:
# a developer runs tools/make_music.sh once and commits assets/MUS_DAT.
add_executable(make_music EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/tools/make_music.cpp")
set_target_properties(make_music PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/host")
if(MORVASK_SANITIZE)
  target_compile_options(make_music PRIVATE -fno-sanitize=all)
  target_link_options(make_music PRIVATE -fno-sanitize=all)
endif()
