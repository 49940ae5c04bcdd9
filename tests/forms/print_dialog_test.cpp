// Printing a reading through the real print dialog, as a person at the
// keyboard does: Ctrl+P in the reading opens it, Tab reaches the file
// name and the Print button, Return prints and Esc cancels. Without a
// printer on the machine (and whatever printers it has), the dialog's own
// "print to a PDF file" stands for the printer, so the pages printed are
// counted in the file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "platform/qt_platform.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

// The pages of a PDF file as the toolkit writes it: one page object each.
qsizetype Pdf_Pages(const QByteArray& pdf) {
  return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ");
}

QPrintDialog* Open_Print_Dialog() {
  QPrintDialog* dialog = nullptr;
  const bool open = QTest::qWaitFor(
      [&] {
        dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
      },
      20000);
  return open ? dialog : nullptr;
}

// Tab from the dialog's focus until `target` has it; false when Tab goes
// round the dialog without reaching it.
bool Tab_To(QWidget* target) {
  for (int i = 0; i < 100; ++i) {
    if (QApplication::focusWidget() == target) return true;
    QWidget* from = QApplication::focusWidget();
    if (!from) return false;
    QTest::keyClick(from, Qt::Key_Tab);
  }
  return QApplication::focusWidget() == target;
}

class PrintDialogTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  QtPrinting printing;
  std::unique_ptr<FrmMain> form;
  QTemporaryDir folder;

  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    Platform p = platform.Get();
    p.printing = &printing;
    form = std::make_unique<FrmMain>(p);
    form->show();
    FrmDisplay* display = test_support::Show_Example_Reading(*form);
    ASSERT_TRUE(display);
    display->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(display));
  }

  // Ctrl+P in the reading, then `work` on the dialog once it is open; the
  // dialog is cancelled if `work` leaves it open, so that no test hangs.
  void Print_With(const std::function<void(QPrintDialog&)>& work) {
    bool reached = false;
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QPrintDialog* dialog = Open_Print_Dialog();
      // (A desktop gives the focus to the dialog as it opens; the offscreen
      // platform is told to.)
      if (dialog) {
        dialog->activateWindow();
        reached = QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 20000);
      }
      if (reached) work(*dialog);
      if (dialog && dialog->isVisible()) dialog->reject();
      ran = true;
    });
    QTest::keyClick(form->Display(), Qt::Key_P, Qt::ControlModifier);
    // (The dialog is modal: the key returns once it is closed, or at once
    // when no dialog opened; the look at it has run either way.)
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 30000));
    EXPECT_TRUE(reached) << "Ctrl+P opened no print dialog";
    // (Nor does it hand the focus back to the reading when the dialog
    // closes, as a desktop does.)
    form->Display()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form->Display()));
  }
};

// The printer the dialog offers for a PDF file: chosen so that the test
// never prints on a real printer of the machine it runs on.
bool Choose_Pdf_File(QPrintDialog& dialog) {
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (!printers) return false;
  for (int i = 0; i < printers->count(); ++i) {
    if (printers->itemText(i).contains(QStringLiteral("PDF"))) {
      printers->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

TEST_F(PrintDialogTest, CtrlPTabAndReturnPrintTheReadingsPages) {
  const QString path = folder.filePath(QStringLiteral("reading.pdf"));
  Print_With([&](QPrintDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Print Reading");
    ASSERT_TRUE(Choose_Pdf_File(dialog));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(fileName);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    QPushButton* print = buttons->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->text(), "&Print");
    // Every step by key: Tab to the file name, type it, Tab on to Print,
    // and Return.
    ASSERT_TRUE(Tab_To(fileName));
    QTest::keyClick(fileName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fileName, path);
    ASSERT_EQ(fileName->text(), path);
    ASSERT_TRUE(Tab_To(print));
    QTest::keyClick(print, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
  });
  QFile printed(path);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray pdf = printed.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  // The seven points' three symbols each with their interpretations fill
  // more than one page.
  EXPECT_GT(Pdf_Pages(pdf), 1);
  EXPECT_TRUE(platform.messages.shown.empty());
  EXPECT_TRUE(form->Display()->isVisible());
}

TEST_F(PrintDialogTest, EscCancelsAndNothingIsPrinted) {
  const QString path = folder.filePath(QStringLiteral("cancelled.pdf"));
  Print_With([&](QPrintDialog& dialog) {
    ASSERT_TRUE(Choose_Pdf_File(dialog));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(fileName);
    fileName->setText(path);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
  });
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(form->Display()->isVisible());
  // The reading keeps the keyboard: Ctrl+P opens the dialog again.
  bool again = false;
  Print_With([&](QPrintDialog& dialog) {
    again = true;
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_TRUE(again);
}

}  // namespace
}  // namespace halvarin
