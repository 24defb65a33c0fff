# The framework's dialog, list box and edit objects over real dialogs (offscreen).
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
tavrin_test(framework_dialog_test GUI
    SOURCES ${TEST_DIR}/tdialog_test.cpp ${TEST_DIR}/setupdialog_test.cpp
    DEPS framework Qt6::Widgets Qt6::Test)
tavrin_add_resources(TARGET framework_dialog_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
