# The show window on a private X server: a tick to its frame in the server against reading and
# converting the picture; CPU per picture change for mixed pictures against pictures of one
# size and against feh's slide show; the heap over 10,000 ticks.
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_library(TAVRIN_XCB_LIBRARY xcb REQUIRED)
if(TARGET tavrin_e2e)
    tavrin_bench(show_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/show_bench.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/bench_drive.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/bench_pictures.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/server_sync.cpp
        DEPS show tavrin_e2e Qt6::Gui ${TAVRIN_XCB_LIBRARY})
    tavrin_add_resources(TARGET show_bench SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
endif()
