/*
 * Decides from a stored date whether to ask about an update at start-up, and draws a number that
 * picks which of two main-form banners lies on top.
 */
#include "app/mod_help.h"

#include <QLabel>

#include "forms/frm_main.h"
#include "forms/web_links.h"

namespace halvarin {

void Update_Reminder(SettingsStore& settings, Clock& clock, MessageBoxes& messages,
                     Browser& browser) {
  using namespace update_reminder;
  const QDate today = clock.Today();
  const QString todayText = today.toString(Qt::ISODate);
  const std::optional<QString> stored = settings.Read(kSection, kKey);
  if (!stored || stored->isEmpty()) {
    // The first start asks nothing.
    settings.Write(kSection, kKey, todayText);
    return;
  }
  const QDate last = QDate::fromString(stored->trimmed(), Qt::ISODate);
  if (!last.isValid()) return;  // a value that is no date: give up for this start
  // Negative when the stored date is past: 14 days ago gives -14 and stays quiet, 15 days ago
  // gives -15 and asks.
  const qint64 days = today.daysTo(last);
  if (days >= -kQuietDays && days <= kQuietDays) return;
  const bool yes = messages.Ask(kQuestion, MessageIcon::Information);
  // Written whatever the answer, so a "no" also starts a new quiet span.
  settings.Write(kSection, kKey, todayText);
  if (yes) Open_Web_Page(browser, "download-web-page");
}

int CoBrand_Randomize(RandomNumbers& random, FrmMain& form) {
  const int drawn = random.Draw(1, 6);
  if (drawn % 2 == 0) {
    form.lblFullBrand->raise();
  } else {
    form.lblCobrand->raise();
  }
  return drawn;
}

}  // namespace halvarin
