tavrin_test(user_window_test GUI
    SOURCES ${TEST_DIR}/window_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user)
