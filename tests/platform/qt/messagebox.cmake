# Message boxes on the real Qt platform (offscreen), answered by Qt's key and click events.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
tavrin_test(qt_messagebox_test GUI
    SOURCES ${TEST_DIR}/dialogtesting.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
            ${TEST_DIR}/messagebox_test.cpp
    DEPS platform_user platform_qt Qt6::Widgets Qt6::Test)
