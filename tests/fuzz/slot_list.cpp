// The slot list: any bytes read as SAVELIST.DAT give six entries, each on
// one line when written back, and the written list reads back the same.
#include "base/files.h"
#include "collection/save_game.h"
#include "collection/save_slots.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  using namespace morvask::collection;
  fuzz::FuzzGame& f = fuzz::Shared();
  Game& g = f.game();
  f.Put(SaveListFile, fuzz::Bytes(data, size));
  ReadSaveList(g);
  std::string written = EncodeSaveList(g);
  // The list the game writes always reads back whole: it stays far below
  // the reader's limit, and every slot's line is well formed.
  fuzz::Require(written.size() < base::TextFileMaxBytes);
  ParsedSaveList back = ParseSaveList(written);
  // What was read holds no quote or line break and is within its bound, so
  // it comes back unchanged.
  for (int slot = 1; slot <= SaveSlotCount; ++slot)
    fuzz::Require(back[static_cast<size_t>(slot - 1)] == g.Session.SaveSlotList[static_cast<size_t>(slot)]);
  return 0;
}
