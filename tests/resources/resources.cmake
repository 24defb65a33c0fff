# What the build makes for the programs: the compiled-in resource art of both scripts, the
# sample pictures and the help page in the data folder, and their install.
tavrin_test(resources_test
    SOURCES ${TEST_DIR}/resource_art_test.cpp ${TEST_DIR}/samples_test.cpp ${TEST_DIR}/helppage_test.cpp
        ${TEST_DIR}/install_test.cpp
        ${PROJECT_SOURCE_DIR}/tests/tools/bmp_decoder.cpp
    DEPS platform_kernel platform_rc)
tavrin_add_resources(TARGET resources_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
tavrin_add_resources(TARGET resources_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
target_compile_definitions(resources_test PRIVATE TAVRIN_CMAKE_COMMAND="${CMAKE_COMMAND}"
    TAVRIN_BUILD_TREE="${PROJECT_BINARY_DIR}")
