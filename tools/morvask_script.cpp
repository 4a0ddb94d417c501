// morvask-script [--qt] FILE...: runs scenario scripts against the headless
// game and exits non-zero on the first failed expectation. Each script runs in
// a fresh temporary program folder holding a copy of the shipped files. With
// --qt the game draws its real windows (on the offscreen platform unless
// another is chosen), the script's actions reach them as real events and the
// widgets are compared with their forms after every line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

#ifdef MORVASK_SCRIPT_QT
#include <QApplication>

#include "qt/qt_ui.h"
#include "qt/script_driver.h"
#endif

#include "forms/headless_ui.h"
#include "game/game.h"
#include "script/runner.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0);
  return self.parent_path();
}

// A fresh program folder with the shipped files (everything beside the
// program except programs).
fs::path MakeProgramFolder(const fs::path& shipped) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("morvask-script-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(dir);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(shipped, ec)) {
    if (entry.is_directory()) {
      // Folders are linked file by file where the file system allows it:
      // the card pictures alone are thousands of files, and a script never
      // changes a shipped file in place.
      fs::path target = dir / entry.path().filename();
      fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
      if (ec) {
        ec.clear();
        fs::remove_all(target, ec);
        fs::copy(entry.path(), target, fs::copy_options::recursive, ec);
      }
    } else if (entry.is_regular_file()) {
      auto perms = entry.status().permissions();
      if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;
      fs::copy_file(entry.path(), dir / entry.path().filename(), ec);
    }
  }
  return dir;
}

}  // namespace

namespace {

#ifdef MORVASK_SCRIPT_QT
// The offscreen platform's notes on what it cannot do say nothing about the game.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support")) ||
      message.startsWith(QStringLiteral("QStandardPaths:")))
    return;
  std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
}
#endif

bool RunOne(const std::string& file, const std::string& text, const fs::path& folder, bool qt, bool printTranscript) {
  morvask::forms::HeadlessUi person;
#ifdef MORVASK_SCRIPT_QT
  if (qt) {
    bool ok = false;
    {
      morvask::qt::QtUi ui;
      ui.ScriptWith(person);
      morvask::Game game(ui, folder);
      ui.Attach(game);
      morvask::script::Runner runner(game, person);
      morvask::qt::QtDriver driver(ui);
      runner.SetDriver(driver);
      ok = runner.Run(text, file);
      std::cout << runner.Output();
      if (printTranscript)
        for (const auto& line : person.Transcript()) std::cout << line << "\n";
      if (!ok) std::cerr << runner.Error();
      // The windows go before the game whose forms they draw.
      ui.ReleaseWindows();
    }
    return ok;
  }
#else
  (void)qt;
#endif
  morvask::Game game(person, folder);
  morvask::script::Runner runner(game, person);
  bool ok = runner.Run(text, file);
  std::cout << runner.Output();
  if (printTranscript)
    for (const auto& line : person.Transcript()) std::cout << line << "\n";
  if (!ok) std::cerr << runner.Error();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  bool print_transcript = false;
  bool qt = false;
  std::vector<std::string> files;
  const char* usage = "usage: morvask-script [--transcript] [--qt] FILE...\n";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--transcript") print_transcript = true;
    else if (a == "--qt") qt = true;
    else if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    } else files.push_back(a);
  }
  if (files.empty()) {
    std::cerr << usage;
    return 2;
  }
#ifdef MORVASK_SCRIPT_QT
  std::unique_ptr<QApplication> app;
  if (qt) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatformNotes);
    app = std::make_unique<QApplication>(argc, argv);
    app->setStyle(QStringLiteral("Fusion"));
    app->setQuitOnLastWindowClosed(false);
  }
#else
  if (qt) {
    std::cerr << "morvask-script: this build has no Qt windows (--qt)\n";
    return 2;
  }
#endif
  fs::path shipped = ExecutableFolder(argv[0]);
  int failures = 0;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << file << ": cannot be read\n";
      ++failures;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    fs::path folder = MakeProgramFolder(shipped);
    bool ok = RunOne(file, text.str(), folder, qt, print_transcript);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!ok) ++failures;
  }
  int passed = static_cast<int>(files.size()) - failures;
  std::cout << passed << " passed, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
