/*
 * Turns a command line into one sub-command's run and an exit status. Run_Program_Command prepares
 * the process and passes standard output to Run_Command_To_Fd, which wraps the descriptor in a
 * stream and calls Run_Command to pick the command by its first argument. A refusal that reaches
 * Run_Command as an exception becomes a line on the error stream. Write failures are looked for
 * once the command has returned, and they override its own status.
 */
#include "cli/cli.h"

#include <fcntl.h>
#include <swephexp.h>
#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>

#include "cli/command_births.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/options.h"
#include "platform/safe_file.h"
#include "platform/web_pages.h"

namespace halvarin {

int Run_Program_Command(const std::vector<std::string>& args) {
  // A closed standard output stays closed: no file opened later may take
  // its place and receive the output.
  if (fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF) {
    const int placeholder = open("/dev/null", O_RDONLY);  // writes to it fail with EBADF
    // open takes the lowest free descriptor. With only standard output closed that is 1, already
    // in place, so nothing is moved. With standard input closed too it is 0, which is copied to 1
    // and closed again, leaving standard input closed as it was. A failed open gives -1 and skips
    // this.
    if (placeholder > STDOUT_FILENO || placeholder == STDIN_FILENO) {
      dup2(placeholder, STDOUT_FILENO);
      close(placeholder);
    }
  }
  // Interrupted, a command leaves no temporary file of its output behind.
  Remove_Temporary_Files_On_Signals();
  return Run_Command_To_Fd(args, STDOUT_FILENO, std::cerr);
}

std::string Version_Text() {
  std::string text = kProgramCaption;
  text += "\nBuild: " HALVARIN_BUILD_TYPE ", " HALVARIN_COMPILER ", C++20, Qt " QT_VERSION_STR;
  text += " (running with Qt ";
  text += qVersion();
  text += ")\nSite: ";
  text += SiteBaseAddress();
  text += "\nLicense: GNU Affero General Public License, version 3 or later (AGPL-3.0-or-later)\n";
  char sweVersion[AS_MAXCH] = "";
  text += "Precise sky: Swiss Ephemeris ";
  text += swe_version(sweVersion);
  text += ", Copyright (C) 1997-2021 Astrodienst AG, Switzerland, GNU AGPL 3.0\n";
  text += "\nPlace data: GeoNames (www.geonames.org), licensed under CC BY 4.0\n";
  return text;
}

// Any first word counts, even an unknown one, which Run_Command then refuses.
bool Is_Command(const std::vector<std::string>& args) { return !args.empty(); }

// The sub-commands, as Run_Command dispatches them.
constexpr std::array<std::string_view, 10> kCommands = {"reading",  "zones",  "symbols",  "places",
                                                        "batch",    "births", "timeline", "now",
                                                        "calendar", "return"};

int Run_Command_To_Fd(const std::vector<std::string>& args, int fd, std::ostream& err) {
  FdOutput buffer(fd);
  std::ostream out(&buffer);
  int status = Run_Command(args, out, err);
  // Text still held in the buffer can fail too, so it is flushed before the error is asked for.
  out.flush();
  if (buffer.Error() == 0) return status;
  if (!buffer.Reported()) {
    // Only a word found in kCommands is named: a failed reading says "halvarin reading: cannot
    // write", a failed --version just "halvarin: cannot write".
    const bool named =
        !args.empty() && std::find(kCommands.begin(), kCommands.end(), args[0]) != kCommands.end();
    err << "halvarin" << (named ? " " + args[0] : std::string())
        << ": cannot write standard output: " << std::strerror(buffer.Error()) << "\n";
  }
  return kExitRefused;
}

int Run_Command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (args.empty() || Is_Help(args[0])) {
      out << kUsage;
      return kExitOk;
    }
    if (args[0] == "--version") {
      out << Version_Text();
      return kExitOk;
    }
    const std::string& command = args[0];
    if (command == "reading") return Command_Reading(args, out, err);
    if (command == "zones") return Command_Zones(args, out);
    if (command == "symbols") return Command_Symbols(args, out);
    if (command == "places") return Command_Places(args, out, err);
    if (command == "batch") return Command_Batch(args, out, err);
    if (command == "births") return Command_Births(args, out, err);
    if (command == "timeline") return Command_Timeline(args, out, err);
    if (command == "return") return Command_Return(args, out, err);
    if (command == "now") return Command_Now(args, out, err);
    if (command == "calendar") return Command_Calendar(args, out, err);
    err << "halvarin: unknown command " << Quoted(command) << "\n\n" << kUsage;
    return kExitRefused;
  } catch (const CommandRefusal& refusal) {
    err << refusal.what() << "\n";
    return kExitRefused;
  }
}

}  // namespace halvarin
