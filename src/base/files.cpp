#include "base/files.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/folder_index.h"

namespace morvask::base {

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DeleteFile(const std::filesystem::path& path) {
  std::error_code ec;
  bool removed = std::filesystem::remove(path, ec);
  NoteFolderChanged();
  return removed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  // Whatever happens below, the folder may have changed (a new file, a
  // left-over temporary one): the folder indexes read it again.
  struct NoteChange {
    ~NoteChange() { NoteFolderChanged(); }
  } note;
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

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

void WriteLine::Separator() {
  if (!line_.empty()) line_ += ',';
}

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

bool BinaryReader::Take(size_t length) {
  if (failed_ || length > bytes_.size() - pos_) {
    failed_ = true;
    return false;
  }
  return true;
}

int16_t BinaryReader::Int16() {
  if (!Take(2)) return 0;
  uint16_t v = static_cast<uint8_t>(bytes_[pos_]) |
               (static_cast<uint16_t>(static_cast<uint8_t>(bytes_[pos_ + 1])) << 8);
  pos_ += 2;
  return static_cast<int16_t>(v);
}

int32_t BinaryReader::Int32() {
  if (!Take(4)) return 0;
  uint32_t v = 0;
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

void BinaryWriter::Int16(int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  bytes_ += static_cast<char>(v & 0xFF);
  bytes_ += static_cast<char>(v >> 8);
}

void BinaryWriter::Int32(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes_ += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void BinaryWriter::FixedText(std::string_view text, size_t length) {
  std::string s(text.substr(0, std::min(text.size(), length)));
  s.resize(length, ' ');
  bytes_ += s;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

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

}  // namespace morvask::base
