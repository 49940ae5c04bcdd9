#include "forms/program_clock.h"

#include <QString>
#include <stdexcept>

#include "reading/timeline.h"

namespace halvarin {

std::optional<double> Now_Or_Say_Why(MessageBoxes& messages) {
  try {
    return Now_Julian_Day();
  } catch (const std::invalid_argument& error) {
    messages.Show(QString::fromUtf8(error.what()), MessageIcon::Critical);
    return std::nullopt;
  }
}

}  // namespace halvarin
