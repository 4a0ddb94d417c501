/*
 * Reads files whole under a size limit, replaces them by way of a temporary file, and parses and
 * builds the text and binary forms kept in them. A replacement runs through WriteFileReplacing:
 * clear left-over temporaries, write and sync a new one, rename it over the target, sync the
 * folder. Those steps consult a hook held per thread, so a test can make one fail or stop there.
 * Creating, renaming and removing also count a folder change, on which a FolderIndex drops what it
 * has read. The parsing half touches no disk: LineReader and BinaryReader walk a view of the
 * caller's bytes, which must outlive them.
 */
#include "base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "base/folder_index.h"

namespace morvask::base {

namespace {

// Counts a change of the program's folders when the step ends, however it
// ends (a stop of the fault seam unwinds through it too).
struct NoteChangeOnExit {
  // Counting in the destructor puts the count after the step's own disk work, so an index that
  // reads the folder again sees the result of the step.
  ~NoteChangeOnExit() { NoteFolderChanged(); }
};

// The fault seam of this thread; empty outside tests.
thread_local FileFaultHook activeFaults;

// Asks the fault seam about a step; Proceed when no seam is installed.
FaultAction Consult(FileStep step, const std::filesystem::path& path) {
  // Calling an empty std::function throws bad_function_call, so the test must come first.
  if (!activeFaults) return FaultAction::Proceed;
  return activeFaults(step, path);
}

// Callers run this after the step itself has succeeded, so the exception leaves the disk as it is
// with that step done. Called before the step, it would stop one step too early.
void StopIf(FaultAction action) {
  if (action == FaultAction::Stop) throw FileFaultStop{};
}

// The reason a step failed by the fault seam gives, as the system would.
Written FailedByFault(FileStep step) {
  switch (step) {
    case FileStep::WriteTemp:
      return Written::Failed(ENOSPC);
    case FileStep::SyncTemp:
    case FileStep::SyncFolder:
      return Written::Failed(EIO);
    // Creating and renaming end up here.
    default:
      return Written::Failed(EACCES);
  }
}

// The system's error of the call that just failed, never "no error".
Written FailedNow() { return Written::Failed(errno != 0 ? errno : EIO); }

// A waiting file older than this belongs to no write still going on, even
// one of another machine on a shared folder.
constexpr auto LeftOverAge = std::chrono::hours(1);

// Closes a descriptor when it goes out of scope (also when a stop unwinds).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes early so that the caller learns whether close() failed. The member is set to -1 first,
  // so the destructor doesn't close the same number again, which by then could belong to another
  // file.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// write() may take fewer bytes than asked, so the loop moves on by what was taken and asks again.
// A call interrupted by a signal (EINTR) is repeated; any other error returns false with errno
// still set for FailedNow.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t done = ::write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes, FinalLink link) {
  if (path.empty()) return std::nullopt;
  // Non-blocking, so that opening a FIFO never waits for a writer; the
  // descriptor is refused right after unless it is a regular file.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  // O_NOFOLLOW looks at the last part of the path only; links among the folders above it are still
  // followed.
  if (link == FinalLink::Refuse) flags |= O_NOFOLLOW;
  Descriptor fd(::open(path.c_str(), flags));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  // The check asks the open descriptor, not the path, so the file examined is the file read even
  // if the name is given to another one meanwhile.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) return std::nullopt;
  std::string bytes;
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  // Reads at most one byte past the size seen, to notice a file still growing.
  char extra = 0;
  // With a stated size of 10, the loop fills 10 bytes and then asks for 1 more into extra. An
  // answer of 0 bytes ends the loop; a byte there means the file grew, and the whole read is
  // refused.
  while (true) {
    char* into = got < bytes.size() ? bytes.data() + got : &extra;
    size_t want = got < bytes.size() ? bytes.size() - got : 1;
    ssize_t n = ::read(fd.get(), into, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    if (got >= bytes.size()) return std::nullopt;  // longer than it said
    got += static_cast<size_t>(n);
  }
  // A file that shrank since fstat gives fewer bytes than stated, so the unfilled tail is cut off.
  // An empty file gives an empty string, which is not the same as nothing.
  bytes.resize(got);
  return bytes;
}

// stat() follows links and opens nothing. The answer holds for the moment of the call, so a reader
// still needs the checks of ReadRegularFile.
bool IsRegularFileWithin(const std::filesystem::path& path, size_t maxBytes) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
  return S_ISREG(info.st_mode) && info.st_size >= 0 && static_cast<uint64_t>(info.st_size) <= maxBytes;
}

const char* FileStepName(FileStep step) {
  switch (step) {
    case FileStep::CreateTemp:
      return "create";
    case FileStep::WriteTemp:
      return "write";
    case FileStep::SyncTemp:
      return "sync";
    case FileStep::SyncFolder:
      return "sync folder";
    case FileStep::Rename:
      return "rename";
    case FileStep::RemoveStale:
      return "remove";
  }
  return "?";
}

// The hook in force is kept and put back by the destructor, so scopes can nest. They must end in
// reverse order and on the thread that made them, since the hook is thread-local.
ScopedFileFaults::ScopedFileFaults(FileFaultHook hook) : previous_(std::move(activeFaults)) {
  activeFaults = std::move(hook);
}

ScopedFileFaults::~ScopedFileFaults() { activeFaults = std::move(previous_); }

// Error 0 means done, so a zero passed in becomes EIO and a failure can't read as a success.
Written Written::Failed(int error) {
  Written failed;
  failed.error_ = error != 0 ? error : EIO;
  return failed;
}

std::string Written::Reason() const { return error_ == 0 ? std::string() : std::string(std::strerror(error_)); }

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

// The generator is seeded once per thread, while the process id is asked for at each call. The
// number is padded to 16 hex digits because OwnerInName accepts exactly that length. The suffix
// needs at most 43 bytes with its end mark, so the buffer of 64 holds it.
std::filesystem::path OwnTempPathFor(const std::filesystem::path& path) {
  thread_local std::mt19937_64 random{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}() ^
                                      static_cast<uint64_t>(::getpid())};
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%ld-%016llx.tmp", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(random()));
  std::filesystem::path temp = path;
  temp += suffix;
  return temp;
}

