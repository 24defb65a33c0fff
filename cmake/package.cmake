# The licence beside the sources, and the Debian package: `cpack -G DEB` in the build folder.
# The package's library dependencies come from what the programs link (dpkg-shlibdeps); Qt's
# Wayland platform is loaded at run time, so it is named. Its documentation folder holds what
# Debian asks of a native package: the changelog, compressed, and a machine-readable copyright
# file made from LICENSE.
set(TAVRIN_MAINTAINER "Tavrin maintainers <maintainers@tavrin.example.org>")
set(package_dir ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${package_dir})

# The changelog names the version the package is made with: a release bumps both.
set(changelog ${PROJECT_SOURCE_DIR}/resources/package/changelog)
file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^tavrin \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "resources/package/changelog does not start with version ${PROJECT_VERSION}")
endif()
find_program(TAVRIN_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${package_dir}/changelog.gz
    COMMAND ${TAVRIN_GZIP} -9 -n -c ${changelog} > ${package_dir}/changelog.gz
    DEPENDS ${changelog}
    COMMENT "Compressing the package changelog"
    VERBATIM)
add_custom_target(tavrin_package_docs ALL DEPENDS ${package_dir}/changelog.gz)

# copyright in the Debian format: LICENSE's copyright line and its text, as Debian's Expat
# (the MIT licence's name there).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${licence}")
set(copyright_holder ${CMAKE_MATCH_1})
string(FIND "${licence}" "Permission is hereby granted" licence_start)
if(NOT copyright_holder OR licence_start LESS 0)
    message(FATAL_ERROR "LICENSE lacks its copyright line or its permission text")
endif()
string(SUBSTRING "${licence}" ${licence_start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${package_dir}/copyright
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: tavrin\n"
    "Upstream-Contact: ${TAVRIN_MAINTAINER}\n"
    "\n"
    "Files: *\n"
    "Copyright: ${copyright_holder}\n"
    "License: Expat\n"
    " ${licence_text}\n")
install(FILES ${package_dir}/copyright ${package_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "tavrin covers the screen and shows BMP pictures one after another, each\n"
    "for a set number of seconds. tavrcfg is its setup dialog, which picks the\n"
    "pictures and the delay.")
set(CPACK_PACKAGE_CONTACT ${TAVRIN_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
