tavrin_test(handletable_test SOURCES ${TEST_DIR}/handletable_test.cpp)
