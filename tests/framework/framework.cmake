# The framework over the window layer on the fake screen: no Qt in these programs.
tavrin_test(framework_responsetable_test
    SOURCES ${TEST_DIR}/responsetable_test.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS framework tavrin_fakescreen_installed)
tavrin_test(framework_tapplication_test
    SOURCES ${TEST_DIR}/tapplication_test.cpp
    DEPS framework tavrin_fakescreen_installed)
