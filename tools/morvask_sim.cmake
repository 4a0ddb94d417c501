# morvask-sim: the headless duel runner for soak tests and measurements. The
# runner's duel, checks and scripted player are a library of their own, so
# the tests can drive them.
file(GLOB MORVASK_SIM_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/sim/*.cpp")
list(FILTER MORVASK_SIM_SOURCES EXCLUDE REGEX ".*/sim_main\\.cpp$")
add_library(morvask_sim STATIC ${MORVASK_SIM_SOURCES})
target_include_directories(morvask_sim PUBLIC "${CMAKE_SOURCE_DIR}/tools")
target_link_libraries(morvask_sim PUBLIC morvask_game)
add_executable(morvask-sim "${CMAKE_SOURCE_DIR}/tools/sim/sim_main.cpp")
find_package(Threads REQUIRED)
target_link_libraries(morvask-sim PRIVATE morvask_sim Threads::Threads)

# The soak test: seeded duels under whatever build this is (the CI build has
# the sanitizers). Its size fits a couple of minutes on a sanitizer build.
if(MORVASK_TESTS)
  enable_testing()
  add_test(NAME sim.soak COMMAND bash "${CMAKE_SOURCE_DIR}/tests/sim/soak.sh" $<TARGET_FILE:morvask-sim> 600 4)
  set_tests_properties(sim.soak PROPERTIES TIMEOUT 900 PROCESSORS 4)
  add_test(NAME sim.same_seed_alone COMMAND bash "${CMAKE_SOURCE_DIR}/tests/sim/same_seed_alone.sh" $<TARGET_FILE:morvask-sim>)
  set_tests_properties(sim.same_seed_alone PROPERTIES TIMEOUT 600)
endif()
