# Dialog services: the rules that need no window.
tavrin_test(user_dialog_rules_test
    SOURCES ${TEST_DIR}/dialogunits_test.cpp ${TEST_DIR}/dlgdirentry_test.cpp
            ${TEST_DIR}/helpfile_test.cpp ${TEST_DIR}/dialognav_test.cpp
            ${TEST_DIR}/dlgdirlisting_test.cpp
    DEPS platform_user)
# The dialog manager and its controls on the setup template, on the fake screen (no Qt).
tavrin_test(user_dialog_controls_test
    SOURCES ${TEST_DIR}/dialogfixture.cpp ${TEST_DIR}/dialogkeyboard_test.cpp
            ${TEST_DIR}/listbox_test.cpp ${TEST_DIR}/edit_test.cpp ${TEST_DIR}/badinput_test.cpp
    DEPS tavrin_fakescreen)
tavrin_add_resources(TARGET user_dialog_controls_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
