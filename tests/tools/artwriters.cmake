# The picture generator's BMP, icon and cursor writers, read back by the tests' own decoder.
tavrin_test(bmpwriter_test
    SOURCES ${TEST_DIR}/bmpwriter_test.cpp ${TEST_DIR}/iconwriter_test.cpp ${TEST_DIR}/bmp_decoder.cpp
    DEPS artlib)
