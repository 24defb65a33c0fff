tavrin_test(setup_dialog_test GUI
    SOURCES ${TEST_DIR}/tdlg_test.cpp ${TEST_DIR}/setupfixture.cpp
    DEPS setup show_testsupport)
tavrin_add_resources(TARGET setup_dialog_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
