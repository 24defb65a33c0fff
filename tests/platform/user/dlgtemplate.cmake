# The dialog template parser, on the setup program's real template and on broken ones.
# Only the parser's own sources: the test needs no window.
file(GLOB dlgtemplate_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/user/dlgtemplate*.cpp)
tavrin_test(dlgtemplate_test
    SOURCES ${TEST_DIR}/dlgtemplate_test.cpp ${dlgtemplate_sources}
    DEPS platform_kernel)
tavrin_add_resources(TARGET dlgtemplate_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
