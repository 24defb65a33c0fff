tavrin_fuzzer(profile_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/profile_fuzzer.cpp
    DEPS platform_kernel)
