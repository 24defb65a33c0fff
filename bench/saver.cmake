# The show as a screen saver: its first frame, its end on SIGTERM and its following a resize.
if(TARGET tavrin_e2e)
    tavrin_bench(saver_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/saver_bench.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/x_probe.cpp DEPS tavrin_e2e)
    add_dependencies(saver_bench tavrin)
endif()
