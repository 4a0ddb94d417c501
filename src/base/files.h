#pragma once
// The game's file formats: line-based text files (CRLF), the list reader and
// the quoted "write" form, and fixed binary records (little-endian integers,
// blank-padded Windows-1252 text). Every reader is bounds-checked: a short or
// damaged file gives a failed result, never a crash.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvask::base {

bool FileExists(const std::filesystem::path& path);
bool DeleteFile(const std::filesystem::path& path);

// Whole file as bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes a file completely beside the old one and then replaces it, so an
// interrupted write never destroys the previous file. False on failure.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// Splits text into lines like the old toolkit's Line Input: CRLF, LF or CR
// end a line; a final line without an end is kept.
std::vector<std::string> SplitLines(std::string_view text);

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
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace morvask::base
