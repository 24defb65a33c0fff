# Where the help window goes: plain geometry, no screen needed.
tavrin_test(qt_helpplacement_test SOURCES ${TEST_DIR}/helpplacement_test.cpp DEPS platform_qt)
