# The help page's promises about the show, held against the show on the real Qt platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
tavrin_test(qt_helppage_claims_test GUI
    SOURCES ${TEST_DIR}/helppage_claims_test.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS show show_testsupport Qt6::Widgets Qt6::Test)
tavrin_add_resources(TARGET qt_helppage_claims_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
add_dependencies(qt_helppage_claims_test tavrin_data)
