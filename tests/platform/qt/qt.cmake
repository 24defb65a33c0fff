add_executable(coverprobe ${TEST_DIR}/coverprobe.cpp)
target_link_libraries(coverprobe PRIVATE framework platform_winmain)
set_target_properties(coverprobe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
tavrin_test(qt_program_test SOURCES ${TEST_DIR}/program_test.cpp DEPS tavrin_e2e)
add_dependencies(qt_program_test coverprobe)
tavrin_test(qt_input_test GUI
    SOURCES ${TEST_DIR}/input_test.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS platform_qt platform_user)
tavrin_test(qt_surfacepaint_test GUI
    SOURCES ${TEST_DIR}/surfacepaint_test.cpp ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS platform_qt platform_user)
tavrin_test(qt_iconpixels_test GUI SOURCES ${TEST_DIR}/iconpixels_test.cpp DEPS platform_qt)
add_dependencies(qt_iconpixels_test tavrin_art)
tavrin_test(qt_resources_test GUI
    SOURCES ${TEST_DIR}/resources_test.cpp
    DEPS platform_qt platform_user)
tavrin_test(qt_screenawake_test GUI
    SOURCES ${TEST_DIR}/screenawake_test.cpp ${TEST_DIR}/privatebus.cpp
        ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS platform_qt platform_user)
tavrin_test(qt_xvfb_test SOURCES ${TEST_DIR}/xvfb_test.cpp DEPS tavrin_e2e)
add_dependencies(qt_xvfb_test coverprobe)
