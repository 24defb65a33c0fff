# One program, one run: the settings read against one parse of the file, and the sorted fill
# of the file-name list against std::sort of the same names.
tavrin_bench(settings_bench SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/settings_bench_main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/profile_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/containers_bench.cpp
    DEPS platform_kernel common containers)
