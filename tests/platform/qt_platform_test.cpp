#include "platform/qt_platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "support/fake_platform.h"

namespace halvarin {
namespace {

TEST(WebSearchLookup, PercentEncodesTheSearchIntoTheAddress) {
  struct Case {
    QString text;
    QByteArray expected;
  } const cases[] = {
      {"Pune Maharashtra India Latitude Longitude",
       "https://search.example/?q=Pune%20Maharashtra%20India%20Latitude%20Longitude"},
      {"A&B #1 ?x=y", "https://search.example/?q=A%26B%20%231%20%3Fx%3Dy"},
      {QString::fromUtf8("São Paulo"), "https://search.example/?q=S%C3%A3o%20Paulo"},
      {"$(rm -rf ~); `x` 'y' \"z\"",
       "https://search.example/?q=%24%28rm%20-rf%20~%29%3B%20%60x%60%20%27y%27%20%22z%22"},
  };
  for (const auto& c : cases) {
    const QUrl url = WebSearchLookup::Search_Url("https://search.example/?q=", c.text);
    EXPECT_TRUE(url.isValid()) << c.text.toStdString();
    EXPECT_EQ(url.toEncoded(), c.expected) << c.text.toStdString();
  }
}

TEST(WebSearchLookup, HandsTheBrowserOneAddress) {
  test_support::RecordingBrowser browser;
  WebSearchLookup lookup(browser, "https://search.example/?q=");
  lookup.Lookup("Pune Maharashtra India Latitude Longitude", "ignored");
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened[0].host(), "search.example");
  EXPECT_EQ(browser.opened[0].query(QUrl::FullyDecoded),
            "q=Pune Maharashtra India Latitude Longitude");
}

// What the box that QtMessageBoxes opens looked like, read while it waited.
struct OpenedBox {
  QString title, text;
  Qt::WindowFlags flags;
  QWidget* parent = nullptr;
  bool active = false;
};

// The message box on the screen, if one is open.
QMessageBox* Open_Box() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  }
  return nullptr;
}

// Shows a message (or asks, answering Yes) and answers it from inside its wait,
// once the box is open and active: on a busy machine that may take a while.
OpenedBox Answer_Next_Box(const std::function<void()>& open) {
  OpenedBox seen;
  QTimer::singleShot(0, [&seen] {
    const bool active =
        QTest::qWaitFor([] { return Open_Box() && Open_Box()->isActiveWindow(); }, 30000);
    QMessageBox* box = Open_Box();
    if (!box) {
      ADD_FAILURE() << "no message box opened";
      return;
    }
    EXPECT_TRUE(active) << "the box never took the focus";
    seen = {box->windowTitle(), box->text(), box->windowFlags(), box->parentWidget(),
            box->isActiveWindow()};
    QAbstractButton* answer = box->button(QMessageBox::Ok);
    if (!answer) answer = box->button(QMessageBox::Yes);
    answer->click();
  });
  open();
  return seen;
}

TEST(QtMessageBoxes, ABoxWithNoWindowUnderItStaysOnTopAndTakesTheFocus) {
  QtMessageBoxes boxes;
  // A second copy's refusal: no window of its own is open.
  const OpenedBox refusal = Answer_Next_Box(
      [&] { boxes.Show("Application is already running", MessageIcon::Information); });
  EXPECT_EQ(refusal.title, "Halvarin");
  EXPECT_EQ(refusal.text, "Application is already running");
  EXPECT_FALSE(refusal.parent);
  EXPECT_TRUE(refusal.flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(refusal.active);
  bool yes = false;
  const OpenedBox question =
      Answer_Next_Box([&] { yes = boxes.Ask("Check now?", MessageIcon::Information); });
  EXPECT_TRUE(yes);
  EXPECT_TRUE(question.flags & Qt::WindowStaysOnTopHint);

  // Over one of the program's windows a box sits on that window instead.
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const OpenedBox over =
      Answer_Next_Box([&] { boxes.Show("Please Enter Name", MessageIcon::Critical); });
  EXPECT_EQ(over.parent, &window);
  EXPECT_FALSE(over.flags & Qt::WindowStaysOnTopHint);
}

// What a file dialog showed the person: the kind of file selected and
// whether its "Look in" list is tied to its label.
struct ShownDialog {
  bool shown = false;
  QString filter;
  bool lookInLabelled = false;
};

// Works the next file dialog once it is open: `pick` chooses in it (a file,
// a kind of file) and then the dialog is accepted, or it is cancelled where
// `pick` is empty.
ShownDialog Work_Next_Dialog(const std::function<void()>& open,
                             const std::function<void(QFileDialog&)>& pick) {
  ShownDialog seen;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = nullptr;
    if (!QTest::qWaitFor(
            [&] {
              dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
              return dialog && dialog->isVisible();
            },
            10000)) {
      return;
    }
    seen.shown = true;
    seen.filter = dialog->selectedNameFilter();
    const auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    const auto* list = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    seen.lookInLabelled = label && list && label->buddy() == list;
    if (!pick) {
      dialog->reject();
      return;
    }
    pick(*dialog);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept, as OK is
  });
  open();
  return seen;
}

