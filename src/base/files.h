#pragma once
// The game's file formats: line-based text files (CRLF), the list reader and
// the quoted "write" form, and fixed binary records (little-endian integers,
// blank-padded Windows-1252 text). Every reader is bounds-checked: a short or
// damaged file gives a failed result, never a crash.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvask::base {

bool FileExists(const std::filesystem::path& path);
bool DeleteFile(const std::filesystem::path& path);

// Whole file as bytes; nothing when it cannot be read or is not a regular
// file (links are followed; see ReadRegularFile for the bounded reader).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The outcome of a write: done, or the system's error number of the step
// that failed, so the player can be told why ("No space left on device").
class Written {
 public:
  Written() = default;
  static Written Failed(int error);
  explicit operator bool() const { return error_ == 0; }
  int Error() const { return error_; }
  // The system's reason as it words it, empty for a write that was done.
  std::string Reason() const;

 private:
  int error_ = 0;
};

// Writes a file completely beside the old one (WriteTempFile, under a name
// of this write's own) and then renames it over the old one, so an
// interrupted write never destroys the previous file. Failed on failure,
// with the old file unchanged.
Written WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// Splits text into lines like the old toolkit's Line Input: CRLF, LF or CR
// end a line; a final line without an end is kept.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a text as SplitLines splits them, one at a time and without
// copying, for a reader that needs only the first few of a long file.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line, or nothing past the last.
  std::optional<std::string_view> Next();

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The list reader (Input #): the fields of one or more lines separated by
// commas; a field in double quotes is taken as it stands (commas included),
// an unquoted field is trimmed of blanks.
std::vector<std::string> ReadListFields(std::string_view text);

// The quoted "write" form: texts in double quotes, numbers bare, comma
// separated, ending with CRLF.
class WriteLine {
 public:
  WriteLine& Text(std::string_view value);
  WriteLine& Number(int64_t value);
  std::string Done() const { return line_ + "\r\n"; }

 private:
  void Separator();
  std::string line_;
};

// Reads fixed binary records. Each read advances the position; reading past
// the end marks the reader failed and returns 0 or an empty text.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}
  int16_t Int16();
  int32_t Int32();
  // Fixed-length text; trailing blanks are kept, as stored.
  std::string FixedText(size_t length);
  void Skip(size_t length);
  bool Failed() const { return failed_; }
  size_t Position() const { return pos_; }
  size_t Size() const { return bytes_.size(); }

 private:
  bool Take(size_t length);
  std::string_view bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
};