long OwnerInName(const std::string& fileName) {
  // "<name>.<pid>-<16 hex digits>.tmp": the segment before ".tmp".
  std::string_view name(fileName);
  if (name.size() < 4 || name.substr(name.size() - 4) != ".tmp") return 0;
  name.remove_suffix(4);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return 0;
  const std::string_view segment = name.substr(dot + 1);
  const size_t dash = segment.find('-');
  // For "SAVE0001.DAT.1234-0123456789abcdef.tmp" the segment is "1234-0123456789abcdef": the dash
  // is at 4 and the length is 21, which is 4 + 17. "SAVE0001.DAT.tmp" has the segment "DAT" with
  // no dash and gives 0. At most 9 digits keep the number within a 32-bit long, so std::stol can't
  // throw for range.
  if (dash == std::string_view::npos || dash == 0 || dash > 9 || segment.size() != dash + 17) return 0;
  const std::string_view pid = segment.substr(0, dash), random = segment.substr(dash + 1);
  if (!std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  if (!std::all_of(random.begin(), random.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
    return 0;
  return std::stol(std::string(pid));
}

bool WriterGone(long owner, const std::filesystem::path& file) {
  // 0 is OwnerInName's answer for a foreign name, and kill() takes 0 and negative numbers as
  // process groups, so neither may go further.
  if (owner <= 0) return false;
  if (owner == static_cast<long>(::getpid())) return true;
  // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone proves it gone;
  // a refusal for lack of rights means it exists, and then the age decides.
  if (::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH) return true;
  struct stat info {};
  // lstat() takes the age of a link itself, not of what it points to. If the file can't be
  // examined, the answer is the cautious one and it stays.
  if (::lstat(file.c_str(), &info) != 0) return false;
  const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(info.st_mtime);
  return age > LeftOverAge;
}

bool IsLeftOver(const std::filesystem::path& waiting) {
  return WriterGone(OwnerInName(waiting.filename().string()), waiting);
}

// As temporaries of this very process count as over, two threads must not replace the same path at
// once: one would remove the file the other is still writing.
void RemoveLeftOverTemps(const std::filesystem::path& path) {
  const std::string start = path.filename().string() + ".";
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  // Names are gathered first and removed afterwards, because it is unspecified whether a running
  // directory iterator notices entries deleted under it.
  std::vector<std::filesystem::path> leftOver;
  for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
    const std::string name = entry->path().filename().string();
    // The length test keeps the start and the ".tmp" from sharing a dot. For "SAVE0001.DAT" the
    // start has 13 characters, so a name needs more than 17; "SAVE0001.DAT.tmp" has 16 and is left
    // to the RemoveStaleFile call in WriteFileReplacing.
    if (name.size() > start.size() + 4 && name.compare(0, start.size(), start) == 0 &&
        name.compare(name.size() - 4, 4, ".tmp") == 0 && IsLeftOver(entry->path()))
      leftOver.push_back(entry->path());
  }
  for (const std::filesystem::path& file : leftOver) RemoveStaleFile(file);
}

Written WriteTempFile(const std::filesystem::path& temp, std::string_view bytes) {
  NoteChangeOnExit note;
  std::error_code ec;
  FaultAction create = Consult(FileStep::CreateTemp, temp);
  if (create == FaultAction::Fail) return FailedByFault(FileStep::CreateTemp);
  // Exclusively, and never through a link: a file, link or folder already at
  // the name fails the write and is left as it is.
  Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (fd.get() < 0) return FailedNow();
  StopIf(create);

  // The reason is passed in as an argument, so errno is read before the close and the removal can
  // overwrite it. A StopIf doesn't come through here, which leaves the temporary file on disk as a
  // real interruption would.
  auto fail = [&](Written why) {
    fd.Close();
    std::filesystem::remove(temp, ec);
    return why;
  };
  FaultAction write = Consult(FileStep::WriteTemp, temp);
  if (write == FaultAction::Fail) {
    WriteAll(fd.get(), bytes.data(), bytes.size() / 2);  // a disk that fills up half way
    return fail(FailedByFault(FileStep::WriteTemp));
  }
  if (!WriteAll(fd.get(), bytes.data(), bytes.size())) return fail(FailedNow());
  StopIf(write);

  FaultAction sync = Consult(FileStep::SyncTemp, temp);
  if (sync == FaultAction::Fail) return fail(FailedByFault(FileStep::SyncTemp));
  if (sync != FaultAction::Skip && ::fsync(fd.get()) != 0) return fail(FailedNow());
  StopIf(sync);
  // Some file systems report a failed write only at close, so the result counts. Again the reason
  // is taken before remove() can change errno.
  if (!fd.Close()) {
    Written why = FailedNow();
    std::filesystem::remove(temp, ec);
    return why;
  }
  return {};
}

// Reports nothing: a file that can't be removed simply stays. symlink_status looks at the link
// itself, so a link leading nowhere still exists here and is removed.
void RemoveStaleFile(const std::filesystem::path& path) {
  NoteChangeOnExit note;
  std::error_code ec;
  std::filesystem::file_status old = std::filesystem::symlink_status(path, ec);
  if (!std::filesystem::exists(old) || std::filesystem::is_directory(old)) return;
  FaultAction action = Consult(FileStep::RemoveStale, path);
  if (action == FaultAction::Fail) return;
  std::filesystem::remove(path, ec);
  StopIf(action);
}

bool CanReplace(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  // A missing path may come with an error code set as well, and that case is fine to replace. Any
  // other error leaves the kind of entry unknown, so the answer is no.
  if (ec && status.type() != std::filesystem::file_type::not_found) return false;
  return !std::filesystem::is_directory(status);
}

// rename() works only within one file system, which is why OwnTempPathFor puts the temporary file
// in the target's own folder.
Written RenameOver(const std::filesystem::path& temp, const std::filesystem::path& target) {
  NoteChangeOnExit note;
  FaultAction action = Consult(FileStep::Rename, target);
  if (action == FaultAction::Fail) return FailedByFault(FileStep::Rename);
  // rename() replaces a link at the target itself and never writes through it.
  if (::rename(temp.c_str(), target.c_str()) != 0) return FailedNow();
  StopIf(action);
  return {};
}

Written SyncFolder(const std::filesystem::path& folder) {
  FaultAction action = Consult(FileStep::SyncFolder, folder);
  if (action == FaultAction::Fail) return FailedByFault(FileStep::SyncFolder);
  if (action == FaultAction::Skip) return {};
  // parent_path() of a bare file name is empty, which stands for the current folder here.
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Written synced = fd.get() >= 0 && ::fsync(fd.get()) == 0 ? Written() : FailedNow();
  StopIf(action);
  return synced;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Removes a file, a link itself or an empty folder. False covers both nothing there and a failed
// removal; the change is counted either way.
bool DeleteFile(const std::filesystem::path& path) {
  std::error_code ec;
  bool removed = std::filesystem::remove(path, ec);
  NoteFolderChanged();
  return removed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  // Nothing the game reads comes near this; it only stops an endless file.
  return ReadRegularFile(path, size_t{64} * 1024 * 1024, FinalLink::Follow);
}

Written WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  // Whatever happens below, the folder may have changed (a new file, a
  // left-over temporary one): the folder indexes read it again.
  NoteChangeOnExit note;
  // Refused before anything is touched, so a folder at the target costs no temporary file.
  if (!CanReplace(path)) return Written::Failed(EISDIR);
  // What earlier writes of this file left behind: the older game's one
  // temporary name, and the own names of writes that are over.
  RemoveStaleFile(TempPathFor(path));
  RemoveLeftOverTemps(path);
  std::filesystem::path temp = OwnTempPathFor(path);
  if (Written written = WriteTempFile(temp, bytes); !written) return written;
  if (Written renamed = RenameOver(temp, path); !renamed) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return renamed;
  }
  // The result is not passed on: the new file is already in place, while a failed result promises
  // the old one unchanged.
  SyncFolder(path.parent_path());
  return {};
}

// For "a\r\nb" the first call stops at 1, steps over both end bytes to 3 and returns "a"; the
// second returns "b" and leaves the position past the end, so the third returns nothing. "a\n" is
// one line, with no empty one after it.
std::optional<std::string_view> LineReader::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const size_t start = pos_;
  size_t end = start;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  pos_ = end + 1;
  if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return text_.substr(start, end - start);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  // Only an estimate to save reallocations; a text whose lines end in CR alone makes the vector
  // grow as needed.
  lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  LineReader reader(text);
  while (std::optional<std::string_view> line = reader.Next()) lines.emplace_back(*line);
  return lines;
}

