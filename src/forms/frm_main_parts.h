// What the main form's units share (frm_main*.cpp): the form is one window
// whose jobs live in files of their own, found by name: the layout
// (frm_main.cpp), the saved births, the reading road, today's symbols, the
// place and its clock, and the key filters.
#pragma once

#include <QString>
#include <string>

namespace halvarin::frm_main_parts {

// A text that starts a message: its first letter a capital.
inline QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence;
}

}  // namespace halvarin::frm_main_parts
