tavrin_test(platform_dos_test
    SOURCES
        ${TEST_DIR}/dostree.cpp
        ${TEST_DIR}/drivemap_test.cpp
        ${TEST_DIR}/dospath_test.cpp
        ${TEST_DIR}/curdir_test.cpp
        ${TEST_DIR}/dosfile_test.cpp
    DEPS platform_dos)
