tavrin_test(platform_dos_test
    SOURCES
        ${TEST_DIR}/dostree.cpp
        ${TEST_DIR}/drivemap_test.cpp
        ${TEST_DIR}/dospath_test.cpp
        ${TEST_DIR}/curdir_test.cpp
        ${TEST_DIR}/dosfile_test.cpp
        ${TEST_DIR}/deadlineread_test.cpp
        ${TEST_DIR}/dirsearch_test.cpp
        ${TEST_DIR}/foldersnapshot_test.cpp
        ${TEST_DIR}/wildcard_test.cpp
        ${TEST_DIR}/convert_test.cpp
        ${TEST_DIR}/dostime_test.cpp
    DEPS platform_dos)
