tavrin_test(gdi_core_test
    SOURCES ${TEST_DIR}/gdi_objects_test.cpp ${TEST_DIR}/bitblt_test.cpp ${TEST_DIR}/fillrect_test.cpp
        ${TEST_DIR}/palette_test.cpp
    DEPS platform_gdi)
tavrin_test(dib_decode_test SOURCES ${TEST_DIR}/dib_decode_test.cpp ${TEST_DIR}/dib_pending_test.cpp
    DEPS platform_gdi)
