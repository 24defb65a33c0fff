# The show window: a tick to its frame and the start to the first frame, against reading and
# converting the picture; the heap over 10,000 ticks.
tavrin_bench(show_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/show_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bench_drive.cpp DEPS show)
tavrin_add_resources(TARGET show_bench SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