// Each pass takes one field and the comma after it. "a,,b" gives "a", "" and "b", while "a," gives
// just "a", as nothing follows the comma. Line ends before a field are skipped like blanks, so
// "1,\r\n2" gives "1" and "2". A quoted field without its closing quote runs to the end of the
// text.
std::vector<std::string> ReadListFields(std::string_view text) {
  std::vector<std::string> fields;
  size_t i = 0;
  auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  auto is_end = [](char c) { return c == '\r' || c == '\n'; };
  while (i < text.size()) {
    while (i < text.size() && (is_blank(text[i]) || is_end(text[i]))) ++i;
    if (i >= text.size()) break;
    std::string field;
    if (text[i] == '"') {
      ++i;
      while (i < text.size() && text[i] != '"') field += text[i++];
      if (i < text.size()) ++i;  // closing quote
      while (i < text.size() && is_blank(text[i])) ++i;
      if (i < text.size() && text[i] == ',') ++i;
    } else {
      while (i < text.size() && text[i] != ',' && !is_end(text[i])) field += text[i++];
      if (i < text.size() && text[i] == ',') ++i;
      field = Trim(field);
    }
    fields.push_back(field);
  }
  return fields;
}

// An empty line means no field yet. That holds because each field leaves at least one character:
// an empty text still adds its two quotes.
void WriteLine::Separator() {
  if (!line_.empty()) line_ += ',';
}

