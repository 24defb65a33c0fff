# Dialog services: the parts that need no window.
tavrin_test(user_dialog_rules_test
    SOURCES ${TEST_DIR}/dialogunits_test.cpp ${TEST_DIR}/dlgdirentry_test.cpp
            ${TEST_DIR}/helpfile_test.cpp ${TEST_DIR}/dialognav_test.cpp
            ${TEST_DIR}/dlgdirlisting_test.cpp
    DEPS platform_user)
