# The setup program's help window under a private Xvfb, with and without a window manager.
target_sources(tavrin_e2e PRIVATE ${TEST_DIR}/xwindows.cpp)
tavrin_test(help_e2e_test SOURCES ${TEST_DIR}/help_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(help_e2e_test tavrcfg tavrin_data)
