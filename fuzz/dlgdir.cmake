# Directory-list rows and specifications, and help file names: plain C++ of platform/user.
tavrin_fuzzer(dlgdir_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/dlgdir_fuzzer.cpp
    ${PROJECT_SOURCE_DIR}/platform/user/dlgdirentry.cpp ${PROJECT_SOURCE_DIR}/platform/user/helpfile.cpp
    DEPS platform_dos)
