// The program's clock as the windows read it: one place that turns a clock
// the sky cannot reach into a message box.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace halvarin {

// Now, as a Julian day in universal time (HALVARIN_NOW when it is set); or
// nothing, once `messages` has said why the clock cannot be read.
std::optional<double> Now_Or_Say_Why(MessageBoxes& messages);

}  // namespace halvarin
