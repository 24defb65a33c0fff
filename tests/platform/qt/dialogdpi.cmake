# The setup dialog at 96, 120, 144 and 192 dpi under Xvfb, checked from its pixels by a probe
# that opens it as the program does.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(dialogdpi_probe ${TEST_DIR}/dialogdpi_probe.cpp)
target_include_directories(dialogdpi_probe PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(dialogdpi_probe PRIVATE setup platform_qt_installed tavrin_testsupport Qt6::Widgets)
target_compile_options(dialogdpi_probe PRIVATE ${TAVRIN_WARNINGS})
set_target_properties(dialogdpi_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
tavrin_add_resources(TARGET dialogdpi_probe SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
tavrin_test(qt_dialog_dpi_test SOURCES ${TEST_DIR}/dialogdpi_test.cpp DEPS tavrin_e2e)
add_dependencies(qt_dialog_dpi_test dialogdpi_probe)
