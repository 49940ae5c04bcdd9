#include "cli/command_output.h"

#include "cli/cli.h"
#include "platform/safe_file.h"
#include "request/entry_values.h"

namespace halvarin {

int Write_File(const std::string& path, std::string_view content, std::ostream& err) {
  const std::string error = Save_File(path, content);
  if (error.empty()) return kExitOk;
  err << "halvarin reading: cannot write " << Quoted_Name(path) << ": " << error << "\n";
  return kExitRefused;
}

}  // namespace halvarin
