# The reader lives with the Qt side of icons, but is plain C++ over the DIB decoder: build it
# on its own.
tavrin_fuzzer(iconfile_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/iconfile_fuzzer.cpp
    ${PROJECT_SOURCE_DIR}/platform/qt/iconfile.cpp DEPS platform_gdi)
