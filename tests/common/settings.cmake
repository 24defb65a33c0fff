tavrin_test(settings_test SOURCES ${TEST_DIR}/settings_test.cpp DEPS common)
