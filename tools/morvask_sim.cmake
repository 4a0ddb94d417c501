# morvask-sim: the headless duel runner for soak tests and measurements.
file(GLOB MORVASK_SIM_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/sim/*.cpp")
add_executable(morvask-sim ${MORVASK_SIM_SOURCES})
target_include_directories(morvask-sim PRIVATE "${CMAKE_SOURCE_DIR}/tools")
find_package(Threads REQUIRED)
target_link_libraries(morvask-sim PRIVATE morvask_game Threads::Threads)
