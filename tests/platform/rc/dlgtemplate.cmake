# The dialog template parser, on the setup program's real template and on broken ones.
tavrin_test(dlgtemplate_test
    SOURCES ${TEST_DIR}/dlgtemplate_test.cpp
    DEPS platform_rc platform_kernel)
tavrin_add_resources(TARGET dlgtemplate_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
