// Start-up helpers: the update reminder and the banner choice.
#pragma once

#include <QString>

#include "platform/platform.h"

namespace halvarin {

class FrmMain;

namespace update_reminder {
inline const QString kSection = QStringLiteral("Settings");
inline const QString kKey = QStringLiteral("Duration");
// The question, with its carriage return between the two sentences.
inline const QString kQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");
// Days either side of the stored date within which nothing is asked.
inline constexpr qint64 kQuietDays = 14;
}  // namespace update_reminder

// Every fifteen days or more (either way, should the clock have been set
// back), asks whether to look for an update. The date of the last reminder
// is kept in the settings store as an ISO date. A store that cannot be read
// or written never stops the program.
void Update_Reminder(SettingsStore& settings, Clock& clock, MessageBoxes& messages,
                     Browser& browser);

// Draws 1 to 6 and brings one banner of the main form to the front: the
// "fully branded" one for an even number, the co-brand one for an odd one.
// Returns the number drawn.
int CoBrand_Randomize(RandomNumbers& random, FrmMain& form);

}  // namespace halvarin
