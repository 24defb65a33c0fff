# The built show from its start to the picture on a private X server, against feh.
if(TARGET tavrin_e2e)
    tavrin_bench(start_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/start_bench.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/fresh_runs.cpp ${CMAKE_CURRENT_SOURCE_DIR}/x_probe.cpp
        DEPS tavrin_e2e)
    add_dependencies(start_bench tavrin)
endif()
