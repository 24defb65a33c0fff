# The generated pictures read by Qt's own BMP and ICO readers: a second, independent decoder.
tavrin_test(pictures_qt_test
    SOURCES ${TEST_DIR}/pictures_qt_test.cpp ${PROJECT_SOURCE_DIR}/tests/tools/bmp_decoder.cpp
    DEPS platform_qt platform_kernel
    GUI)
tavrin_add_resources(TARGET pictures_qt_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrin.rc)
tavrin_add_resources(TARGET pictures_qt_test SCRIPT ${PROJECT_SOURCE_DIR}/resources/tavrcfg.rc)
