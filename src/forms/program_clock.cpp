/*
 * Reads the present moment for a window, turning a failed reading into a critical message and no
 * value.
 */
#include "forms/program_clock.h"

#include <QString>

#include "reading/timeline.h"

namespace halvarin {

std::optional<double> Now_Or_Say_Why(MessageBoxes& messages) {
  const Outcome<double> now = Now_Julian_Day();
  if (now) return *now;
  messages.Show(QString::fromStdString(now.error().message), MessageIcon::Critical);
  return std::nullopt;
}

}  // namespace halvarin
