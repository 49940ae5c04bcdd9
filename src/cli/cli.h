// The command-line side of halvarin: sub-commands that need no display.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "birth/version.h"
#include "cli/fd_output.h"

namespace halvarin {

// Exit statuses of the sub-commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 2;

// Runs the sub-command named by args[0] (the program name not included).
// Output goes to `out`, refusals to `err`.
int Run_Command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Runs a sub-command (or --help, --version) with its output on `fd`. When
// writing the output fails (a full disk, a closed standard output, a broken
// pipe), it says why on `err` and the status is kExitRefused.
int Run_Command_To_Fd(const std::vector<std::string>& args, int fd, std::ostream& err);

// Runs the sub-command as the program's own: its output on standard output
// (a closed one staying closed), and no temporary file of it left behind
// when the program is interrupted.
int Run_Program_Command(const std::vector<std::string>& args);

// "Halvarin v1.40" and the build's details, as --version prints them.
std::string Version_Text();

// True when `args` name a sub-command (or ask for help) rather than the window.
bool Is_Command(const std::vector<std::string>& args);

}  // namespace halvarin
