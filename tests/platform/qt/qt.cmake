add_executable(coverprobe ${TEST_DIR}/coverprobe.cpp)
target_link_libraries(coverprobe PRIVATE framework platform_winmain)
set_target_properties(coverprobe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
