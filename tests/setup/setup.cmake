# The setup dialog on the fake screen: no Qt in this program.
tavrin_test(setup_dialog_test
    SOURCES ${TEST_DIR}/tdlg_test.cpp ${TEST_DIR}/setupfixture.cpp
    DEPS setup show_testsupport tavrin_fakescreen)
tavrin_add_resources(TARGET setup_dialog_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
add_dependencies(setup_dialog_test tavrin_data)  # the help page in the data folder
