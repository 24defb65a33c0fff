tavrin_fuzzer(bmp_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bmp_fuzzer.cpp DEPS imaging)
