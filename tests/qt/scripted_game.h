#pragma once
// A game drawn in real windows and played by a script, as morvask-script --qt
// plays it, in a copy of the program folder of its own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "forms/headless_ui.h"
#include "game/form_catalog.h"
#include "game/game.h"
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

}  // namespace morvask::qttest
