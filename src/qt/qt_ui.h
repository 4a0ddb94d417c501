#pragma once
// The Qt backend of the game's interface: draws each form model as a real
// window with absolute geometry, keeps the widgets in step with the models
// after every event, forwards the person's input to the forms layer and runs
// modal windows and message boxes in nested event loops.

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/ui.h"
#include "forms/windows.h"
#include "qt/music_backend.h"

class QEventLoop;
class QWidget;

namespace morvask {
struct Game;
}

namespace morvask::qt {

class FormWindow;

class QtUi : public QObject, public forms::Ui {
  Q_OBJECT

 public:
  QtUi();
  ~QtUi() override;

  // The game this interface serves (set once the Game exists).
  void Attach(Game& game) { game_ = &game; }
  Game& game() { return *game_; }
  bool ended() const { return ended_; }

  // Brings every shown window in step with its form model.
  void SyncAll();
  // The window drawn for a form, null when none is shown.
  FormWindow* WindowOf(const forms::Form& form);
  // Runs a forms-layer call on behalf of the person, catching the end of the program.
  template <class F>
  void Guard(F&& call);

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
  void RunModal(forms::Form& form) override;
  void FormShown(forms::Form& form, bool modal) override;
  void FormHidden(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;
  void Sync() override { SyncAll(); }
  std::string PopupMenu(forms::Form& form, const std::string& menuName) override;
  void OpenTextViewer(const std::filesystem::path& file) override;
  void PlayMusic(forms::Form& form, const std::string& player, const std::filesystem::path& file) override;
  void StopMusic(forms::Form& form, const std::string& player) override;
  bool PictureLoads(const std::filesystem::path& file) override;
  forms::ClockReading Clock() override;
  void EndProgram() override;

 private:
  void ReportFault(const char* what);

  Game* game_ = nullptr;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  std::map<const forms::Form*, QEventLoop*> modal_loops_;
  // Made when the first track plays (see qt/music_backend.h).
  std::unique_ptr<MusicBackend> music_;
  bool musicLoaded_ = false;
  std::vector<QPointer<QWidget>> viewers_;
  bool ended_ = false;
};

template <class F>
void QtUi::Guard(F&& call) {
  if (ended_) return;
  try {
    call();
  } catch (const forms::ProgramEnded&) {
    // EndProgram already asked the event loops to finish.
  } catch (const std::exception& e) {
    // A fault in the game must not take the window down with it unseen.
    ReportFault(e.what());
  }
}

// Twips to pixels: 15 twips to the pixel at 96 DPI; Qt scales for the screen.
inline int Px(int twips) { return twips / 15; }

}  // namespace morvask::qt
