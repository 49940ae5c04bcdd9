#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return halvarin::Run_Command(args, std::cout, std::cerr);
}
