# The show's tick that drops 10,000 and 100,000 unreadable names, against reading each file once.
if(TARGET tavrin_e2e)
    tavrin_bench(drop_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/drop_bench.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp ${CMAKE_CURRENT_SOURCE_DIR}/bench_drive.cpp
        DEPS show tavrin_e2e)
    tavrin_add_resources(TARGET drop_bench SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
endif()
