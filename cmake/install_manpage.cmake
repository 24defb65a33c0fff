# Installs one manual page, run by `cmake --install` and by cpack: the page names the data
# folder under the prefix it is installed to, and goes in gzip-compressed (-n: no name or time
# stamp, so the same page compresses to the same bytes).
# Set by the install rule: page_source, page_work (a folder of the build tree), data_dir and
# man_dir (as GNUInstallDirs gives them), VERSION, gzip.
if(IS_ABSOLUTE "${data_dir}")
    set(TAVRIN_INSTALLED_DATA_DIR "${data_dir}/tavrin")
else()
    set(TAVRIN_INSTALLED_DATA_DIR "${CMAKE_INSTALL_PREFIX}/${data_dir}/tavrin")
endif()
if(NOT IS_ABSOLUTE "${man_dir}")
    set(man_dir "${CMAKE_INSTALL_PREFIX}/${man_dir}")
endif()
# A folder per destination, so an install and a package made at once do not share files.
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
get_filename_component(page "${page_source}" NAME)
set(page_text "${page_work}/${destination}/${page}")
configure_file("${page_source}" "${page_text}" @ONLY)
execute_process(COMMAND "${gzip}" -9 -n -c "${page_text}" OUTPUT_FILE "${page_text}.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${page_text}")
endif()
file(INSTALL DESTINATION "${man_dir}/man1" TYPE FILE FILES "${page_text}.gz")
