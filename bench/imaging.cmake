# Reading and first drawing of 4000 x 3000 pictures, against a memcpy bound and Qt's reader.
find_package(Qt6 REQUIRED COMPONENTS Gui)
tavrin_bench(imaging_bench SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/imaging_bench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ratio_reporter.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/qt/bmp_reference.cpp
    DEPS imaging Qt6::Gui)
target_include_directories(imaging_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
