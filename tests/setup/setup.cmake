# The box that tells of a failed save is answered by a helper that includes Qt.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
tavrin_test(setup_dialog_test GUI
    SOURCES ${TEST_DIR}/tdlg_test.cpp ${TEST_DIR}/setupfixture.cpp
            ${PROJECT_SOURCE_DIR}/tests/platform/qt/messageboxanswer.cpp
    DEPS setup show_testsupport Qt6::Widgets Qt6::Test)
tavrin_add_resources(TARGET setup_dialog_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
