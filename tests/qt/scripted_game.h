#pragma once
// A game drawn in real windows and played by a script, as morvask-script --qt
// plays it, in a copy of the program folder of its own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/session_state.h"
#include "campaign/settings.h"
#include "cards/card_record.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/script_driver.h"
#include "script/runner.h"

namespace morvask::qttest {

struct ScriptedGame {
  forms::HeadlessUi person;
  qt::QtUi ui;
  std::filesystem::path folder;
  std::unique_ptr<Game> game;
  std::unique_ptr<script::Runner> runner;
  qt::QtDriver driver{ui};
  ScriptedGame() {
    folder = std::filesystem::temp_directory_path() / ("morvask-qt-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(MORVASK_PROGRAM_DIR, folder, std::filesystem::copy_options::recursive);
    ui.ScriptWith(person);
    game = std::make_unique<Game>(ui, folder);
    ui.Attach(*game);
    runner = std::make_unique<script::Runner>(*game, person);
    runner->SetDriver(driver);
  }
  ~ScriptedGame() {
    runner.reset();
    ui.ReleaseWindows();
    game.reset();
    std::filesystem::remove_all(folder);
  }
  bool Run(const std::string& text) {
    bool ok = runner->Run(text);
    EXPECT_TRUE(ok) << runner->Error();
    return ok;
  }
  forms::Form& Form(const char* name) { return *FormByName(*game, name); }
};

// A game drawn in real windows and played by no script, in a copy of the
// program folder of its own: what the game opens beside its windows (the
// document viewers) is the real thing. The picture checks count as done, so
// the title screen opens without sending the player to the set-up.
struct PlayersGame {
  qt::QtUi ui;
  std::filesystem::path folder;
  std::unique_ptr<Game> game;
  PlayersGame() {
    folder = std::filesystem::temp_directory_path() / ("morvask-qt-player-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(MORVASK_PROGRAM_DIR, folder, std::filesystem::copy_options::recursive);
    game = std::make_unique<Game>(ui, folder);
    ui.Attach(*game);
    campaign::WriteIndexFile(*game, campaign::CardIndexFileName, 0, std::vector<int32_t>(cards::CardCount, 0));
    campaign::WriteIndexFile(*game, campaign::CharacterIndexFileName, 0,
                             std::vector<int32_t>(campaign::CharacterPictureCount, 0));
  }
  ~PlayersGame() {
    ui.ReleaseWindows();
    game.reset();
    std::filesystem::remove_all(folder);
  }
};

// Shows every window of the catalogue in turn in a game with a duel to load
// the duel's windows into, and calls `look` on each once it is drawn. Each
// is loaded as the game loads it, with what it fills in itself; a window
// whose load needs more of a game than this one has is shown as designed.
inline void ForEachWindowOfTheCatalogue(const std::function<void(forms::Form&, qt::FormWindow&)>& look) {
  ScriptedGame s;
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\n"
                    "nextdeck 1 501\nnextdeck 2 501\nsession MusicOn 0\nvalue StartingPlayer 1\n"));
  // Answers for what windows ask as they load.
  s.person.onUnscriptedBox = [](const forms::BoxRecord& box) -> std::optional<int> {
    return forms::ButtonAnswers(box.style).back();
  };
  for (const std::string& name : FormNames()) {
    if (name.empty()) continue;
    SCOPED_TRACE(name);
    forms::Form* form = FormByName(*s.game, name);
    ASSERT_NE(form, nullptr);
    try {
      forms::Load(*s.game, *form);
    } catch (const std::exception&) {
    }
    if (!form->loaded || form->Controls().empty()) {
      form->ClearControls();
      form->Design();
    }
    s.ui.FormShown(*form, false);
    qt::FormWindow* window = s.ui.WindowOf(*form);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    look(*form, *window);
    s.ui.FormUnloaded(*form);
    try {
      if (form->loaded) forms::Unload(*s.game, *form);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace morvask::qttest
