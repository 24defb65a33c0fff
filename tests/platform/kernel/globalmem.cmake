tavrin_test(globalmem_test SOURCES ${TEST_DIR}/globalmem_test.cpp DEPS platform_kernel)
