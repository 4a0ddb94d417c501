/*
 * Lets a script set up a duel board, run duel routines on it and test what came out.
 * RegisterDuelCommands gives the runner a handler for each command word; the handlers parse their
 * words, write straight into the runner's Game or call a routine through a table of names, and
 * report a bad word or a wrong board through Fail. Set-up and checks share the same name tables
 * for zone words and duel values, so a word that can be set can also be read back. The result of
 * the last call is kept in one shared integer that the check command reads.
 */
#include "core/duel_commands.h"

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <type_traits>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/duel_end.h"
#include "core/duel_setup.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "forms/windows.h"
#include "script/runner.h"

namespace morvask::core {

namespace {

using script::Args;
using script::Runner;

int Int(const std::string& text) { return Runner::ParseInt(text); }
// Keeps the low 16 bits, so 40000 is stored as -25536. Checks such as the one on life points
// compare with the unnarrowed Int, so life set to 40000 does not match an expected 40000.
int16_t I16(const std::string& text) { return static_cast<int16_t>(Int(text)); }

int16_t SideArg(Runner& r, const std::string& text) {
  // The range is tested on the full int before narrowing, so 65537 is refused rather than becoming
  // side 1. Callers index arrays with the result, and so count on Fail not returning.
  const int side = Int(text);
  if (side != 1 && side != 2) r.Fail("a side is 1 (the player) or 2 (the opponent), got " + text);
  return static_cast<int16_t>(side);
}

int16_t SlotArg(Runner& r, const std::string& text) {
  const int slot = Int(text);
  if (slot < 1 || slot > 5) r.Fail("a zone slot is 1 to 5, got " + text);
  return static_cast<int16_t>(slot);
}

void Need(Runner& r, const Args& a, size_t n) {
  // n counts the command word itself, so Need(r, a, 4) asks for three arguments and the message
  // says 3. Handlers call it before they touch a[n - 1]; a[0] has to exist already.
  if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

// "Field=Value" words.
bool SplitField(const std::string& word, std::string& field, std::string& value) {
  // The first equals sign splits the word, so Name=A=B gives the field Name and the value A=B. The
  // value may be empty. Without an equals sign both outputs stay as they were.
  const size_t eq = word.find('=');
  if (eq == std::string::npos) return false;
  field = word.substr(0, eq);
  value = word.substr(eq + 1);
  return true;
}

// ---- Card records ----
void SetCardField(Runner& r, cards::CardRecord& c, const std::string& field, const std::string& value) {
  // Both tables are built on the first call and kept. They hold pointers to members, so they serve
  // whichever record is passed in; a further numeric or text field needs only its row here.
  static const std::map<std::string, int16_t cards::CardRecord::*> numbers = {
      {"Kind", &cards::CardRecord::Kind},
      {"SubKind", &cards::CardRecord::SubKind},
      {"MainType", &cards::CardRecord::MainType},
      {"SubType", &cards::CardRecord::SubType},
      {"Level", &cards::CardRecord::Level},
      {"Attack", &cards::CardRecord::Attack},
      {"Defense", &cards::CardRecord::Defense},
      {"EffectCode", &cards::CardRecord::EffectCode},
      {"EffectParam1", &cards::CardRecord::EffectParam1},
      {"EffectParam2", &cards::CardRecord::EffectParam2},
      {"EffectParam3", &cards::CardRecord::EffectParam3},
      {"EffectParam4", &cards::CardRecord::EffectParam4},
      {"FusionResult1", &cards::CardRecord::FusionResult1},
      {"FusionResult2", &cards::CardRecord::FusionResult2},
      {"FusionPartner1", &cards::CardRecord::FusionPartner1},
      {"FusionPartner2", &cards::CardRecord::FusionPartner2},
      {"NameAlias", &cards::CardRecord::NameAlias},
      {"Rarity", &cards::CardRecord::Rarity},
      {"SetNumber", &cards::CardRecord::SetNumber},
      {"Origin", &cards::CardRecord::Origin},
      {"MaterialCount", &cards::CardRecord::MaterialCount},
      {"Material1", &cards::CardRecord::Material1},
      {"Material2", &cards::CardRecord::Material2},
      {"Material3", &cards::CardRecord::Material3},
  };
  static const std::map<std::string, std::string cards::CardRecord::*> texts = {
      {"Name", &cards::CardRecord::Name},
      {"EffectTextParam", &cards::CardRecord::EffectTextParam},
      {"AttackName", &cards::CardRecord::AttackName},
      {"AbilityName", &cards::CardRecord::AbilityName},
      {"PictureFile", &cards::CardRecord::PictureFile},
      {"SmallPictureFile", &cards::CardRecord::SmallPictureFile},
      {"Password", &cards::CardRecord::Password},
  };
  if (auto it = numbers.find(field); it != numbers.end()) {
    c.*(it->second) = I16(value);
  } else if (auto jt = texts.find(field); jt != texts.end()) {
    c.*(jt->second) = value;
  } else {
    r.Fail("a card has no field " + field);
  }
}

// ---- Zone words ----
// A zone word by name: how to read and write it. The card, its face and its
// effect code are ZoneWords, the other words plain numbers; both read and
// write the same way through these.
template <class Slot>
struct SlotWord {
  int16_t (*read)(const Slot&);
  void (*write)(Slot&, int16_t);
};

// Declared for type deduction only and not defined: decltype in WordOf asks which slot type a
// member pointer belongs to, without a call taking place.
template <class Slot, class Word>
Slot SlotOfWord(Word Slot::*);

// The member pointer is a template argument, not a captured value. That leaves both lambdas
// without captures, which is what lets them convert to the plain function pointers of SlotWord.
template <auto Member>
auto WordOf() {
  using Slot = decltype(SlotOfWord(Member));
  return SlotWord<Slot>{[](const Slot& s) -> int16_t { return s.*Member; },
                        [](Slot& s, int16_t value) { s.*Member = value; }};
}

// CardNumber has no row. The monster command takes the card as an argument of its own, and
// changing the number alone would leave the slot with the values filled from another card.
std::map<std::string, SlotWord<MonsterSlot>>& MonsterWords() {
  static std::map<std::string, SlotWord<MonsterSlot>> words = {
      {"Kind", WordOf<&MonsterSlot::Kind>()},
      {"SubKind", WordOf<&MonsterSlot::SubKind>()},
      {"Level", WordOf<&MonsterSlot::Level>()},
      {"LevelCounter", WordOf<&MonsterSlot::LevelCounter>()},
      {"MainType", WordOf<&MonsterSlot::MainType>()},
      {"SubType", WordOf<&MonsterSlot::SubType>()},
      {"Owner", WordOf<&MonsterSlot::Owner>()},
      {"Position", WordOf<&MonsterSlot::Position>()},
      {"AttackLock", WordOf<&MonsterSlot::AttackLock>()},
      {"ActedThisTurn", WordOf<&MonsterSlot::ActedThisTurn>()},
      {"TurnMark", WordOf<&MonsterSlot::TurnMark>()},
      {"BaseAttack", WordOf<&MonsterSlot::BaseAttack>()},
      {"BaseDefense", WordOf<&MonsterSlot::BaseDefense>()},
      {"Attack", WordOf<&MonsterSlot::Attack>()},
      {"Defense", WordOf<&MonsterSlot::Defense>()},
      {"EffectCode", WordOf<&MonsterSlot::EffectCode>()},
      {"EffectParam1", WordOf<&MonsterSlot::EffectParam1>()},
      {"EffectParam2", WordOf<&MonsterSlot::EffectParam2>()},
      {"EffectParam3", WordOf<&MonsterSlot::EffectParam3>()},
      {"EffectParam4", WordOf<&MonsterSlot::EffectParam4>()},
      {"FaceDown", WordOf<&MonsterSlot::FaceDown>()},
      {"TurnAttackModifier", WordOf<&MonsterSlot::TurnAttackModifier>()},
      {"TurnDefenseModifier", WordOf<&MonsterSlot::TurnDefenseModifier>()},
      {"BattleAttackModifier", WordOf<&MonsterSlot::BattleAttackModifier>()},
      {"BattleDefenseModifier", WordOf<&MonsterSlot::BattleDefenseModifier>()},
      {"TurnsInPlay", WordOf<&MonsterSlot::TurnsInPlay>()},
      {"LockedBySlot", WordOf<&MonsterSlot::LockedBySlot>()},
      {"CopiedCard", WordOf<&MonsterSlot::CopiedCard>()},
      {"CopiedLevel", WordOf<&MonsterSlot::CopiedLevel>()},
      {"EnteredThisTurn", WordOf<&MonsterSlot::EnteredThisTurn>()},
      {"DestroyAtTurnEnd", WordOf<&MonsterSlot::DestroyAtTurnEnd>()},
      {"MagicCounters", WordOf<&MonsterSlot::MagicCounters>()},
      {"MagicCounterLimit", WordOf<&MonsterSlot::MagicCounterLimit>()},
      {"DirectAttackThisTurn", WordOf<&MonsterSlot::DirectAttackThisTurn>()},
      {"SummonKind", WordOf<&MonsterSlot::SummonKind>()},
      {"CannotAttack", WordOf<&MonsterSlot::CannotAttack>()},
      {"PiercingMark", WordOf<&MonsterSlot::PiercingMark>()},
  };
  return words;
}

std::map<std::string, SlotWord<MagicTrapSlot>>& MagicTrapWords() {
  static std::map<std::string, SlotWord<MagicTrapSlot>> words = {
      {"AttachedTo", WordOf<&MagicTrapSlot::AttachedTo>()},     {"FaceDown", WordOf<&MagicTrapSlot::FaceDown>()},
      {"Placed", WordOf<&MagicTrapSlot::Placed>()},             {"TurnsInPlay", WordOf<&MagicTrapSlot::TurnsInPlay>()},
      {"EffectCode", WordOf<&MagicTrapSlot::EffectCode>()},     {"EffectParam1", WordOf<&MagicTrapSlot::EffectParam1>()},
      {"EffectParam2", WordOf<&MagicTrapSlot::EffectParam2>()}, {"EffectParam3", WordOf<&MagicTrapSlot::EffectParam3>()},
      {"EffectParam4", WordOf<&MagicTrapSlot::EffectParam4>()}, {"Owner", WordOf<&MagicTrapSlot::Owner>()},
      {"Guard", WordOf<&MagicTrapSlot::Guard>()},               {"Spare", WordOf<&MagicTrapSlot::Spare>()},
  };
  return words;
}

template <class Slot>
const SlotWord<Slot>& FindSlotWord(Runner& r, std::map<std::string, SlotWord<Slot>>& words, const std::string& field) {
  // The end iterator must not be dereferenced, so this lookup depends on Fail leaving the
  // function. The reference returned points into one of the static tables and stays valid after
  // the call.
  auto it = words.find(field);
  if (it == words.end()) r.Fail("a zone slot has no word " + field);
  return it->second;
}

// The words after a zone command's card (a[4] on): up or down, a monster's
// attack or defence, and Word=Value for the slot's words; any other word
// fails the script as an unknown word of the command.
template <class Slot>
void SetSlotWords(Runner& r, const Args& a, Slot& slot, std::map<std::string, SlotWord<Slot>>& words) {
  // Words are applied from left to right and the last one wins: down followed by FaceDown=0 leaves
  // the card face up. The loop starts at 4 because command, side, slot and card come first.
  for (size_t i = 4; i < a.size(); ++i) {
    std::string field, value;
    // Compiled for monsters only. On a magic line the words attack and defence fall through to the
    // unknown-word failure, and the template builds for that slot type without needing a Position
    // member.
    if constexpr (std::is_same_v<Slot, MonsterSlot>) {
      if (a[i] == "attack") {
        slot.Position = 0;
        continue;
      }
      if (a[i] == "defence" || a[i] == "defense") {
        slot.Position = 1;
        continue;
      }
    }
    if (a[i] == "up") slot.FaceDown = 0;
    else if (a[i] == "down") slot.FaceDown = 1;
    else if (SplitField(a[i], field, value)) FindSlotWord(r, words, field).write(slot, I16(value));
    else r.Fail("unknown " + a[0] + " word " + a[i]);
  }
}

// ---- Duel values by name (for "value" and "check value") ----
int16_t& DuelValue(Runner& r, const std::string& name, int side) {
  // Hands back a reference, so the value command assigns through it and check value reads through
  // it with one list of names. Nothing else is updated: setting HandCount to 3 moves no card into
  // the hand.
  Game& g = r.game();
  DuelState& d = g.Duel;
  // Refuses a missing side by name. A script line without one arrives here with side 0, which
  // would otherwise pick entry 0, an entry that belongs to neither side.
  auto perSide = [&](PerSide<int16_t>& v) -> int16_t& {
    if (side != 1 && side != 2) r.Fail(name + " needs a side (1 or 2)");
    return v[static_cast<size_t>(side)];
  };
  if (name == "LifePoints") return perSide(d.LifePoints);
  if (name == "TurnCount") return perSide(d.TurnCount);
  if (name == "NormalSummonDone") return perSide(d.NormalSummonDone);
  if (name == "SkipDrawCount") return perSide(d.SkipDrawCount);
  if (name == "SkipBattleCount") return perSide(d.SkipBattleCount);
  if (name == "HighestDestroyedLevel") return perSide(d.HighestDestroyedLevel);
  if (name == "HandCount") return perSide(d.HandCount);
  if (name == "DeckCount") return perSide(d.DeckCount);
  if (name == "CemeteryCount") return perSide(d.CemeteryCount);
  if (name == "CountdownCode") return d.CountdownEffect.at(side).Code;
  if (name == "CountdownTurnsLeft") return d.CountdownEffect.at(side).TurnsLeft;
  if (name == "BattleRevivalPending") return d.BattleRevival.at(side).Pending;
  if (name == "BattleRevivalCard") return d.BattleRevival.at(side).Card;
  if (name == "EffectRevivalPending") return d.EffectRevival.at(side).Pending;
  if (name == "EffectRevivalCard") return d.EffectRevival.at(side).Card;
  if (name == "FaceUpRevivalPending") return d.FaceUpRevival.at(side).Pending;
  if (name == "FaceUpRevivalCard") return d.FaceUpRevival.at(side).Card;
  if (name == "HandDiscardScheduled") return d.HandDiscardEffect.at(side).Scheduled;
  if (name == "HandDiscardSourceCard") return d.HandDiscardEffect.at(side).SourceCard;
  // From here on down there is one value for the whole duel, and a side given on the script line
  // is ignored.
  if (name == "DrawDiscardThreshold") return d.DrawDiscardEffect.Threshold;
  if (name == "DrawDiscardTurnsLeft") return d.DrawDiscardEffect.TurnsLeft;
  if (name == "PlayerPhase") return d.PlayerPhase;
  if (name == "OpponentPhase") return d.OpponentPhase;
  if (name == "WhoseTurn") return d.WhoseTurn;
  if (name == "ActingSide") return d.ActingSide;
  if (name == "StartingPlayer") return d.StartingPlayer;
  if (name == "BattleSide") return d.BattleSide;
  if (name == "ForcedAttackPending") return d.ForcedAttackPending;
  if (name == "DuelResult") return d.DuelResult;
  if (name == "DuelStarted") return d.DuelStarted;
  if (name == "DiscardsRemaining") return d.DiscardsRemaining;
  if (name == "CemeteryViewMode") return d.CemeteryViewMode;
  if (name == "FoundSlot") return d.FoundSlot;
  if (name == "NegatedFlag") return d.NegatedFlag;
  if (name == "DisplayCard") return d.DisplayCard;
  if (name == "PairCount865") return d.DuelScratch[3];
  if (name == "PairCount866") return d.DuelScratch[5];
  if (name == "SelectedHandIndex") return g.Targeting.SelectedHandIndex;
  if (name == "ChoosingAttackTarget") return g.Targeting.ChoosingAttackTarget;
  if (name == "PendingEffect") return g.Targeting.PendingEffect;
  if (name == "PendingFromHand") return g.Targeting.PendingFromHand;
  if (name == "EffectChoice") return g.Targeting.EffectChoice;
  if (name == "PendingMagicTrapSlot") return g.Targeting.PendingMagicTrapSlot;
  if (name == "SacrificeAttackTotal") return g.Targeting.SacrificeAttackTotal;
  if (name == "SacrificeDefenseTotal") return g.Targeting.SacrificeDefenseTotal;
  if (name == "DoubleRewardMark") return g.Battle.DoubleRewardMark;
  if (name == "DebugMode") return g.Session.DebugMode;
  r.Fail("no duel value named " + name);
}

// ---- Piles ----
template <size_t N>
void SetPile(Runner& r, std::array<int16_t, N>& list, int16_t& count, const Args& a, size_t first) {
  // Entry 0 of a pile is unused, so an array of 41 entries holds 40 cards. The test comes before
  // anything is cleared, so a list that is too long leaves the pile as it was. first must not
  // exceed a.size(), or the unsigned difference wraps to a huge number.
  if (a.size() - first > N - 1) r.Fail("a pile holds at most " + std::to_string(N - 1) + " cards");
  // The whole array is cleared, not just the counted part: check entries reads past the count and
  // would otherwise find cards of the earlier pile there.
  list.fill(0);
  count = 0;
  for (size_t i = first; i < a.size(); ++i) list[++count] = I16(a[i]);
}

template <size_t N>
std::string PileText(const std::array<int16_t, N>& list, int16_t count) {
  std::string text;
  // The second bound keeps the loop inside the array when the value command has set the count to
  // more than the pile can hold.
  for (int i = 1; i <= count && i < static_cast<int>(N); ++i) text += (i > 1 ? " " : "") + std::to_string(list[i]);
  return text;
}

// How many copies of a card lie in every pile and zone of both sides.
int CopiesInPlayAndPiles(Game& g, int16_t card) {
  const DuelState& d = g.Duel;
  // Each comparison below adds 1 or 0. Piles are searched only up to their counts, so old entries
  // behind them do not matter. Zone slots are looked at even when empty, so asking for card 0 on
  // an empty board gives 21: ten monster slots, ten magic slots and the field.
  int n = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= d.HandCount[side]; ++i) n += d.Hand[side][i] == card;
    for (int i = 1; i <= d.DeckCount[side]; ++i) n += d.Deck[side][i] == card;
    for (int i = 1; i <= d.CemeteryCount[side]; ++i) n += d.Cemetery[side][i] == card;
    for (int s = 1; s <= 5; ++s) n += Mon(g, side, s).CardNumber == card;
    for (int s = 1; s <= 5; ++s) n += MagicTrap(g, side, s).CardNumber == card;
  }
  n += d.FieldCardSlot.CardNumber == card;
  return n;
}

void PrintBoard(Runner& r) {
  Game& g = r.game();
  const DuelState& d = g.Duel;
  std::ostringstream head;
  // DuelResult can be back at 0 after the duel has ended, so the DuelEnded mark is printed beside
  // it.
  head << "board result " << d.DuelResult << (d.DuelEnded ? " (ended)" : "") << " turn " << d.WhoseTurn
       << " phases " << d.PlayerPhase << "/" << d.OpponentPhase << " field " << d.FieldCardSlot.CardNumber
       << " owner " << d.FieldCardSlot.Owner;
  r.Print(head.str());
  for (int side = 1; side <= 2; ++side) {
    std::ostringstream s;
    s << "side " << side << " life " << d.LifePoints[side] << " turns " << d.TurnCount[side] << " summoned "
      << d.NormalSummonDone[side];
    r.Print(s.str());
    r.Print("  hand " + PileText(d.Hand[side], d.HandCount[side]));
    r.Print("  deck " + PileText(d.Deck[side], d.DeckCount[side]));
    r.Print("  cemetery " + PileText(d.Cemetery[side], d.CemeteryCount[side]));
    for (int slot = 1; slot <= 5; ++slot) {
      const MonsterSlot& m = Mon(g, side, slot);
      if (m.CardNumber == 0) continue;
      std::ostringstream line;
      line << "  monster " << slot << " " << m.CardNumber << (m.Position == 0 ? " attack" : " defence")
           << (m.FaceDown == 0 ? " up" : " down") << " " << m.Attack << "/" << m.Defense << " owner " << m.Owner;
      r.Print(line.str());
    }
    for (int slot = 1; slot <= 5; ++slot) {
      const MagicTrapSlot& t = MagicTrap(g, side, slot);
      if (t.CardNumber == 0) continue;
      std::ostringstream line;
      line << "  magic " << slot << " " << t.CardNumber << (t.FaceDown == 0 ? " up" : " down") << " attached "
           << t.AttachedTo << " turns " << t.TurnsInPlay;
      r.Print(line.str());
    }
  }
}

// ---- The whole board ("check board") ----
// The indented lines below "check board" list the board the way the set-up
// commands write it. Every zone slot of both sides and the field card that
// is not listed must be empty; the piles and life points are checked when
// listed. All the differences are reported together.
void CheckBoard(Runner& r) {
  // Two kinds of trouble are kept apart: a malformed line fails at once, while a wrong value only
  // joins the list of differences, so one run shows how far the board is off.
  Game& g = r.game();
  const DuelState& d = g.Duel;
  std::vector<std::string> differences;
  auto differ = [&](const std::string& what, const std::string& found, const std::string& expected) {
    if (found != expected) differences.push_back(what + " is " + found + ", expected " + expected);
  };
  // Spells 0 as empty for the found and the expected card alike, so a line such as monster 1 2 0
  // states an empty slot outright.
  auto cardText = [](int16_t card) { return card == 0 ? std::string("empty") : std::to_string(card); };
  // Indexed by side 1 to 2 and slot 1 to 5, which is why the arrays have one row and one column
  // more. SideArg and SlotArg have checked both numbers before a mark is set.
  bool listedMonster[3][6] = {}, listedMagic[3][6] = {}, listedField = false;
  // Parses each word and writes it again, because PileText prints plain numbers and the two texts
  // must be equal character for character.
  auto rest = [](const Args& a, size_t first) {
    std::string text;
    for (size_t i = first; i < a.size(); ++i) text += (i > first ? " " : "") + std::to_string(Int(a[i]));
    return text;
  };
  for (const Args& a : r.TakeIndentedLines()) {
    const std::string& what = a[0];
    if (what == "monster" || what == "magic") {
      Need(r, a, 4);
      const int16_t side = SideArg(r, a[1]);
      const int16_t slot = SlotArg(r, a[2]);
      const bool monster = what == "monster";
      const std::string label = "side " + a[1] + " " + what + " slot " + a[2];
      (monster ? listedMonster : listedMagic)[side][slot] = true;
      const int16_t found = monster ? Mon(g, side, slot).CardNumber : MagicTrap(g, side, slot).CardNumber;
      differ(label, cardText(found), cardText(I16(a[3])));
      // With another card in the slot, the words on the line describe a card that is not there;
      // comparing them would only add noise to the difference already noted.
      if (found != I16(a[3])) continue;
      const int16_t faceDown = monster ? Mon(g, side, slot).FaceDown : MagicTrap(g, side, slot).FaceDown;
      for (size_t i = 4; i < a.size(); ++i) {
        std::string field, value;
        if (monster && (a[i] == "attack" || a[i] == "defence" || a[i] == "defense")) {
          differ(label + " position", Mon(g, side, slot).Position == 0 ? "attack" : "defence",
                 a[i] == "attack" ? "attack" : "defence");
        } else if (a[i] == "up" || a[i] == "down") {
          differ(label + " face", faceDown == 0 ? "up" : "down", a[i]);
        } else if (SplitField(a[i], field, value)) {
          const int16_t word = monster ? FindSlotWord(r, MonsterWords(), field).read(Mon(g, side, slot))
                                       : FindSlotWord(r, MagicTrapWords(), field).read(MagicTrap(g, side, slot));
          differ(label + " " + field, std::to_string(word), std::to_string(Int(value)));
        } else {
          r.Fail("unknown " + what + " word " + a[i]);
        }
      }
    } else if (what == "field") {
      Need(r, a, 2);
      listedField = true;
      differ("the field card", cardText(d.FieldCardSlot.CardNumber), cardText(I16(a[1])));
      if (a.size() > 2) differ("the field card's owner", std::to_string(d.FieldCardSlot.Owner), std::to_string(Int(a[2])));
    } else if (what == "hand" || what == "deck" || what == "cemetery") {
      Need(r, a, 2);
      const int16_t side = SideArg(r, a[1]);
      const std::string found = what == "hand"   ? PileText(d.Hand[side], d.HandCount[side])
                                : what == "deck" ? PileText(d.Deck[side], d.DeckCount[side])
                                                 : PileText(d.Cemetery[side], d.CemeteryCount[side]);
      // The brackets make an empty pile visible: an empty hand that should hold card 12 reads []
      // against [12].
      differ(what + " of side " + a[1], "[" + found + "]", "[" + rest(a, 2) + "]");
    } else if (what == "life") {
      Need(r, a, 3);
      const int16_t side = SideArg(r, a[1]);
      differ("life points of side " + a[1], std::to_string(d.LifePoints[side]), std::to_string(Int(a[2])));
    } else {
      r.Fail("check board lists monster, magic, field, hand, deck, cemetery or life, got " + what);
    }
  }
  // Runs after the listed lines are read, since only then is it known which slots went unlisted. A
  // card left in one of them gives a line such as: side 2 magic slot 3 is 57, expected empty.
  for (int16_t side = 1; side <= 2; ++side)
    for (int16_t slot = 1; slot <= ZoneSlots; ++slot) {
      const std::string where = "side " + std::to_string(side) + " ";
      if (!listedMonster[side][slot])
        differ(where + "monster slot " + std::to_string(slot), cardText(Mon(g, side, slot).CardNumber), "empty");
      if (!listedMagic[side][slot])
        differ(where + "magic slot " + std::to_string(slot), cardText(MagicTrap(g, side, slot).CardNumber), "empty");
    }
  if (!listedField) differ("the field card", cardText(d.FieldCardSlot.CardNumber), "empty");
  if (differences.empty()) return;
  std::string message = "the board differs:";
  for (const std::string& line : differences) message += "\n  " + line;
  r.Fail(message);
}

// ---- Routines the "call" command runs ----
using Routine = std::function<int(Game&, const std::vector<int16_t>&)>;

// Each row pairs the exact number of arguments with a wrapper that turns the routine's answer into
// an int: 0 for a routine without one, the number itself where there is one, and -1 or 0 for true
// or false. The wrappers index their arguments unchecked, so the count in a row must cover the
// highest index its wrapper uses; the call command compares the count before running it.
const std::map<std::string, std::pair<size_t, Routine>>& Routines() {
  using V = std::vector<int16_t>;
  static const std::map<std::string, std::pair<size_t, Routine>> table = {
      {"NewDuel", {0, [](Game& g, const V&) { NewDuel(g); return 0; }}},
      {"CopyDuelDecks", {0, [](Game& g, const V&) { CopyDuelDecks(g); return 0; }}},
      {"RunDuelStart", {0, [](Game& g, const V&) { RunDuelStart(g); return 0; }}},
      {"BeginTurn", {1, [](Game& g, const V& v) { BeginTurn(g, v[0]); return 0; }}},
      {"AdvancePhase", {0, [](Game& g, const V&) { AdvancePhase(g); return 0; }}},
      {"StartPlayerDrawPhase", {0, [](Game& g, const V&) { StartPlayerDrawPhase(g); return 0; }}},
      {"StartOpponentDrawPhase", {0, [](Game& g, const V&) { StartOpponentDrawPhase(g); return 0; }}},
      {"ShowPhase", {0, [](Game& g, const V&) { ShowPhase(g); return 0; }}},
      {"ShowPlayLimitMessage", {1, [](Game& g, const V& v) { ShowPlayLimitMessage(g, v[0]); return 0; }}},
      {"CompactHand", {1, [](Game& g, const V& v) { CompactHand(g, v[0]); return 0; }}},
      {"CompactDeck", {1, [](Game& g, const V& v) { CompactDeck(g, v[0]); return 0; }}},
      {"CompactCemetery", {1, [](Game& g, const V& v) { CompactCemetery(g, v[0]); return 0; }}},
      {"RemoveFromHand", {3, [](Game& g, const V& v) { RemoveFromHand(g, v[0], v[1], v[2]); return 0; }}},
      {"RemoveHandCard", {2, [](Game& g, const V& v) { RemoveHandCard(g, v[0], v[1]); return 0; }}},
      {"DiscardFromHand", {2, [](Game& g, const V& v) { DiscardFromHand(g, v[0], v[1]); return 0; }}},
      {"RemoveFromDeck", {3, [](Game& g, const V& v) { RemoveFromDeck(g, v[0], v[1], v[2]); return 0; }}},
      {"RemoveFromCemetery", {2, [](Game& g, const V& v) { RemoveFromCemetery(g, v[0], v[1]); return 0; }}},
      {"MakeRoomAtDeckTop", {1, [](Game& g, const V& v) { return MakeRoomAtDeckTop(g, v[0]) ? -1 : 0; }}},
      {"ReturnCemeteryToDeck", {1, [](Game& g, const V& v) { ReturnCemeteryToDeck(g, v[0]); return 0; }}},
      {"ShuffleDeck", {1, [](Game& g, const V& v) { ShuffleDeck(g, v[0]); return 0; }}},
      {"DrawCards", {2, [](Game& g, const V& v) { DrawCards(g, v[0], v[1]); return 0; }}},
      {"MillDeck", {2, [](Game& g, const V& v) { MillDeck(g, v[0], v[1]); return 0; }}},
      {"AddCardToHand", {2, [](Game& g, const V& v) { AddCardToHand(g, v[0], v[1]); return 0; }}},
      {"SendToCemetery", {2, [](Game& g, const V& v) { SendToCemetery(g, v[0], v[1]); return 0; }}},
      {"ClearMonsterSlot", {2, [](Game& g, const V& v) { ClearMonsterSlot(g, v[0], v[1]); return 0; }}},
      {"ClearMagicTrapSlot", {2, [](Game& g, const V& v) { ClearMagicTrapSlot(g, v[0], v[1]); return 0; }}},
      {"FirstFreeMonsterSlot", {1, [](Game& g, const V& v) { return int{FirstFreeMonsterSlot(g, v[0])}; }}},
      {"FirstFreeMagicTrapSlot", {1, [](Game& g, const V& v) { return int{FirstFreeMagicTrapSlot(g, v[0])}; }}},
      {"SaveMonsterSlot", {2, [](Game& g, const V& v) { SaveMonsterSlot(g, v[0], v[1]); return 0; }}},
      {"RestoreMonsterSlot", {2, [](Game& g, const V& v) { RestoreMonsterSlot(g, v[0], v[1]); return 0; }}},
      {"PutMonsterIntoPlay",
       {7, [](Game& g, const V& v) { PutMonsterIntoPlay(g, v[0], v[1], v[2], v[3], v[4], v[5], v[6]); return 0; }}},
      {"PutMagicTrapIntoSlot",
       {4, [](Game& g, const V& v) { return PutMagicTrapIntoSlot(g, v[0], v[1], v[2], v[3]) ? -1 : 0; }}},
      {"ChooseSummonPosition", {2, [](Game& g, const V& v) { return int{ChooseSummonPosition(g, v[0], v[1])}; }}},
      {"SpecialSummonFromHandOrDeck",
       {3, [](Game& g, const V& v) { SpecialSummonFromHandOrDeck(g, v[0], v[1], v[2]); return 0; }}},
      {"ReturnMonsterToHand", {2, [](Game& g, const V& v) { ReturnMonsterToHand(g, v[0], v[1]); return 0; }}},
      {"ReturnMonsterToDeck", {3, [](Game& g, const V& v) { ReturnMonsterToDeck(g, v[0], v[1], v[2]); return 0; }}},
      {"ReturnMagicTrapToHand", {2, [](Game& g, const V& v) { ReturnMagicTrapToHand(g, v[0], v[1]); return 0; }}},
      {"ReturnMagicTrapToDeck", {2, [](Game& g, const V& v) { ReturnMagicTrapToDeck(g, v[0], v[1]); return 0; }}},
      {"ReturnMagicTrapToDeckTop", {2, [](Game& g, const V& v) { ReturnMagicTrapToDeckTop(g, v[0], v[1]); return 0; }}},
      {"RemoveMonsterAndEquipment",
       {2, [](Game& g, const V& v) { RemoveMonsterAndEquipment(g, v[0], v[1]); return 0; }}},
      {"DestroyEquipment", {2, [](Game& g, const V& v) { DestroyEquipment(g, v[0], v[1]); return 0; }}},
      {"CoinToss", {1, [](Game& g, const V& v) { return int{CoinToss(g, v[0])}; }}},
      {"RollDie", {2, [](Game& g, const V& v) { return int{RollDie(g, v[0], v[1])}; }}},
      {"LoseLifePoints", {4, [](Game& g, const V& v) { LoseLifePoints(g, v[0], v[1], v[2], v[3]); return 0; }}},
      {"GainLifePoints", {2, [](Game& g, const V& v) { GainLifePoints(g, v[0], v[1]); return 0; }}},
      {"CheckDuelEnd", {0, [](Game& g, const V&) { CheckDuelEnd(g); return 0; }}},
      {"CheckInstantWin", {1, [](Game& g, const V& v) { CheckInstantWin(g, v[0]); return 0; }}},
      {"CheckPieceWin", {1, [](Game& g, const V& v) { CheckPieceWin(g, v[0]); return 0; }}},
      {"ShowCard", {1, [](Game& g, const V& v) { ShowCard(g, v[0]); return 0; }}},
      {"ShowCardPreview", {1, [](Game& g, const V& v) { ShowCardPreview(g, v[0]); return 0; }}},
      {"FindCardInZone", {3, [](Game& g, const V& v) { return int{FindCardInZone(g, v[0], v[1], v[2])}; }}},
      {"FindFaceUpEffect", {3, [](Game& g, const V& v) { return int{FindFaceUpEffect(g, v[0], v[1], v[2])}; }}},
      {"CountMonsters", {1, [](Game& g, const V& v) { return int{CountMonsters(g, v[0])}; }}},
      {"CountMagicTraps", {1, [](Game& g, const V& v) { return int{CountMagicTraps(g, v[0])}; }}},
      {"MayActivateMagicTrap",
       {3, [](Game& g, const V& v) { return MayActivateMagicTrap(g, v[0], v[1], v[2]) ? -1 : 0; }}},
  };
  return table;
}

// card N Field=Value ...
void RegisterCardFixture(Runner& runner) {
  // card N Field=Value ...: a fixture row over a fresh record.
  runner.AddCommand("card", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    const int number = Int(a[1]);
    // Record 0 stands for no card and is what CardOf hands out for numbers outside the table, so a
    // fixture may not write to it.
    if (number < 1 || number > cards::CardCount) r.Fail("no card number " + a[1]);
    // A card line describes the whole record. It starts from the defaults with Kind and Rarity at
    // 1, so fields set by an earlier line for the same number are not carried over.
    cards::CardRecord c;
    c.Kind = 1;
    c.Rarity = 1;
    for (size_t i = 2; i < a.size(); ++i) {
      std::string field, value;
      if (!SplitField(a[i], field, value)) r.Fail("expected Field=Value, got " + a[i]);
      // Name="Two Words": the words split at the blanks are joined again.
      if (!value.empty() && value.front() == '"') {
        while ((value.size() < 2 || value.back() != '"') && i + 1 < a.size()) value += " " + a[++i];
        // The loop above takes the following words into value and moves i past them. Name="Red
        // Fox" arrives as two words, is joined by a blank with its quotes still on, and is then
        // cut to Red Fox. The length test keeps a lone opening quote from also counting as the
        // closing one; a pair of quotes with nothing between gives an empty text.
        if (value.size() < 2 || value.back() != '"') r.Fail("unclosed quote in " + field);
        value = value.substr(1, value.size() - 2);
      }
      SetCardField(r, c, field, value);
    }
    r.game().CardLibrary[static_cast<size_t>(number)] = c;
  });
}

