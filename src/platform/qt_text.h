// UTF-8 texts of the plain C++ side as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace halvarin {

inline QString To_QString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace halvarin