// The value goes in unchanged, so it must hold no double quote: ReadListFields ends a quoted field
// at the first one.
WriteLine& WriteLine::Text(std::string_view value) {
  Separator();
  line_ += '"';
  line_.append(value);
  line_ += '"';
  return *this;
}

WriteLine& WriteLine::Number(int64_t value) {
  Separator();
  line_ += std::to_string(value);
  return *this;
}

// The position never passes the size, so the subtraction can't wrap, whereas adding a huge length
// to the position could. One failure lasts: later reads fail too, even if they would fit, so a
// caller can read a whole record and check Failed() once.
bool BinaryReader::Take(size_t length) {
  if (failed_ || length > bytes_.size() - pos_) {
    failed_ = true;
    return false;
  }
  return true;
}

int16_t BinaryReader::Int16() {
  if (!Take(2)) return 0;
  // The casts to uint8_t stop a char of 0x80 or more from spreading its sign bit into the high
  // byte. The bytes FE FF give 0xFFFE, which is -2.
  uint16_t v = static_cast<uint8_t>(bytes_[pos_]) |
               (static_cast<uint16_t>(static_cast<uint8_t>(bytes_[pos_ + 1])) << 8);
  pos_ += 2;
  return static_cast<int16_t>(v);
}

int32_t BinaryReader::Int32() {
  if (!Take(4)) return 0;
  uint32_t v = 0;
  // Starts at the highest byte, which is stored last: 01 02 00 00 gives 0x0201, or 513.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(bytes_[pos_ + k]);
  pos_ += 4;
  return static_cast<int32_t>(v);
}

