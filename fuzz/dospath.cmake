tavrin_fuzzer(dospath_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dospath_fuzzer.cpp DEPS platform_dos)
