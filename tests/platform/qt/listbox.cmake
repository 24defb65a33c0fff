# The list box widget on the real Qt platform: rows, sorting, selection, batched appends.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
tavrin_test(qt_listbox_test GUI
    SOURCES ${TEST_DIR}/dialogtesting.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
            ${TEST_DIR}/controlsfixture.cpp ${TEST_DIR}/listbox_test.cpp
    DEPS platform_user platform_qt Qt6::Widgets Qt6::Test)
