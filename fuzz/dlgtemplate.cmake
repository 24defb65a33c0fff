# The dialog template parser (platform_rc).
tavrin_fuzzer(dlgtemplate_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/dlgtemplate_fuzzer.cpp DEPS platform_rc)
