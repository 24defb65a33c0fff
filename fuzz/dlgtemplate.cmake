# The dialog template parser, on its own sources (platform/user's other parts need a screen).
file(GLOB dlgtemplate_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/user/dlgtemplate*.cpp)
tavrin_fuzzer(dlgtemplate_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/dlgtemplate_fuzzer.cpp ${dlgtemplate_sources})
