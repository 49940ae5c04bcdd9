// The program the commands run in carries no GUI library: the window, and
// the commands that draw, are handed to the program that has them
// (halvarin-gui, beside this one in a build tree, or in the installed
// program's own folder of helpers), which goes on with the same arguments.
#pragma once

#include <ostream>
#include <string>

#include "birth/outcome.h"

namespace halvarin {

// The program's arguments as it was started, handed on as they are; `main`
// gives them first.
void Keep_Program_Arguments(char** argv);

// Where the program that draws is looked for: halvarin-gui beside this
// program, then in the helpers' folder of the prefix this program is in,
// then in the installed helpers' folder.
std::string Drawing_Program_Path();

// Goes on as the program that draws, with this program's own arguments and
// environment, `err` flushed first; comes back only when that program cannot
// be started, with why.
Refusal Hand_Over(std::ostream& err);

}  // namespace halvarin
