#include "cli/command_output.h"

#include "cli/cli.h"
#include "library/birth_store.h"
#include "platform/safe_file.h"
#include "request/entry_values.h"

namespace halvarin {

int Write_File(std::string_view command, const std::string& path, std::string_view content,
               std::ostream& err) {
  if (const Check apart = Output_Not_Library(path, Default_Births_Path()); !apart) {
    err << "halvarin " << command << ": " << apart.error().message << "\n";
    return kExitRefused;
  }
  const Check saved = Save_File(path, content);
  if (saved) return kExitOk;
  err << "halvarin " << command << ": cannot write " << Quoted_Name(path) << ": "
      << saved.error().message << "\n";
  return kExitRefused;
}

}  // namespace halvarin
