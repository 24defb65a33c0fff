# Shared build settings and helpers for every folder.

set(TAVRIN_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(TAVRIN_WERROR)
    list(APPEND TAVRIN_WARNINGS -Werror)
endif()

if(TAVRIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
    # GCC's flow analysis sees the sanitizers' checks as paths on which libstdc++'s own
    # members (std::regex's states, say) are unset: its maybe-uninitialized warnings there
    # are false, and the plain build keeps the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND TAVRIN_WARNINGS -Wno-maybe-uninitialized)
    endif()
endif()

if(TAVRIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TAVRIN_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# tavrin_library(NAME [DEPS lib...]): a static library of every .cpp in the calling folder,
# with the repository root as include root.
function(tavrin_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        # headers only, so far
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        if(ARG_DEPS)
            target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        endif()
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${TAVRIN_WARNINGS})
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# tavrin_test(NAME SOURCES file... [DEPS lib...] [NEEDS target...] [GUI [OWN_DISPLAY]]
# [FIXTURE name]): a GoogleTest executable under CTest; each of its tests needs the CTest fixture
# named, if any, and the NEEDS targets (the programs it starts, the data folder) are built
# before it. GUI tests run the window layer on the Qt screen, on Qt's offscreen platform unless
# OWN_DISPLAY says the test starts a display server of its own for it. Only the tests in
# tests/platform/qt include Qt's headers (scripts/test.sh checks it); the others read the Qt
# screen's widgets through its probe there.
function(tavrin_test name)
    cmake_parse_arguments(ARG "GUI;OWN_DISPLAY" "FIXTURE" "SOURCES;DEPS;NEEDS" ${ARGN})
    find_package(GTest REQUIRED)
    set(gui)
    set(env "TAVRIN_SOURCE_DIR=${PROJECT_SOURCE_DIR};TAVRIN_BUILD_DIR=${PROJECT_BINARY_DIR}")
    if(ARG_GUI)
        set(gui GUI)
        if(NOT ARG_OWN_DISPLAY)
            string(APPEND env ";QT_QPA_PLATFORM=offscreen")
        endif()
    endif()
    tavrin_test_program(${name} ${gui} SOURCES ${ARG_SOURCES}
        DEPS ${ARG_DEPS} tavrin_testsupport GTest::gtest GTest::gtest_main NEEDS ${ARG_NEEDS})
    include(GoogleTest)
    # NO_PRETTY_VALUES: a parameterised test's CTest name is its GoogleTest name (each suite
    # names its cases), not the name with the printed parameter after it.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 120)
    # ENVIRONMENT is a list, which the discovery's own property passing flattens into its
    # argument list: set it on the discovered tests afterwards, from a file of our own.
    set(properties "ENVIRONMENT \"${env}\"")
    if(ARG_FIXTURE)
        string(APPEND properties " FIXTURES_REQUIRED ${ARG_FIXTURE}")
    endif()
    set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${env_file} "if(${name}_TESTS)\n"
        "  set_tests_properties(\${${name}_TESTS} PROPERTIES ${properties})\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

# tavrin_test_library(NAME SOURCES file... [DEPS lib...] [GUI]): a static library of test
# helpers, with the repository root and tests/ as include roots. GUI helpers drive the Qt screen.
function(tavrin_test_library name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE ${TAVRIN_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_GUI)
        target_link_libraries(${name} PUBLIC platform_qt)
    endif()
endfunction()

# tavrin_test_program(NAME SOURCES file... [DEPS lib...] [NEEDS target...] [GUI]): a program
# the tests run as a child process, in tests/bin beside them, built after the NEEDS targets.
# GUI programs run on the Qt screen.
function(tavrin_test_program name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS;NEEDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE ${TAVRIN_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE platform_qt_installed)
    endif()
endfunction()
