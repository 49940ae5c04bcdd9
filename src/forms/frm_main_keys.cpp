// The main form's key filters: the name box takes letters (shown as
// capitals), the coordinate boxes digits, typed or pasted.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <variant>

#include "birth/name_rule.h"
#include "forms/form_kit.h"
#include "forms/frm_main.h"
#include "forms/frm_main_parts.h"
#include "platform/qt_text.h"

namespace halvarin {

using namespace form_kit;
using frm_main_parts::Sentence;

namespace {

constexpr const char* kDigitsOnly = "Only Numbers Are Accepted";

bool All_Digits(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
  // A place's long name shows its start whenever its box has no focus: Tab
  // selects the whole text and scrolls to its end.
  if (event->type() == QEvent::FocusOut &&
      (watched == txtMCity || watched == txtMState || watched == txtMCountry)) {
    static_cast<QLineEdit*>(watched)->setCursorPosition(0);
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtName) return Filter_Name_Key(key);
    if (watched == txtLatD || watched == txtLatM || watched == txtLonD || watched == txtLonM) {
      return Filter_Digit_Key(key);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

namespace {

// The character a key press types, or nothing for keys that type none
// (arrows, Delete, Tab, shortcuts with Ctrl).
std::optional<QChar> Typed_Character(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Backspace) return QChar(8);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return QChar(13);
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint()) return std::nullopt;
  return text[0];
}

}  // namespace

bool FrmMain::Filter_Name_Key(QKeyEvent* key) {
  const std::optional<QChar> c = Typed_Character(key);
  if (!c) return false;
  const char16_t code = c->unicode();
  // Backspace and Enter are keys, not characters of the name.
  if (code == 8 || code == 13) return false;
  const char32_t typed = code;
  if (Name_Character_Passes(typed)) {
    const char32_t shown = Name_Character_Shown(typed);
    if (shown == typed) return false;
    // Letters reach the box as capitals.
    txtName->insert(QString(QChar(static_cast<char16_t>(shown))));
    return true;
  }
  platform_.messages->Show(To_QString(messages::kLettersOnly), MessageIcon::Information);
  return true;
}

bool FrmMain::Filter_Digit_Key(QKeyEvent* key) {
  const std::optional<QChar> c = Typed_Character(key);
  if (!c) return false;
  const char16_t code = c->unicode();
  if ((code >= u'0' && code <= u'9') || code == 8) return false;
  platform_.messages->Show(QLatin1String(kDigitsOnly), MessageIcon::Critical);
  return true;
}

void FrmMain::Watch_Pasted_Digits(QLineEdit* box) {
  // Text that arrives without typing (pasted or dropped) is refused too when
  // it holds anything but digits, so a reading never runs on such a value.
  box->setProperty("acceptedText", QString());
  connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
    if (All_Digits(text)) {
      box->setProperty("acceptedText", text);
      return;
    }
    const QString accepted = box->property("acceptedText").toString();
    const QSignalBlocker blocker(box);
    box->setText(accepted);
    platform_.messages->Show(QLatin1String(kDigitsOnly), MessageIcon::Critical);
  });
}

}  // namespace halvarin
