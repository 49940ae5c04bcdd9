// The program's start, the way out through the exit screen, and its end.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "platform/platform.h"

namespace halvarin {

class FrmMain;
class FrmExitScreen;

// Everything the shell is given: the platform services and the way the
// process ends.
struct ShellServices {
  Platform platform;
  SettingsStore* settings = nullptr;
  Clock* clock = nullptr;
  SingleInstance* instance = nullptr;
  // Ends the process's event loop with an exit status.
  std::function<void(int)> quit;
};

namespace messages {
inline constexpr const char* kAlreadyRunning = "Application is already running";
}

class Shell : public QObject {
  Q_OBJECT

 public:
  explicit Shell(ShellServices services);
  ~Shell() override;

  // The start: refuses a second copy (false: this copy ends, showing nothing
  // but the refusal), seeds the random numbers, runs the update reminder,
  // shows the main form and picks its banner.
  bool Program_Start();

  // Closes every window and ends the program, whatever the windows' close
  // handlers do on the way.
  void End_Program();

  FrmMain* Main() const { return main_.get(); }
  // The exit screen, once the user has started to leave.
  FrmExitScreen* Exit_Screen() const { return exitScreen_.get(); }
  // The number the banner choice drew, 1 to 6.
  int CoBrand_Number() const { return coBrandNumber_; }
  bool Ended() const { return ended_; }

 private:
  void Show_Exit_Screen();

  ShellServices services_;
  std::unique_ptr<FrmMain> main_;
  std::unique_ptr<FrmExitScreen> exitScreen_;
  int coBrandNumber_ = 0;
  bool ending_ = false;
  bool ended_ = false;
};

}  // namespace halvarin
