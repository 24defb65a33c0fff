add_library(show_testsupport STATIC ${TEST_DIR}/bmpfixture.cpp ${TEST_DIR}/showfixture.cpp)
target_include_directories(show_testsupport PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(show_testsupport PUBLIC tavrin_testsupport platform_dos)
target_compile_options(show_testsupport PRIVATE ${TAVRIN_WARNINGS})

tavrin_test(show_picturelist_test GUI SOURCES ${TEST_DIR}/picturelist_test.cpp
    DEPS show show_testsupport)