// The file dialogs open with the first kind of file selected and their lists
// named, give the file chosen (and, saving, the kind of file chosen), and
// give nothing when the person cancels.
TEST(QtFileDialogs, GiveTheFileChosenOrNothingWhenCancelled) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString existing = folder.filePath(QStringLiteral("births.csv"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("name\n"), 5);
    ASSERT_TRUE(file.flush());
  }
  const QStringList filters = {QStringLiteral("CSV files (*.csv)"),
                               QStringLiteral("All files (*)")};
  QtFileDialogs dialogs;

  std::optional<QString> opened;
  ShownDialog seen = Work_Next_Dialog(
      [&] { opened = dialogs.Open_File_Name(nullptr, "Import Births", folder.path(), filters); },
      [&](QFileDialog& dialog) { dialog.selectFile(existing); });
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.filter, filters.front());
  EXPECT_TRUE(seen.lookInLabelled);
  EXPECT_EQ(opened, existing);

  seen = Work_Next_Dialog(
      [&] { opened = dialogs.Open_File_Name(nullptr, "Import Births", folder.path(), filters); },
      nullptr);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(opened, std::nullopt);

  const QString wanted = folder.filePath(QStringLiteral("reading.csv"));
  QString chosenFilter = QStringLiteral("untouched");
  std::optional<QString> saved;
  seen = Work_Next_Dialog(
      [&] {
        saved = dialogs.Save_File_Name(nullptr, "Save Reading", wanted, filters, &chosenFilter);
      },
      [&](QFileDialog& dialog) { dialog.selectNameFilter(filters.back()); });
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.filter, filters.front());
  EXPECT_TRUE(seen.lookInLabelled);
  EXPECT_EQ(saved, wanted);
  EXPECT_EQ(chosenFilter, filters.back());

  chosenFilter = QStringLiteral("untouched");
  seen = Work_Next_Dialog(
      [&] {
        saved = dialogs.Save_File_Name(nullptr, "Save Reading", wanted, filters, &chosenFilter);
      },
      nullptr);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(saved, std::nullopt);
  EXPECT_EQ(chosenFilter, QStringLiteral("untouched"));
}

// A settings file that is a FIFO would block the start on reading it: it is
// left alone. The check runs in a child that an alarm ends if it hangs.
TEST(QtSettingsStore, AFifoForSettingsDoesNotHangTheStart) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("config/Halvarin")));
  const QString own = folder.filePath(QStringLiteral("settings.ini"));
  const QString native = folder.filePath(QStringLiteral("config/Halvarin/Halvarin.conf"));
  ASSERT_EQ(mkfifo(QFile::encodeName(own).constData(), 0600), 0);
  ASSERT_EQ(mkfifo(QFile::encodeName(native).constData(), 0600), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    QtSettingsStore ownFile(own);
    QtSettingsStore nativeFile;
    const bool ok =
        !ownFile.Read("Update", "LastCheck") && !ownFile.Write("Update", "LastCheck", "x") &&
        !nativeFile.Read("Update", "LastCheck") && !nativeFile.Write("Update", "LastCheck", "x");
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the settings blocked on the FIFO";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(native).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left alone";
}

}  // namespace
}  // namespace halvarin
