// Where a save or open dialog starts: the folder the user last chose for
// that kind of file, kept between runs; the first time, the Documents
// folder (or the home folder where there is none), never the folder the
// program happened to be started from.
#pragma once

#include <QString>

#include "platform/platform.h"

namespace halvarin {

// `kind` names the kind of file ("Reading", "Chart", "Births").
QString Start_Folder(SettingsStore* settings, const QString& kind);

// Keeps the folder of `chosenPath` as the start of the next dialog of `kind`.
void Remember_Folder(SettingsStore* settings, const QString& kind, const QString& chosenPath);

}  // namespace halvarin
