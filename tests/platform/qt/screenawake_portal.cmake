# Blanking held off through the desktop portal, on a private bus without a screen saver.
tavrin_test(qt_screenawake_portal_test GUI
    SOURCES ${TEST_DIR}/screenawake_portal_test.cpp ${TEST_DIR}/privatebus.cpp
        ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS platform_qt platform_user)
