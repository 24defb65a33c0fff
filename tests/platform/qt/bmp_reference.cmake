# Our BMP reading and drawing against Qt's own reader, pixel for pixel.
find_package(Qt6 REQUIRED COMPONENTS Gui)
tavrin_test(bmp_reference_test
    SOURCES ${TEST_DIR}/bmp_reference_test.cpp ${TEST_DIR}/bmp_reference.cpp
    DEPS imaging Qt6::Gui GUI)
