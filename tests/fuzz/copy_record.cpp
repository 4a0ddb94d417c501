// The desktop install's copy record (".shipped" in the per-user program
// folder): whatever it holds, the lay-out succeeds, brings every shipped file
// that changed since its last copy, never touches the player's own files,
// and writes a record that a second lay-out takes as it is.
#include <chrono>

#include "base/files.h"
#include "base/program_folder.h"
#include "fuzz_game.h"

namespace {

namespace fs = std::filesystem;

// The shipped files, each with a fixed time of change, so a seed can hold a
// record line that matches one ("README.TXT\t6 1100000000000000000").
void MakeShipped(const fs::path& shipped) {
  std::error_code ec;
  fs::create_directories(shipped / "CARD_PIC", ec);
  std::ofstream(shipped / "README.TXT") << "readme";
  std::ofstream(shipped / "QELVOSK.INI") << "shipped settings";
  std::ofstream(shipped / "CARD_PIC" / "A.JPG") << "picture";
  const fs::file_time_type when{std::chrono::nanoseconds(1100000000000000000)};
  for (const char* name : {"README.TXT", "QELVOSK.INI", "CARD_PIC/A.JPG"}) fs::last_write_time(shipped / name, when, ec);
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& file) { return morvask::base::ReadWholeFile(file).value_or("<none>"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  const fs::path shipped = f.folder() / "shipped";
  const fs::path user = f.folder() / "user";
  static const bool made = (MakeShipped(shipped), true);
  (void)made;
  std::error_code ec;
  fs::create_directories(user, ec);
  const std::string record(fuzz::Bytes(data, size));
  Write(user / ".shipped", record);
  // The player's settings, and a shipped document changed since its copy.
  Write(user / "QELVOSK.INI", "the player's");
  Write(user / "README.TXT", "edited");

  fuzz::Require(base::LayOutUserFolder(shipped, user).empty());
  fuzz::Require(Read(user / "QELVOSK.INI") == "the player's");
  fuzz::Require(Read(user / "CARD_PIC" / "A.JPG") == "picture");
  // Kept only when the record says the copy there is of this very file.
  const std::string readme = Read(user / "README.TXT");
  const bool recordMatches = record.find("README.TXT\t6 1100000000000000000") != std::string::npos;
  fuzz::Require(readme == "readme" || (recordMatches && readme == "edited"));

  // The new record names the shipped files only, one line each, and a
  // second lay-out copies nothing and keeps it.
  const std::string written = Read(user / ".shipped");
  fuzz::Require(base::SplitLines(written).size() == 3);
  Write(user / "README.TXT", "edited again");
  fuzz::Require(base::LayOutUserFolder(shipped, user).empty());
  fuzz::Require(Read(user / ".shipped") == written);
  fuzz::Require(Read(user / "README.TXT") == "edited again");
  return 0;
}
