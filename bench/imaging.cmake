# The first picture's read and show of 4000 x 3000 pictures in fresh processes, against Qt's
# reader equally fresh.
find_package(Qt6 REQUIRED COMPONENTS Gui)
tavrin_bench(imaging_bench SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/imaging_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/fresh_runs.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bench_pictures.cpp
    DEPS imaging tavrin_qtbmpreference tavrin_testsupport)
