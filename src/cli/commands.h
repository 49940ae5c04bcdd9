// The sub-commands, each in a file of its own; Run_Command dispatches them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace halvarin {

// The int each returns is the exit code. Help_Asked starts its search at args[1], so a caller of a
// command that uses it must keep args[0] for something other than an option.
int Command_Reading(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Command_Batch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Command_Places(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// This command and Command_Symbols take no error stream, so the dispatcher must call them with two
// arguments.
int Command_Zones(const std::vector<std::string>& args, std::ostream& out);
int Command_Symbols(const std::vector<std::string>& args, std::ostream& out);
int Command_Timeline(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Command_Now(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Command_Return(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Command_Calendar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace halvarin
