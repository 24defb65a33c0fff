tavrin_test(user_surfacepixels_test
    SOURCES ${TEST_DIR}/surfacepixels_test.cpp
    DEPS platform_user)
