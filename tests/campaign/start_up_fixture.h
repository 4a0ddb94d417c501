#pragma once
// Shared set-up of the start-up and title screen tests: a program folder
// whose picture index files need no set-up, a settings file, and the title
// screen opened as the program opens it.

#include <string>

#include "campaign/title_form.h"
#include "forms/windows.h"
#include "support/test_game.h"

namespace morvask::testing {

// An index file with line 1 `first` and every entry `entry`.
inline std::string IndexFileText(int first, int entries, int entry) {
  std::string text = std::to_string(first) + "\r\n";
  for (int i = 0; i < entries; ++i) text += std::to_string(entry) + "\r\n";
  return text;
}

// Both index files initialised, every card and character marked `entry`.
inline void WriteReadyIndexes(TestGame& t, int entry = 1) {
  t.WriteFile("CARDPIC.DAT", IndexFileText(0, 1434, entry));
  t.WriteFile("CHARPIC.DAT", IndexFileText(0, 64, entry));
}

inline void WriteSettings(TestGame& t, const std::string& line3, const std::string& line4) {
  t.WriteFile("QELVOSK.INI", "settings\r\nmore\r\n" + line3 + "\r\n" + line4 + "\r\n");
}

// The reading record's twelve bytes.
inline std::string ReadingRecordBytes(int32_t readme, int32_t history, int32_t faq) {
  std::string bytes;
  for (int32_t v : {readme, history, faq})
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
  return bytes;
}

inline campaign::TitleForm& OpenTitle(TestGame& t) {
  auto& title = t.game().windows.Get<campaign::TitleForm>(t.game());
  forms::Show(t.game(), title);
  return title;
}

}  // namespace morvask::testing
