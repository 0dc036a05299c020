# What `cmake --install` puts where, and the Debian package built from it
# by CPack (scripts/package.sh): the two programs, their manual pages, the
# desktop entry and icons, the README and the package's own documents.
# The help pages and the splash and About pictures are built into the
# programs (Qt resources and painted artwork), so they come with them.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack installs from the tree as it is built: scripts/package.sh builds the
# targets the package needs first, so packaging never builds the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS rh rh-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/rh.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog go compressed, as Debian wants them
# (gzip -n: no name or time stamp, so the same source gives the same bytes).
set(RH_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(RH_PACKAGING_GZ)
foreach(src rh.1 rh-cli.1 changelog)
  add_custom_command(
    OUTPUT ${RH_PACKAGING_OUT}/${src}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RH_PACKAGING_OUT}
    COMMAND sh -c "gzip -9 -n -c '${CMAKE_SOURCE_DIR}/packaging/${src}' > '${RH_PACKAGING_OUT}/${src}.gz'"
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${src}
    VERBATIM)
  list(APPEND RH_PACKAGING_GZ ${RH_PACKAGING_OUT}/${src}.gz)
endforeach()
# Everything the package takes that is not built with the programs.
add_custom_target(rh_package_files DEPENDS ${RH_PACKAGING_GZ})
add_dependencies(rh_package_files rh_icon_files)
install(FILES ${RH_PACKAGING_OUT}/rh.1.gz ${RH_PACKAGING_OUT}/rh-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${RH_PACKAGING_OUT}/changelog.gz packaging/copyright README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rh)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rh)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Talmero Software")
set(CPACK_PACKAGE_CONTACT "Talmero Software <rh@talmero.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "human resources for bus companies (Sistema de Recursos Humanos)")
# The summary above is the description's first line; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "RH is the desktop program of the personnel department of a group
of bus companies: job candidates, appointments, employee profiles,
courses, personnel reports and exports to payroll interfaces. It works
on the SQL database it shares with the payroll and attendance systems:
a SQLite file for a single office, or a PostgreSQL server for the group.

rh-cli runs the reports, the exports, the schema check and the backup
of a SQLite office from the command line.")
# Libraries the programs link are found by dpkg-shlibdeps; the SQL drivers
# and the fonts the reports are laid out with are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, cups-client, sane-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-odbc, postgresql-client")
include(CPack)
