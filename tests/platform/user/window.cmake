# The window layer itself, on the fake screen: no Qt in these programs.
tavrin_test(user_window_test
    SOURCES ${TEST_DIR}/window_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user tavrin_fakescreen_installed)
tavrin_test(user_paint_test
    SOURCES ${TEST_DIR}/paint_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user tavrin_fakescreen_installed)
tavrin_test(user_timer_test
    SOURCES ${TEST_DIR}/timer_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user tavrin_fakescreen_installed)
tavrin_test(user_message_test
    SOURCES ${TEST_DIR}/message_test.cpp ${TEST_DIR}/windowtesting.cpp
    DEPS platform_user tavrin_fakescreen_installed)
# What a window leaves behind when it goes, on the fake screen.
tavrin_test(user_window_lifetime_test
    SOURCES ${TEST_DIR}/windowlifetime_test.cpp
    DEPS platform_user tavrin_fakescreen)
