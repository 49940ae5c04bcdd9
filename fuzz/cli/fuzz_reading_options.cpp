// The reading command's options (and the symbols command's): any argument
// list ends in a reading or in a refusal with a message, never in a crash.
// A refusal is one line that starts with the program's and the command's
// names, whatever bytes the arguments held: echoed values are escaped and cut.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Arguments are separated by line breaks; the first byte picks the command.
  std::vector<std::string> args;
  if (!input.empty()) {
    args.push_back(input.front() % 4 == 0 ? "symbols" : "reading");
    input.remove_prefix(1);
  }
  while (!input.empty()) {
    const auto end = input.find('\n');
    args.emplace_back(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  for (const std::string& arg : args) {
    // Files are not written from here.
    if (arg.rfind("--output", 0) == 0 || arg.rfind("--format", 0) == 0) return -1;
  }
  std::ostringstream out, err;
  const int status = halvarin::Run_Command(args, out, err);
  if (status == 0 && !err.str().empty()) std::abort();
  if (status == 2 && (!out.str().empty() || err.str().empty())) std::abort();
  if (status != 0 && status != 2) std::abort();
  if (status == 2) {
    const std::string message = err.str();
    if (message.rfind("halvarin " + args.front() + ": ", 0) != 0) std::abort();
    if (message.find('\n') != message.size() - 1) std::abort();
    for (const char c : message) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte < 0x20 && c != '\n') || byte == 0x7F) std::abort();
    }
    if (message.size() > 600) std::abort();
  }
  return 0;
}
