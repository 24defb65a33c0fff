tavrin_fuzzer(iconfile_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/iconfile_fuzzer.cpp DEPS platform_gdi)
