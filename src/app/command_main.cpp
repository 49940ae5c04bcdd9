// halvarin: the commands, with Qt Core alone. The window, and a command that
// draws, are the other program's (halvarin-gui), which this one becomes with
// the same arguments.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/hand_over.h"

int main(int argc, char* argv[]) {
  halvarin::Keep_Program_Arguments(argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (halvarin::Is_Command(args)) return halvarin::Run_Program_Command(args);
  const halvarin::Refusal refused = halvarin::Hand_Over(std::cerr);
  std::cerr << "halvarin: cannot open the window: " << refused.message << "\n";
  return halvarin::kExitRefused;
}
