tavrin_test(imaging_test
    SOURCES ${TEST_DIR}/image_test.cpp ${TEST_DIR}/bmpimage_test.cpp ${TEST_DIR}/image_show_test.cpp
        ${TEST_DIR}/bmp_memory_test.cpp
    DEPS imaging)
