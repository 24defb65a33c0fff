# The show over the window layer on the fake screen: no Qt in these programs.
add_library(show_testsupport STATIC ${TEST_DIR}/showfixture.cpp)
target_include_directories(show_testsupport PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(show_testsupport PUBLIC tavrin_testsupport platform_dos)
target_compile_options(show_testsupport PRIVATE ${TAVRIN_WARNINGS})

tavrin_test(show_picturelist_test SOURCES ${TEST_DIR}/picturelist_test.cpp
    DEPS show show_testsupport tavrin_fakescreen_installed)

tavrin_test(show_frame_test SOURCES ${TEST_DIR}/tavrinframe_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS show show_testsupport tavrin_fakescreen_installed)
tavrin_add_resources(TARGET show_frame_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)

tavrin_test(show_dropnotice_test SOURCES ${TEST_DIR}/dropnotice_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/user/windowtesting.cpp
    DEPS show show_testsupport tavrin_fakescreen_installed)
tavrin_add_resources(TARGET show_dropnotice_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
