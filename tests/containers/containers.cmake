tavrin_test(string_item_test SOURCES ${TEST_DIR}/string_item_test.cpp DEPS containers)
tavrin_test(array_test SOURCES ${TEST_DIR}/array_test.cpp DEPS containers)
tavrin_test(sorted_array_test SOURCES ${TEST_DIR}/sorted_array_test.cpp DEPS containers)
