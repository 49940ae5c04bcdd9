// The drawing of the program the commands run in: none of its own; a command
// that draws is handed to the program that does.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/drawing.h"
#include "cli/hand_over.h"

namespace halvarin {

namespace {

char** programArguments = nullptr;

}  // namespace

void Keep_Program_Arguments(char** argv) { programArguments = argv; }

std::string Drawing_Program_Path() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path folder = self.parent_path();
    for (const fs::path& candidate :
         {folder / "halvarin-gui",
          folder / ".." / HALVARIN_HELPERS_FOLDER / "halvarin" / "halvarin-gui"}) {
      if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
    }
  }
  return HALVARIN_INSTALLED_DRAWING_PROGRAM;
}

Refusal Hand_Over(std::ostream& err) {
  const std::string program = Drawing_Program_Path();
  static char name[] = "halvarin";
  char* alone[] = {name, nullptr};
  char** argv = programArguments ? programArguments : alone;
  err.flush();
  execv(program.c_str(), argv);
  const int error = errno;
  return {"the program that draws, " + program + ", cannot be started: " + std::strerror(error)};
}

Outcome<std::unique_ptr<Drawing>> Start_Drawing(std::ostream& err) {
  return Refused{Hand_Over(err)};
}

}  // namespace halvarin
