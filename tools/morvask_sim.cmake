# morvask-sim: the headless duel runner for soak tests and measurements.
file(GLOB MORVASK_SIM_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/sim/*.cpp")
add_executable(morvask-sim ${MORVASK_SIM_SOURCES})
target_include_directories(morvask-sim PRIVATE "${CMAKE_SOURCE_DIR}/tools")
find_package(Threads REQUIRED)
target_link_libraries(morvask-sim PRIVATE morvask_game Threads::Threads)

# The soak test: seeded duels under whatever build this is (the CI build has
# the sanitizers). Its size fits a couple of minutes on a sanitizer build.
if(MORVASK_TESTS)
  enable_testing()
  add_test(NAME sim.soak COMMAND bash "${CMAKE_SOURCE_DIR}/tests/sim/soak.sh" $<TARGET_FILE:morvask-sim> 600 4)
  set_tests_properties(sim.soak PROPERTIES TIMEOUT 900 PROCESSORS 4)
  add_test(NAME sim.same_seed_alone COMMAND bash "${CMAKE_SOURCE_DIR}/tests/sim/same_seed_alone.sh" $<TARGET_FILE:morvask-sim>)
  set_tests_properties(sim.same_seed_alone PROPERTIES TIMEOUT 600)
endif()
