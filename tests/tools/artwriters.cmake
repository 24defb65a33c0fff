# The picture generator's BMP, icon and cursor writers, read back by the tests' own decoder.
tavrin_test(bmpwriter_test
    SOURCES ${TEST_DIR}/bmpwriter_test.cpp ${TEST_DIR}/iconwriter_test.cpp ${TEST_DIR}/bmp_decoder.cpp
    DEPS artlib)
# The icon converter as a child process, its PNG files read back by ImageMagick.
tavrin_test(iconpng_test SOURCES ${TEST_DIR}/iconpng_test.cpp DEPS artlib tavrin_e2e)
add_dependencies(iconpng_test tavrin_iconpng)
