# Blanking held off without a session bus, as a child process under a private Xvfb.
tavrin_test(qt_screenawake_nobus_test SOURCES ${TEST_DIR}/screenawake_nobus_test.cpp DEPS tavrin_e2e)
add_dependencies(qt_screenawake_nobus_test coverprobe)
