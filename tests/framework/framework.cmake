tavrin_test(framework_responsetable_test GUI
    SOURCES ${TEST_DIR}/responsetable_test.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS framework)
tavrin_test(framework_tapplication_test GUI
    SOURCES ${TEST_DIR}/tapplication_test.cpp
    DEPS framework)
