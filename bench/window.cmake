# The window layer's paint cycle against the bare pixel work of the same frame.
tavrin_bench(paint_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/paint_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp DEPS platform_user)
