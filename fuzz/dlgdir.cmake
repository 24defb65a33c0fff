# Directory-list rows and specifications, and help file names: plain C++ of platform/user.
tavrin_fuzzer(dlgdir_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/dlgdir_fuzzer.cpp DEPS platform_user)