// How a duel begins: an empty board, a new or prepared duel, the next decks.
void RegisterDuelBeginnings(Runner& runner) {
  // duel empty | new | start
  runner.AddCommand("duel", [](Runner& r, const Args& a) {
    // The prepared form goes on with the board already set, so answers queued for that board stay
    // valid and are exempt from the test below.
    Need(r, a, 2);
    // Answers queued for the duel before belong to it; a new board must not inherit them.
    if (a[1] != "prepared") r.FailUnusedAnswers("before a new duel");
    Game& g = r.game();
    if (a[1] == "empty") {
      // An empty board in the middle of the player's main phase.
      const auto next = g.Duel.NextDuelDeck;
      // Replacing the entire state clears the DuelEnded mark, the counts and the zones in one go.
      // The next-duel decks are carried across, so nextdeck may stand before duel empty in a
      // script.
      g.Duel = DuelState{};
      g.Duel.NextDuelDeck = next;
      g.Duel.LifePoints[1] = g.Duel.LifePoints[2] = StartingLifePoints;
      g.Duel.PlayerPhase = 3;
      g.Duel.DuelStarted = 1;
      // Targeting and battle state live outside g.Duel, so the assignment above does not reach
      // them; a pending effect of the earlier duel would otherwise carry over to the empty board.
      g.Targeting = core::TargetingState{};
      g.Battle = core::BattleState{};
    } else if (a[1] == "new") {
      forms::EventScope scope(g);
      CopyDuelDecks(g);
      NewDuel(g);
    } else if (a[1] == "prepared") {
      // The board set so far is the one the duel window's first activation
      // starts on: it keeps the piles, zones and life points and begins the
      // turn of StartingPlayer.
      g.KeepPreparedBoard = true;
    } else if (a[1] == "start") {
      forms::EventScope scope(g);
      // duel empty leaves DuelStarted at 1, so the mark is taken back before the start routine
      // runs. Unlike the new form, this one does not itself call CopyDuelDecks or NewDuel.
      g.Duel.DuelStarted = 0;
      RunDuelStart(g);
    } else {
      r.Fail("duel takes empty, new, prepared or start");
    }
  });

  // nextdeck SIDE CARD...: the next-duel deck, the given cards repeated to 40.
  runner.AddCommand("nextdeck", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    const int16_t side = SideArg(r, a[1]);
    const size_t given = a.size() - 2;
    // The given cards are dealt round and round: with three cards, entries 1, 4, 7 and so on to 40
    // take the first, which makes 14 copies of it and 13 of each of the others. At least one card
    // is required above, so the remainder is never taken by 0. Cards beyond the deck's capacity
    // are not used.
    for (int i = 1; i <= DeckCapacity; ++i)
      r.game().Duel.NextDuelDeck[side][i] = I16(a[2 + (static_cast<size_t>(i) - 1) % given]);
  });
}

