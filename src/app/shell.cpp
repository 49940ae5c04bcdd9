#include "app/shell.h"

#include <QApplication>

#include "app/mod_help.h"
#include "forms/frm_exit_screen.h"
#include "forms/frm_main.h"

namespace halvarin {

Shell::Shell(ShellServices services) : services_(std::move(services)) {
  // The forms keep the user's choices in the same store.
  if (!services_.platform.settings) services_.platform.settings = services_.settings;
}

Shell::~Shell() = default;

bool Shell::Program_Start() {
  if (services_.instance && services_.instance->Another_Copy_Running()) {
    services_.platform.messages->Show(QLatin1String(messages::kAlreadyRunning),
                                      MessageIcon::Information);
    End_Program();
    return false;
  }
  if (services_.platform.random) services_.platform.random->Seed_From_Clock();
  Update_Reminder(*services_.settings, *services_.clock, *services_.platform.messages,
                  *services_.platform.browser);

  main_ = std::make_unique<FrmMain>(services_.platform);
  // Every way out of the main form and of the display leads to the exit
  // screen; only the exit screen ends the program.
  main_->onClose = [this] { Show_Exit_Screen(); };
  main_->onDisplayExit = [this] { Show_Exit_Screen(); };
  main_->show();
  if (services_.platform.random) {
    coBrandNumber_ = CoBrand_Randomize(*services_.platform.random, *main_);
  }
  return true;
}

void Shell::Show_Exit_Screen() {
  if (ending_) return;
  if (!exitScreen_) {
    exitScreen_ = std::make_unique<FrmExitScreen>(services_.platform, [this] { End_Program(); });
  }
  exitScreen_->show();
  exitScreen_->raise();
}

void Shell::End_Program() {
  if (ending_) return;
  ending_ = true;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->close();
  }
  if (main_) main_->close();
  ended_ = true;
  if (services_.quit) services_.quit(0);
}

}  // namespace halvarin
