# The setup program's dialog on the real Qt platform: accessible names, the current directory.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
tavrin_test(qt_pathelide_test SOURCES ${TEST_DIR}/pathelide_test.cpp DEPS platform_qt)
tavrin_test(qt_strings_test SOURCES ${TEST_DIR}/qtstrings_test.cpp DEPS platform_qt)
tavrin_test(qt_setup_view_test GUI
    SOURCES ${TEST_DIR}/setupview_test.cpp ${PROJECT_SOURCE_DIR}/tests/setup/setupfixture.cpp
    DEPS setup show_testsupport tavrin_fakescreen Qt6::Widgets)
tavrin_add_resources(TARGET qt_setup_view_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