// The board: piles, zones, the field card, life points, phases and values.
void RegisterBoardSetUp(Runner& runner) {
  // hand|deck|cemetery SIDE CARD...
  auto addPile = [&runner](const std::string& name, auto pile, PerSide<int16_t> DuelState::*count) {
    // The handler outlives this function, so it captures the two member pointers by value and
    // leaves out the runner reference that addPile holds. pile is auto because the arrays of the
    // three piles may differ in length.
    runner.AddCommand(name, [pile, count](Runner& r, const Args& a) {
      Need(r, a, 2);
      const int16_t side = SideArg(r, a[1]);
      DuelState& d = r.game().Duel;
      SetPile(r, (d.*pile)[side], (d.*count)[side], a, 2);
    });
  };
  addPile("hand", &DuelState::Hand, &DuelState::HandCount);
  addPile("deck", &DuelState::Deck, &DuelState::DeckCount);
  addPile("cemetery", &DuelState::Cemetery, &DuelState::CemeteryCount);

  // monster SIDE SLOT CARD [attack|defence] [up|down] [Word=Value...]
  runner.AddCommand("monster", [](Runner& r, const Args& a) {
    Need(r, a, 4);
    Game& g = r.game();
    const int16_t side = SideArg(r, a[1]);
    const int16_t slot = SlotArg(r, a[2]);
    const int16_t card = I16(a[3]);
    // The slot is built apart and copied in at the end. Nothing of the monster that stood there
    // survives, and a word that fails the script leaves the board untouched.
    MonsterSlot m;
    m.CardNumber = card;
    FillMonsterFromCard(g, m, card);
    // Defaults for the side's own card with one turn in play. They come after the card's values
    // and before the script's words, so Owner=-1 on the line replaces the 1 set here.
    m.Owner = 1;
    m.TurnsInPlay = 1;
    SetSlotWords(r, a, m, MonsterWords());
    // A plain assignment, with no summon routine run on the way; call PutMonsterIntoPlay is the
    // command for an entry that goes through the duel's own steps.
    Mon(g, side, slot) = m;
  });

  // magic SIDE SLOT CARD [up|down] [Word=Value...]
  runner.AddCommand("magic", [](Runner& r, const Args& a) {
    Need(r, a, 4);
    Game& g = r.game();
    const int16_t side = SideArg(r, a[1]);
    const int16_t slot = SlotArg(r, a[2]);
    const int16_t card = I16(a[3]);
    MagicTrapSlot t;
    FillMagicTrapFromCard(g, t, card);
    t.Owner = 1;
    t.TurnsInPlay = 1;
    SetSlotWords(r, a, t, MagicTrapWords());
    MagicTrap(g, side, slot) = t;
  });

  // field CARD OWNER
  runner.AddCommand("field", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    Game& g = r.game();
    FillFieldCardFromCard(g, g.Duel.FieldCardSlot, I16(a[1]), I16(a[2]));
  });

  runner.AddCommand("life", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    // Sets the number only. No test for the end of the duel runs here, so a script that puts life
    // points at 0 has to call CheckDuelEnd itself.
    r.game().Duel.LifePoints[SideArg(r, a[1])] = I16(a[2]);
  });
  runner.AddCommand("phase", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    (SideArg(r, a[1]) == 1 ? r.game().Duel.PlayerPhase : r.game().Duel.OpponentPhase) = I16(a[2]);
  });
  runner.AddCommand("turn", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    const int16_t side = SideArg(r, a[1]);
    r.game().Duel.WhoseTurn = side;
    r.game().Duel.ActingSide = side;
  });
  // value NAME [SIDE] N
  runner.AddCommand("value", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    // The number of words tells the two forms apart: value LifePoints 1 4000 has four words and
    // takes side 1, while value WhoseTurn 2 has three and passes side 0. LifePoints without its
    // side therefore fails in DuelValue.
    const bool withSide = a.size() >= 4;
    DuelValue(r, a[1], withSide ? Int(a[2]) : 0) = I16(a[withSide ? 3 : 2]);
  });
}

