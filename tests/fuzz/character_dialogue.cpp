// The character dialogue and deck resources: any text in place of a
// character's dialogue and deck either loads with every value in range or
// is refused.
#include "campaign/character_data.h"
#include "campaign/cast.h"
#include "cards/card_record.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  using namespace morvask::campaign;
  fuzz::FuzzGame& f = fuzz::Shared();
  Game& g = f.game();
  std::string text(fuzz::Bytes(data, size));
  if (std::optional<std::array<int16_t, 41>> deck = ParseOpponentDeck(text))
    for (int position = 1; position <= 40; ++position)
      fuzz::Require((*deck)[position] >= 1 && (*deck)[position] <= cards::CardCount);

  // The same text as character 1's dialogue and as each of its decks.
  g.ResourceFixtures.clear();
  g.ResourceFixtures[DialogueResourceId(1)] = text;
  for (int k = 1; k <= 3; ++k) g.ResourceFixtures[DeckResourceId(1, k)] = text;
  for (int16_t wins : {0, 7, 20}) {
    std::optional<LoadedCharacter> loaded = ReadCharacterData(g, CharacterCodeWord(1), wins);
    if (!loaded) continue;
    fuzz::Require(loaded->OpponentCharacter >= 1 && loaded->OpponentCharacter <= CastSize);
    for (int i = 1; i <= 5; ++i)
      fuzz::Require(loaded->Dialogue.TradeWants[i] >= 0 && loaded->Dialogue.TradeWants[i] <= cards::CardCount);
  }
  return 0;
}
