/*
 * Checks a path against the library of saved births before saving to it, and puts the path's name
 * into the message when saving fails.
 */
#include "cli/command_output.h"

#include "library/birth_store.h"
#include "platform/safe_file.h"
#include "request/entry_values.h"

namespace halvarin {

Check Write_File(const std::string& path, std::string_view content) {
  if (Check apart = Output_Not_Library(path, Default_Births_Path()); !apart) return apart;
  const Check saved = Save_File(path, content);
  if (saved) return saved;
  return Refuse("cannot write " + Quoted_Name(path) + ": " + saved.error().message);
}

}  // namespace halvarin
