# Installs the menu's entry for the program. The entry starts the window's
# program itself, where it is installed, so that a start from the menu does
# not pass through the command line's program first. Run at install time:
# CMAKE_INSTALL_PREFIX is then the prefix installed into (a package's too).
#   HALVARIN_DESKTOP_SOURCE  the entry as kept in the source (Exec=halvarin)
#   HALVARIN_DESKTOP_WORK    a folder of the build for the installed form
#   HALVARIN_LIBEXECDIR      the helpers' folder, relative to the prefix
#   HALVARIN_DATADIR         the data folder, relative to the prefix
file(READ "${HALVARIN_DESKTOP_SOURCE}" entry)
set(window_program "${CMAKE_INSTALL_PREFIX}/${HALVARIN_LIBEXECDIR}/halvarin/halvarin-gui")
string(REPLACE "\nExec=halvarin\n" "\nExec=${window_program}\n" installed "${entry}")
if(installed STREQUAL entry)
  message(FATAL_ERROR "${HALVARIN_DESKTOP_SOURCE} has no line Exec=halvarin to point at ${window_program}")
endif()
file(MAKE_DIRECTORY "${HALVARIN_DESKTOP_WORK}")
file(WRITE "${HALVARIN_DESKTOP_WORK}/halvarin.desktop" "${installed}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${HALVARIN_DATADIR}/applications" TYPE FILE
     FILES "${HALVARIN_DESKTOP_WORK}/halvarin.desktop")
