// morvask-script [--qt] FILE...: runs scenario scripts against the headless
// game and exits non-zero on the first failed expectation. Each script runs in
// a fresh temporary program folder holding a copy of the shipped files. With
// --qt the game draws its real windows (on the offscreen platform unless
// another is chosen), the script's actions reach them as real events and the
// widgets are compared with their forms after every line.
//
// --forms-shown FILE (with --qt) writes the names of the windows the run drew,
// one a line; --check-forms-shown FILE... fails, naming them, when a window
// of the game's catalogue is in none of those files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#ifdef MORVASK_SCRIPT_QT
#include <QApplication>

#include "qt/qt_ui.h"
#include "qt/script_driver.h"
#endif

#include "forms/headless_ui.h"
#include "game/form_catalog.h"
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

bool RunOne(const std::string& file, const std::string& text, const fs::path& folder, bool qt, bool printTranscript,
            std::set<std::string>* shownForms) {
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
      shownForms->insert(ui.ShownForms().begin(), ui.ShownForms().end());
      // The windows go before the game whose forms they draw.
      ui.ReleaseWindows();
    }
    return ok;
  }
#else
  (void)qt;
  (void)shownForms;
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

// Every window of the catalogue that none of the record files names.
int CheckFormsShown(const std::vector<std::string>& records) {
  std::set<std::string> shown;
  int faults = 0;
  for (const std::string& record : records) {
    std::ifstream in(record);
    if (!in) {
      std::cerr << record << ": no record of the windows shown (its --qt run did not finish)\n";
      ++faults;
      continue;
    }
    for (std::string name; std::getline(in, name);)
      if (!name.empty()) shown.insert(name);
  }
  for (const std::string& name : morvask::FormNames()) {
    if (shown.count(name) != 0) continue;
    std::cerr << name << ": shown by no --qt scenario run\n";
    ++faults;
  }
  if (faults == 0) std::cout << "every window of the catalogue was shown in the real widgets\n";
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool print_transcript = false;
  bool qt = false;
  bool check_forms = false;
  std::string forms_record;
  std::vector<std::string> files;
  const char* usage =
      "usage: morvask-script [--transcript] [--qt [--forms-shown FILE]] FILE...\n"
      "       morvask-script --check-forms-shown FILE...\n";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--transcript") print_transcript = true;
    else if (a == "--qt") qt = true;
    else if (a == "--check-forms-shown") check_forms = true;
    else if (a == "--forms-shown" && i + 1 < argc) forms_record = argv[++i];
    else if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    } else files.push_back(a);
  }
  if (files.empty() || (!forms_record.empty() && !qt)) {
    std::cerr << usage;
    return 2;
  }
  if (check_forms) return CheckFormsShown(files);
  // A record left by an earlier run never stands for this one.
  if (!forms_record.empty()) {
    std::error_code ec;
    fs::remove(forms_record, ec);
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
  std::set<std::string> shown_forms;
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
    bool ok = RunOne(file, text.str(), folder, qt, print_transcript, &shown_forms);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!ok) ++failures;
  }
  bool recorded = true;
  if (!forms_record.empty()) {
    std::ofstream record(forms_record);
    for (const std::string& name : shown_forms) record << name << "\n";
    recorded = static_cast<bool>(record);
    if (!recorded) std::cerr << forms_record << ": cannot be written\n";
  }
  int passed = static_cast<int>(files.size()) - failures;
  std::cout << passed << " passed, " << failures << " failed\n";
  return failures == 0 && recorded ? 0 : 1;
}
