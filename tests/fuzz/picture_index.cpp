// The picture index files: any bytes read as CARDPIC.DAT or CHARPIC.DAT give
// a header (or none) and exactly one entry per card or character.
#include "campaign/settings.h"
#include "cards/card_record.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  struct File {
    const char* name;
    int count;
  } files[] = {{campaign::CardIndexFileName, cards::CardCount}, {campaign::CharacterIndexFileName, 64}};
  for (const File& file : files) {
    f.Put(file.name, fuzz::Bytes(data, size));
    campaign::ReadIndexHeader(f.game(), file.name);
    campaign::IndexFileInitialized(f.game(), file.name);
    std::vector<int32_t> entries = campaign::ReadIndexEntries(f.game(), file.name, file.count);
    fuzz::Require(entries.size() == static_cast<size_t>(file.count));
  }
  return 0;
}
