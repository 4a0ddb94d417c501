#pragma once
// The monster effects of either side and the effects of monsters turned face
// up. Each has one entry through which every caller goes; the entry looks up
// the effect code in its table and runs the branch of the side, and a code
// without a branch for that side does nothing. The per-code branches live in
// files of their own, one per code range, each adding its rows to the tables.

#include <cstdint>
#include <span>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// ---- Monster effects ----

// What a monster effect branch is handed. `acting` is as a rule the slot (1
// to 5) of the acting monster in its side's zone; for the effects run after
// a monster has left the field, that monster's card number. `partner` is the
// other side's slot the effect targets or fought, the acting slot again for
// abilities, otherwise 0.
struct MonsterEffectCall {
  int16_t side = 0;
  int16_t code = 0;
  int16_t acting = 0;
  int16_t partner = 0;
};
using MonsterEffectBranch = void (*)(Game& g, const MonsterEffectCall& call);
// One code of the monster effects: the player's branch and the opponent's
// (the opponent's fixed decisions); null where that side does nothing.
struct MonsterEffectRow {
  int16_t code = 0;
  MonsterEffectBranch player = nullptr;
  MonsterEffectBranch opponent = nullptr;
};

// The entry of every monster effect: side 1 is resolved here, side 2 by
// OpponentMonsterEffect. The generator is reseeded from the clock and the
// effect source is marked as a monster before any branch runs.
void ResolveMonsterEffect(Game& g, int16_t side, int16_t effectCode, int16_t first, int16_t second);
// A left click on the player's hand card shown, for a monster whose effect
// is used from the hand (669: discarded in a main phase to search the deck):
// asks and carries it out. False for a card without such an effect.
bool UseHandCardEffect(Game& g, int16_t card);
// The opponent's side of the entry.
void OpponentMonsterEffect(Game& g, int16_t side, int16_t effectCode, int16_t first, int16_t second);
// The row of a code in a table sorted by code, null when it has none.
const MonsterEffectRow* FindMonsterEffect(std::span<const MonsterEffectRow> table, int16_t code);
// The same entry over another table (tests hand in rows of their own).
void ResolveMonsterEffectIn(Game& g, std::span<const MonsterEffectRow> table, int16_t side, int16_t effectCode,
                            int16_t first, int16_t second);

// ---- Reverse effects ----

// What a reverse effect branch is handed: the side controlling the turned
// monster, the other side, the turned card with the values read from its
// card record once at the start, the code, and the slots involved.
struct ReverseEffectCall {
  int16_t side = 0;
  int16_t other = 0;
  int16_t card = 0;  // the flipped card's number
  int16_t code = 0;
  int16_t causingSlot = 0;  // the other side's attacking slot, 0 when no attack turned it
  int16_t flippedSlot = 0;  // the side's slot the monster lies (or lay) in
  std::string name;
  int16_t p1 = 0;
  int16_t p2 = 0;
  std::string text;
};
using ReverseEffectBranch = void (*)(Game& g, const ReverseEffectCall& call);
struct ReverseEffectRow {
  int16_t code = 0;
  ReverseEffectBranch player = nullptr;
  ReverseEffectBranch opponent = nullptr;
};

// The entry of every reverse effect. `cardOrSlot` is the turned card's
// number (6 or more) or the side's slot (1 to 5) holding it. The other side
// may negate with a hand card, then answer with its effect-346 traps; the
// three early effects (400, 518, 884) run before a face-up effect-346 card
// stops every other reverse effect.
void ResolveReverseEffect(Game& g, int16_t side, int16_t cardOrSlot, int16_t effectCode, int16_t causingSlot,
                          int16_t flippedSlot);
// The row of a code in a table sorted by code, null when it has none.
const ReverseEffectRow* FindReverseEffect(std::span<const ReverseEffectRow> table, int16_t code);
// The same entry over another table (tests hand in rows of their own).
void ResolveReverseEffectIn(Game& g, std::span<const ReverseEffectRow> table, int16_t side, int16_t cardOrSlot,
                            int16_t effectCode, int16_t causingSlot, int16_t flippedSlot);

// The game's tables, sorted by code; the range files fill them.
std::span<const MonsterEffectRow> MonsterEffectTable();
std::span<const ReverseEffectRow> ReverseEffectTable();

// ---- The range files' rows (each in code order) ----

std::span<const MonsterEffectRow> MonsterEffects11To235();
std::span<const MonsterEffectRow> MonsterEffects240To404();
std::span<const MonsterEffectRow> MonsterEffects412To450();
std::span<const MonsterEffectRow> MonsterEffects454To506();
std::span<const MonsterEffectRow> MonsterEffects507To559();
std::span<const MonsterEffectRow> MonsterEffects568To584();
std::span<const MonsterEffectRow> MonsterEffects618To654();
std::span<const MonsterEffectRow> MonsterEffects668To683();
std::span<const MonsterEffectRow> MonsterEffects706To753();
std::span<const MonsterEffectRow> MonsterEffects773To846();
std::span<const MonsterEffectRow> MonsterEffects865To928();
std::span<const ReverseEffectRow> ReverseEffects33To252();
std::span<const ReverseEffectRow> ReverseEffects278To919();

}  // namespace morvask::duel