class BinaryWriter {
 public:
  void Int16(int16_t value);
  void Int32(int32_t value);
  // Writes exactly `length` bytes: the text cut or padded with blanks.
  void FixedText(std::string_view text, size_t length);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Trims blanks at both ends (the old toolkit's Trim).
std::string Trim(std::string_view text);
// The same, as a view into the text (no copy).
std::string_view TrimView(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Whether `text` contains `part`, letter case ignored (an empty part is in every text).
bool ContainsNoCase(std::string_view text, std::string_view part);
// Whether two texts are equal, letter case ignored.
bool EqualNoCase(std::string_view a, std::string_view b);
// Trims blanks (not tabs) at both ends.
std::string TrimBlanks(std::string_view text);
// The text's first `bytes` bytes at most, never a character cut in two (the
// game's texts are UTF-8).
std::string HeadWithin(std::string_view text, size_t bytes);

// ---- Careful reading and writing ----
// Readers open regular files only (never a FIFO, device or folder) and stop
// at a size fit for the format, so a planted pipe or an endless file reads
// like a damaged one instead of hanging. Writers create their temporary file
// new and exclusively, never through a symbolic link, sync it and only then
// rename it over the old file.

// Size limits by format: the settings, index and list files are a few KiB;
// the documents the game shows (README.TXT and the others) a few KiB too, so
// the limit for them is far above any real one.
inline constexpr size_t TextFileMaxBytes = 256 * 1024;
inline constexpr size_t PictureMaxBytes = 8 * 1024 * 1024;
inline constexpr size_t DocumentMaxBytes = 4 * 1024 * 1024;

enum class FinalLink { Refuse, Follow };

// The bytes of a regular file of at most maxBytes; nothing for a missing
// file, anything that is not a regular file, a larger file, or (Refuse) a
// symbolic link in place of the file.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           FinalLink link = FinalLink::Refuse);

// Whether the path names a regular file (links followed) of at most maxBytes.
bool IsRegularFileWithin(const std::filesystem::path& path, size_t maxBytes);

// The steps of a careful write, in the order they happen, and the removal
// of a file left waiting (a stale temporary file, or one a write gives up).
enum class FileStep { CreateTemp, WriteTemp, SyncTemp, SyncFolder, Rename, RemoveStale };
const char* FileStepName(FileStep step);

// The fault seam of the file layer, for tests: consulted at every step. Fail
// makes the step fail as the system would (a write fails half done, with no
// space left; a file cannot be created or renamed, not allowed; a sync
// fails, an input/output error); Stop
// lets the step happen and then stops the program there, by throwing
// FileFaultStop, leaving the files exactly as they are at that moment. Skip
// passes over a sync as if it were done, for runs whose files never need to
// outlive a crash of the machine (the fuzzers); any other step proceeds.
enum class FaultAction { Proceed, Fail, Stop, Skip };
struct FileFaultStop {};
using FileFaultHook = std::function<FaultAction(FileStep, const std::filesystem::path&)>;

// Installs a hook for the current thread while it lives.
class ScopedFileFaults {
 public:
  explicit ScopedFileFaults(FileFaultHook hook);
  ~ScopedFileFaults();
  ScopedFileFaults(const ScopedFileFaults&) = delete;
  ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;

 private:
  FileFaultHook previous_;
};

// "SAVE0001.DAT.tmp" beside "SAVE0001.DAT": the one temporary name of the
// game's older writes, still cleared away when found.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

// A temporary name beside `path` that no other write uses, this one's own:
// "SAVE0001.DAT.<process id>-<random>.tmp". Two writers on one folder (two
// copies of the game, or a copy on a network folder where the lock does not
// hold) never share one.
std::filesystem::path OwnTempPathFor(const std::filesystem::path& path);

// Whether the write of process `owner` that left `file` is over: the
// process is this one (whose writes are done when it looks), one that no
// longer runs here, or the file is older than an hour (a process of another
// machine on a shared folder). A write of another running copy is not over.
bool WriterGone(long owner, const std::filesystem::path& file);

// Whether a waiting file named as OwnTempPathFor names them was left by a
// write that is over (WriterGone).
bool IsLeftOver(const std::filesystem::path& waiting);

// The process id in a name made by OwnTempPathFor; 0 for any other name.
long OwnerInName(const std::string& fileName);

// Removes the waiting files of writes of `path` that are over (IsLeftOver).
void RemoveLeftOverTemps(const std::filesystem::path& path);

// Writes a new temporary file, created exclusively without following a link
// (a file or link already at the name fails the write), written and synced.
// Failed on failure, with nothing left behind.
Written WriteTempFile(const std::filesystem::path& temp, std::string_view bytes);

// Removes a file or link left at `path`; a folder of that name is left alone.
void RemoveStaleFile(const std::filesystem::path& path);

// Whether a rename may replace `path`: nothing there, a file, or a link (the
// link itself is replaced, never followed), but not a folder.
bool CanReplace(const std::filesystem::path& path);

// Renames a written temporary file over its target.
Written RenameOver(const std::filesystem::path& temp, const std::filesystem::path& target);

// Syncs a folder, so that the names created or renamed in it last.
Written SyncFolder(const std::filesystem::path& folder);

}  // namespace morvask::base
