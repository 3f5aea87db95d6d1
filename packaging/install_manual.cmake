# Run at install time: writes the manual page for the prefix being installed
# under, compresses it as Debian keeps them (gzip -9n: no name, no time
# stamp), and installs it. Given cirrovane_manual_source, cirrovane_manual_work,
# cirrovane_version, cirrovane_gamedatadir and cirrovane_mandir.
cmake_path(ABSOLUTE_PATH cirrovane_gamedatadir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  OUTPUT_VARIABLE CIRROVANE_GAMEDATADIR_FULL)
set(PROJECT_VERSION "${cirrovane_version}")
configure_file("${cirrovane_manual_source}" "${cirrovane_manual_work}/cirrovane.6" @ONLY)
execute_process(COMMAND gzip -9nf "${cirrovane_manual_work}/cirrovane.6" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not compress the manual page: ${status}")
endif()
file(INSTALL "${cirrovane_manual_work}/cirrovane.6.gz"
  DESTINATION "${CMAKE_INSTALL_PREFIX}/${cirrovane_mandir}/man6" TYPE FILE
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
