# The setup dialog on a directory of 100,000 bitmaps, against listing and sorting it.
tavrin_bench(setup_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/setup_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bench_drive.cpp DEPS setup)
tavrin_add_resources(TARGET setup_bench SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
