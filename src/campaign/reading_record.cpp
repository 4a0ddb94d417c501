/*
 * Loads and stores the three-number reading record through the game's own-file functions, and
 * words the notice that sends a player to a document not yet read. Reading and writing walk the
 * array in the same order, so the position of a number tells which document it belongs to.
 */
#include "campaign/reading_record.h"

#include "base/files.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

ReadingRecord ReadReadingRecord(Game& g) {
  ReadingRecord record{0, 0, 0};
  std::optional<std::string> bytes = ReadOwnFile(g, ReadCheckFileName, base::TextFileMaxBytes);
  // Three numbers of 4 bytes need 12. A shorter file is dropped whole, not read in part, and bytes
  // after the twelfth are ignored.
  if (!bytes || bytes->size() < 12) return record;
  base::BinaryReader reader(*bytes);
  for (int32_t& value : record) value = reader.Int32();
  return record;
}

bool WriteReadingRecord(Game& g, const ReadingRecord& record) {
  base::BinaryWriter writer;
  for (int32_t value : record) writer.Int32(value);
  return WriteOwnFile(g, ReadCheckFileName, writer.Bytes());
}

std::string ReadingGateNotice(int document, bool returningReader) {
  static constexpr const char* kFiles[] = {"README.TXT", "HISTORY.TXT", "QELPCFAQ.TXT"};
  static constexpr const char* kButtons[] = {"View Readme File", "View History File", "View FAQ File"};
  // Guards both table lookups below: a number outside 0 to 2, such as 3 or -1, gives the README
  // wording.
  if (document < 0 || document > 2) document = 0;
  return std::string("This game has determined that you have not read through the ") + kFiles[document] +
         " file for this version as of yet. " + "Click the '" + kButtons[document] + "' button below, and take " +
         (returningReader ? "five " : "ten ") +
         "minutes to read through it thoroughly.  If you don't follow these instructions EXACTLY, " +
         "you won't be able to start the game!  DO *NOT* E-MAIL THE PROGRAMMER (ME) ABOUT ANY PROBLEMS " +
         "WITH READING THE DOCUMENT OR THIS NOTICE!  YOU *MUST* CLICK THE STATED BUTTON TO READ THE " +
         "FILE OR YOU WILL *NOT* BE ABLE TO PLAY THE GAME!";
}

}  // namespace morvask::campaign
