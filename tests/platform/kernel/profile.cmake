tavrin_test(profile_syntax_test SOURCES ${TEST_DIR}/profile_syntax_test.cpp DEPS platform_kernel)
tavrin_test(profile_document_test SOURCES ${TEST_DIR}/profile_document_test.cpp
    DEPS platform_kernel)
tavrin_test(profile_test SOURCES ${TEST_DIR}/profile_test.cpp DEPS platform_kernel common)
tavrin_test(profile_crash_test SOURCES ${TEST_DIR}/profile_crash_test.cpp
    DEPS platform_kernel common)
