# The Debian package made from this build, unpacked into a temporary root and run from there.
tavrin_test(package_test SOURCES ${TEST_DIR}/package_test.cpp DEPS tavrin_e2e)
add_dependencies(package_test tavrin tavrcfg tavrin_data tavrin_desktop)
target_compile_definitions(package_test PRIVATE
    TAVRIN_VERSION="${PROJECT_VERSION}"
    CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
    CPACK_CONFIG="${PROJECT_BINARY_DIR}/CPackConfig.cmake")
