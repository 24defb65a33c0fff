tavrin_test(user_window_test GUI
    SOURCES ${TEST_DIR}/window_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user)
tavrin_test(user_paint_test GUI
    SOURCES ${TEST_DIR}/paint_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user)
tavrin_test(user_timer_test GUI
    SOURCES ${TEST_DIR}/timer_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user)
tavrin_test(user_message_test GUI
    SOURCES ${TEST_DIR}/message_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user)
