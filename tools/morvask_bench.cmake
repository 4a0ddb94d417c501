# morvask-bench: Google Benchmark timings of start-up, the card table, the
# opponent's turn and whole duels. Built only where the library is installed.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(morvask-bench tools/bench/bench_main.cpp)
  target_link_libraries(morvask-bench PRIVATE morvask_sim benchmark::benchmark)
endif()

# The bare Qt window the start-up and memory figures are compared with.
if(MORVASK_QT)
  find_package(Qt6 QUIET COMPONENTS Widgets)
  if(Qt6_FOUND)
    add_executable(bare-qt-window tools/bench/bare_qt_window.cpp)
    target_link_libraries(bare-qt-window PRIVATE Qt6::Widgets)
  endif()
endif()