std::string BinaryReader::FixedText(size_t length) {
  if (!Take(length)) return {};
  std::string s(bytes_.substr(pos_, length));
  pos_ += length;
  return s;
}

void BinaryReader::Skip(size_t length) {
  if (Take(length)) pos_ += length;
}

// Shifting the unsigned copy gives the same bytes for negative numbers: -2 is written as FE FF,
// which BinaryReader::Int16 turns back into -2.
void BinaryWriter::Int16(int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  bytes_ += static_cast<char>(v & 0xFF);
  bytes_ += static_cast<char>(v >> 8);
}

void BinaryWriter::Int32(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes_ += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Counts bytes, not characters. "AB" with length 4 becomes "AB" and two blanks, so the fields
// after it keep their offsets.
void BinaryWriter::FixedText(std::string_view text, size_t length) {
  std::string s(text.substr(0, std::min(text.size(), length)));
  s.resize(length, ' ');
  bytes_ += s;
}

std::string HeadWithin(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  // text[cut] is the first byte left out, and a UTF-8 continuation byte there means the cut splits
  // a character. "aé" is 61 C3 A9: with a limit of 2 the cut falls on A9, moves back to C3 at 1
  // and leaves "a".
  size_t cut = bytes;
  // Back to the first byte of a character cut in two.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut));
}

// For a text of blanks alone the first loop reaches the end, the second has nothing to do, and the
// view is empty.
std::string_view TrimView(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

// Works byte by byte by the C locale. The cast matters because toupper() is undefined for negative
// values other than EOF, which bytes above 0x7F would be where char is signed.
std::string ToUpper(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string ToLower(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return ToUpper(text).find(ToUpper(part)) != std::string::npos;
}

bool EqualNoCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // Without this test a text of blanks alone would pass npos to substr, which throws. Once a first
  // non-blank is found, a last one exists too: " a b " has them at 1 and 3, so 3 characters are
  // kept.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace morvask::base
