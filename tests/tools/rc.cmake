# The resource compiler: a script compiled into the test itself, and the tool run as a child
# process on broken scripts.
tavrin_test(rc_test SOURCES ${TEST_DIR}/rc_test.cpp DEPS platform_kernel)
tavrin_add_resources(TARGET rc_test SCRIPT ${TEST_DIR}/data/sample.rc)
target_compile_definitions(rc_test PRIVATE
    TAVRIN_RC_PATH="$<TARGET_FILE:tavrin_rc>"
    RC_TEST_DATA="${TEST_DIR}/data")
