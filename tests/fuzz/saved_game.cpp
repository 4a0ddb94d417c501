// The saved game: any bytes are either refused or give a career that, after
// the clean-up a load runs, saves and loads back exactly as it was.
#include "cards/card_library.h"
#include "collection/save_game.h"
#include "fuzz_game.h"

namespace {

int16_t Word(std::string_view bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

// The length a file's header promises, worked out here from the layout
// alone: every accepted file must be exactly that long, of a revision of 1
// or more, so that no word is read from another field's place.
bool ExactlyAsLongAsItsHeaderSays(std::string_view bytes) {
  if (bytes.size() < 52) return false;
  const int16_t cards = Word(bytes, 40), deck = Word(bytes, 42), extra = Word(bytes, 44), characters = Word(bytes, 46),
                revision = Word(bytes, 48);
  if (revision < 1) return false;
  int flags = 1;
  for (int from : {3, 6, 8, 9, 10, 12, 14, 17})
    if (revision >= from) flags += from == 3 || from == 6 || from == 17 ? 3 : from == 9 || from == 10 ? 1 : 2;
  std::string stamp(bytes.substr(0, 40));
  stamp.erase(0, stamp.find_first_not_of(" \t"));
  const bool story = stamp.rfind("20", 0) == 0;
  const size_t expected = 92 + 16 + 4 * cards + 3 * (42 + 2 * deck + 2 * extra) + 6 * characters + 2 * flags + 100 +
                          (story ? 104 : 0);
  return bytes.size() == expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  using namespace morvask::collection;
  fuzz::FuzzGame& f = fuzz::Shared();
  static const bool built = (cards::BuildCardLibrary(f.game()), true);
  (void)built;
  std::string_view bytes = fuzz::Bytes(data, size);
  std::optional<DecodedSave> decoded = DecodeSaveGame(bytes, CampaignState{});
  if (!decoded) return 0;
  fuzz::Require(bytes.size() <= SaveFileSize);
  fuzz::Require(ExactlyAsLongAsItsHeaderSays(bytes));
  ValidateUnlockFlags(decoded->state);
  CapOwnedCards(f.game().CardLibrary, decoded->state);

  std::string saved = EncodeSaveGame(decoded->state);
  fuzz::Require(saved.size() == SaveFileSize);
  std::optional<DecodedSave> again = DecodeSaveGame(saved, CampaignState{});
  fuzz::Require(again.has_value());
  fuzz::Require(EncodeSaveGame(again->state) == saved);
  return 0;
}
