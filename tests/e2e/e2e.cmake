# End-to-end runs of the built programs under a private Xvfb.
find_package(X11 REQUIRED)
add_library(tavrin_e2e STATIC ${TEST_DIR}/process.cpp ${TEST_DIR}/xserver.cpp
    ${TEST_DIR}/programfixture.cpp ${TEST_DIR}/xtools.cpp ${TEST_DIR}/weston.cpp
    ${TEST_DIR}/testuser.cpp)
target_include_directories(tavrin_e2e PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(tavrin_e2e PUBLIC X11::X11 X11::Xfixes tavrin_testsupport)
target_compile_options(tavrin_e2e PRIVATE ${TAVRIN_WARNINGS})

tavrin_test(show_e2e_test SOURCES ${TEST_DIR}/show_e2e_test.cpp
    DEPS tavrin_e2e)
add_dependencies(show_e2e_test tavrin)
tavrin_test(setup_e2e_test SOURCES ${TEST_DIR}/setup_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(setup_e2e_test tavrcfg)
tavrin_test(show_monitors_e2e_test SOURCES ${TEST_DIR}/show_monitors_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(show_monitors_e2e_test tavrin)
tavrin_test(wayland_e2e_test SOURCES ${TEST_DIR}/wayland_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(wayland_e2e_test tavrin tavrcfg)
tavrin_test(window_class_e2e_test SOURCES ${TEST_DIR}/window_class_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(window_class_e2e_test tavrin tavrcfg)
tavrin_test(setup_keyboard_e2e_test SOURCES ${TEST_DIR}/setup_keyboard_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(setup_keyboard_e2e_test tavrcfg)
tavrin_test(testuser_test SOURCES ${TEST_DIR}/testuser_test.cpp DEPS tavrin_e2e)
tavrin_test(show_streams_e2e_test SOURCES ${TEST_DIR}/show_streams_e2e_test.cpp DEPS tavrin_e2e)
add_dependencies(show_streams_e2e_test tavrin)
