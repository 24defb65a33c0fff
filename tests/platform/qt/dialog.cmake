# Dialogs and controls on the real Qt platform (offscreen).
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
tavrin_test(qt_dialog_test GUI
    SOURCES ${TEST_DIR}/dialogtesting.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
            ${TEST_DIR}/dialog_test.cpp ${TEST_DIR}/dialogkeys_test.cpp
            ${TEST_DIR}/controlsfixture.cpp ${TEST_DIR}/controls_test.cpp ${TEST_DIR}/dlgdir_test.cpp
            ${TEST_DIR}/help_test.cpp
    DEPS platform_user platform_qt Qt6::Widgets Qt6::Test)
add_dependencies(qt_dialog_test tavrin_data)  # the help page in the data folder
# The same keyboard interface under a real X server (Xvfb started by the test itself).
tavrin_test(qt_dialog_x11_test
    SOURCES ${TEST_DIR}/dialogtesting.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
            ${TEST_DIR}/dialogx11_test.cpp
    DEPS platform_user platform_qt platform_qt_installed tavrin_e2e Qt6::Widgets Qt6::Test)
# The framework's dialog, list box and edit objects over real dialogs, driven by Qt's events
# (here, since only this folder's tests may include Qt).
tavrin_test(framework_dialog_test GUI
    SOURCES ${TEST_DIR}/tdialog_test.cpp ${TEST_DIR}/setupdialog_test.cpp
    DEPS framework Qt6::Widgets Qt6::Test)
tavrin_add_resources(TARGET framework_dialog_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