// lastResult is a shared pointer captured by value, so the integer lives on in this handler and in
// the check handler after RegisterDuelCommands has returned.
void RegisterRoutineCall(Runner& runner, std::shared_ptr<int> lastResult) {
  // call ROUTINE ARG...: runs a duel routine as one event of the player.
  runner.AddCommand("call", [lastResult](Runner& r, const Args& a) {
    Need(r, a, 2);
    auto it = Routines().find(a[1]);
    if (it == Routines().end()) r.Fail("no duel routine named " + a[1]);
    // The count must match exactly: call DrawCards 1 2 has four words, and without the command and
    // the routine's name two are left, as its row asks. Too few would let the wrapper read past
    // the end of its vector.
    if (a.size() - 2 != it->second.first)
      r.Fail(a[1] + " takes " + std::to_string(it->second.first) + " argument(s)");
    std::vector<int16_t> args;
    for (size_t i = 2; i < a.size(); ++i) args.push_back(I16(a[i]));
    Game& g = r.game();
    int result = 0;
    {
      // The braces close the event before the result is stored. If the routine throws, the store
      // is skipped and check result still sees the answer of the call before.
      forms::EventScope scope(g);
      result = it->second.second(g, args);
    }
    *lastResult = result;
  });
}

void RegisterBoardChecks(Runner& runner, std::shared_ptr<int> lastResult) {
  runner.AddCommand("print-board", [](Runner& r, const Args&) { PrintBoard(r); });

  // check WHAT ...: expectations on the board.
  runner.AddCommand("check", [lastResult](Runner& r, const Args& a) {
    Need(r, a, 2);
    Game& g = r.game();
    DuelState& d = g.Duel;
    const std::string& what = a[1];
    // Compares texts and fails at once on a difference, whereas CheckBoard collects them. Numbers
    // are therefore turned into text for both found and expected before they get here.
    auto same = [&](const std::string& label, const std::string& found, const std::string& expected) {
      if (found != expected) r.Fail(label + " is " + forms::Quoted(found) + ", expected " + forms::Quoted(expected));
    };
    auto rest = [&](size_t first) {
      std::string text;
      for (size_t i = first; i < a.size(); ++i) text += (i > first ? " " : "") + std::to_string(Int(a[i]));
      return text;
    };
    if (what == "board") return CheckBoard(r);
    if (what == "life") {
      Need(r, a, 4);
      const int16_t side = SideArg(r, a[2]);
      // Returning the void call ends the handler in one step, so a check that has passed does not
      // run on into the unknown-check failure at the bottom.
      return same("life points of side " + a[2], std::to_string(d.LifePoints[side]), std::to_string(Int(a[3])));
    }
    if (what == "hand-count" || what == "deck-count" || what == "cemetery-count") {
      Need(r, a, 4);
      const int16_t side = SideArg(r, a[2]);
      const int16_t found = what == "hand-count" ? d.HandCount[side] : what == "deck-count" ? d.DeckCount[side] : d.CemeteryCount[side];
      return same(what + " of side " + a[2], std::to_string(found), std::to_string(Int(a[3])));
    }
    if (what == "hand" || what == "deck" || what == "cemetery") {
      Need(r, a, 3);
      const int16_t side = SideArg(r, a[2]);
      const std::string found = what == "hand" ? PileText(d.Hand[side], d.HandCount[side])
                                : what == "deck" ? PileText(d.Deck[side], d.DeckCount[side])
                                                 : PileText(d.Cemetery[side], d.CemeteryCount[side]);
      return same(what + " of side " + a[2], found, rest(3));
    }
    if (what == "entries") {
      // check entries SIDE hand|deck|cemetery CARD... : the raw entries from 1, past the count too.
      Need(r, a, 4);
      const int16_t side = SideArg(r, a[2]);
      const size_t n = a.size() - 4;
      std::string found;
      for (size_t i = 1; i <= n; ++i) {
        // As many entries are read as the line lists, and at() throws for an index past the array.
        // After hand 1 12 7, the line check entries 1 hand 12 7 0 also shows that nothing is left
        // behind the count.
        const int16_t v = a[3] == "hand" ? d.Hand[side].at(i) : a[3] == "deck" ? d.Deck[side].at(i) : d.Cemetery[side].at(i);
        found += (i > 1 ? " " : "") + std::to_string(v);
      }
      return same(a[3] + " entries of side " + a[2], found, rest(4));
    }
    if (what == "zone") {
      // check zone SIDE monster|magic SLOT CARD [Word=Value...]
      Need(r, a, 6);
      const int16_t side = SideArg(r, a[2]);
      const int16_t slot = SlotArg(r, a[4]);
      const bool monster = a[3] == "monster";
      if (!monster && a[3] != "magic") r.Fail("a zone is monster or magic");
      const std::string label = "side " + a[2] + " " + a[3] + " slot " + a[4];
      same(label, std::to_string(monster ? Mon(g, side, slot).CardNumber : MagicTrap(g, side, slot).CardNumber),
           std::to_string(Int(a[5])));
      for (size_t i = 6; i < a.size(); ++i) {
        std::string field, value;
        if (!SplitField(a[i], field, value)) r.Fail("expected Word=Value, got " + a[i]);
        // Reads through the same tables the set-up commands write through, so their word names
        // work here too. The face has to be given as FaceDown=1, since up and down have no equals
        // sign and fail above.
        const int16_t found = monster ? FindSlotWord(r, MonsterWords(), field).read(Mon(g, side, slot))
                                      : FindSlotWord(r, MagicTrapWords(), field).read(MagicTrap(g, side, slot));
        same(label + " " + field, std::to_string(found), std::to_string(Int(value)));
      }
      return;
    }
    if (what == "field") {
      Need(r, a, 3);
      same("the field card", std::to_string(d.FieldCardSlot.CardNumber), std::to_string(Int(a[2])));
      if (a.size() > 3) same("the field card's owner", std::to_string(d.FieldCardSlot.Owner), std::to_string(Int(a[3])));
      return;
    }
    if (what == "value") {
      Need(r, a, 4);
      // One word longer than in the value command, because check leads the line: check value
      // LifePoints 1 8000 has five words and names side 1.
      const bool withSide = a.size() >= 5;
      const int16_t found = DuelValue(r, a[2], withSide ? Int(a[3]) : 0);
      return same(a[2] + (withSide ? " of side " + a[3] : ""), std::to_string(found), std::to_string(Int(a[withSide ? 4 : 3])));
    }
    if (what == "result") {
      Need(r, a, 3);
      // Reads what the last finished call left behind, or 0 before the first one. A routine that
      // answers true or false is checked against -1 or 0.
      return same("the routine's result", std::to_string(*lastResult), std::to_string(Int(a[2])));
    }
    if (what == "copies") {
      // check copies CARD N: copies of the card in every pile and zone of both sides.
      Need(r, a, 4);
      return same("copies of card " + a[2], std::to_string(CopiesInPlayAndPiles(g, I16(a[2]))), std::to_string(Int(a[3])));
    }
    if (what == "total") {
      // check total N: the cards in every pile and zone of both sides.
      Need(r, a, 3);
      // Piles add their counts; in the zones only positive numbers count as cards, so a slot
      // holding a negative number adds nothing. Moving a card between hand, deck, cemetery and
      // zones keeps the sum, while a copy left in two places raises it by 1.
      int total = 0;
      for (int side = 1; side <= 2; ++side) {
        total += d.HandCount[side] + d.DeckCount[side] + d.CemeteryCount[side];
        for (int s = 1; s <= 5; ++s) total += (Mon(g, side, s).CardNumber > 0) + (MagicTrap(g, side, s).CardNumber > 0);
      }
      total += d.FieldCardSlot.CardNumber > 0;
      return same("the cards in play and in the piles", std::to_string(total), std::to_string(Int(a[2])));
    }
    r.Fail("unknown check " + what);
  });
}

}  // namespace

void RegisterDuelCommands(Runner& runner) {
  // The answer of the last routine run by "call", for "check result".
  auto lastResult = std::make_shared<int>(0);
  RegisterCardFixture(runner);
  RegisterDuelBeginnings(runner);
  RegisterBoardSetUp(runner);
  RegisterRoutineCall(runner, lastResult);
  RegisterBoardChecks(runner, lastResult);
}

}  // namespace morvask::core
