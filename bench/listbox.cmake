# Filling a list box with 100,000 file names, against storing the same names in a vector.
tavrin_bench(listbox_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/listbox_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bench_drive.cpp DEPS platform_user platform_qt)
