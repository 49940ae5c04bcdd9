// Folding a place name for searching: letters in one case, accents dropped,
// every run of blanks and punctuation one blank. Both the tool that builds the
// atlas and the search fold with the same table, so a name and a query typed
// with or without accents meet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvarin {

// How a code point beyond ASCII folds: its text (empty drops it, a blank
// separates words), or nothing when it stands for itself.
class FoldLookup {
 public:
  virtual ~FoldLookup() = default;
  virtual std::optional<std::string_view> Fold_Of(char32_t codePoint) const = 0;
};

// `text` (UTF-8; broken sequences count as separators) folded: ASCII letters
// in small letters, digits kept, other ASCII a separator, other code points
// as `lookup` says; separators become one blank, none at either end.
std::string Fold_Text(std::string_view text, const FoldLookup& lookup);

// The UTF-8 bytes of one code point.
void Append_Utf8(std::string& out, char32_t codePoint);

}  // namespace halvarin
