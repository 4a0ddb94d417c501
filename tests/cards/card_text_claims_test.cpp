// The card texts proven by play. Each row is one claim a player reads on a
// card: the words of its text, a card that carries the code, a board, the
// player's actions through the duel window (or the computer's through its
// routines) and what the text promises to come of them: the message boxes
// and the board. Where the text names a condition, the rows meet it and miss
// it. A row that fails is mended in the text or the card data, never in the
// row: the row says what the player was told.
//
// Every row runs in a fresh game holding the card table as the game ships
// it, on the board the prologue below sets: the duel window open on an empty
// board in the player's first Main Phase of his second turn, no music, and a
// few plain cards to fill it with. A row plays a shipped card of its code,
// read from that table: its script names the card under test 1401 and
// "Claim Card", which stand for the shipped card's number and name. A row
// that must show what no shipped card shows (a number no card holds) plays
// the fixture card 1401, "Claim Card", with the row's own fields, and its
// code has rows on a shipped card beside it.
//
// Every sentence of every shipped text (the Spirit sentence in front of a
// Spirit card's text included) is quoted whole by a row that plays a shipped
// card printing it, or waits on the list of sentences not yet claimed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "script/runner.h"
#include "support/fixed_texts.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::TestGame;

constexpr int16_t ClaimCard = 1401;

// The plain cards a board is made of, and the window opened on an empty board.
const char* const kPrologue = R"(
card 1402 "Name=Test Knight" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=1
card 1403 "Name=Test Brute" Kind=1 Level=4 Attack=2000 Defense=1200 MainType=1 SubType=1
card 1404 "Name=Test Wall" Kind=1 Level=4 Attack=500 Defense=2500 MainType=1 SubType=1
card 1405 "Name=Test Giant" Kind=1 Level=7 Attack=2600 Defense=2000 MainType=1 SubType=1
card 1406 "Name=Test Charm" Kind=2 SubKind=6
card 1407 "Name=Test Snare" Kind=3
nextdeck 1 1402
nextdeck 2 1402
session MusicOn 0
open BattleForm
duel empty
value TurnCount 1 2
value TurnCount 2 2
)";

// The card a row plays: a shipped card, or the fixture card 1401 with the
// row's own fields beside its code.
struct PlayedCard {
  int16_t shipped;     // the shipped card's number, or 0 for the fixture card
  const char* fields;  // the fixture card's fields, as "card" takes them
};
constexpr PlayedCard Shipped(int16_t card) { return {card, ""}; }
constexpr PlayedCard Fixture(const char* fields) { return {0, fields}; }

struct Claim {
  int16_t code;
  const char* words;   // the words of the card's text that the row proves
  PlayedCard card;     // the card under test
  const char* script;  // the board, the actions and what they must bring
};

// The claims, by code.
const std::vector<Claim>& Claims() {
  static const std::vector<Claim> claims = {
    {1, "You gain 500 Life Points.",
     Shipped(286),
     R"claim(life 1 5000
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 5500
check life 2 8000
check cemetery 1 1401
)claim"},
    {1, "You gain 1000 Life Points.",
     Shipped(299),
     R"claim(life 1 5000
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 6000
check life 2 8000
check cemetery 1 1401
)claim"},
    {1, "You gain 2000 Life Points.",
     Shipped(318),
     R"claim(life 1 5000
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 7000
check life 2 8000
check cemetery 1 1401
)claim"},
    {2, "Do 500 damage to your opponent.",
     Shipped(115),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7500
check life 1 8000
check cemetery 1 1401
)claim"},
    {2, "Do 1000 damage to your opponent.",
     Shipped(351),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7000
check life 1 8000
check cemetery 1 1401
)claim"},
    {2, "Do 1500 damage to your opponent.",
     Shipped(379),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 6500
check life 1 8000
check cemetery 1 1401
)claim"},
    {2, "Do 2000 damage to your opponent.",
     Shipped(617),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 6000
check life 1 8000
check cemetery 1 1401
)claim"},
    {3, "Draw 2 cards.",
     Shipped(38),
     R"claim(hand 1 1401
deck 1 1403 1404 1405
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check hand-count 1 2
check deck-count 1 1
check hand-count 2 0
check cemetery 1 1401
)claim"},
    {4, "Destroy all Monsters on the Field.",
     Shipped(39),
     R"claim(hand 1 1401
monster 1 1 1402
monster 1 2 1403
monster 2 1 1405
monster 2 2 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery 1 1402 1403 1401
check cemetery 2 1405 1404
)claim"},
    {4, "Destroy all of your opponent's Monsters on the Field.",
     Shipped(40),
     R"claim(hand 1 1401
monster 1 1 1402
monster 1 2 1403
monster 2 1 1405
monster 2 2 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 1402
check zone 1 monster 2 1403
check cemetery 2 1405 1404
check cemetery 1 1401
)claim"},
    {5, "Place the specific Monsters required by a Fusion Card in the Cemetery, then Special Summon the Fusion Monster from your hand or deck.",
     Shipped(464),
     R"claim(card 1413 "Name=Test Fused" Kind=1 SubKind=2 Level=7 Attack=2800 Defense=2000
card 1414 "Name=Test Left" Kind=1 Level=4 Attack=1000 Defense=1000 FusionResult1=1413 FusionPartner1=1415
card 1415 "Name=Test Right" Kind=1 Level=4 Attack=1000 Defense=1000 FusionResult1=1413 FusionPartner1=1414
monster 1 1 1414
monster 1 2 1415
hand 1 1401 1413
deck 1 1413
refresh 1 1
answer No
answer Yes
click BattleForm.PlayButton
expect box "Choose" "Choose the first target for the fusion."
lclick BattleForm.YourMonPic(0)
lclick BattleForm.YourMonPic(1)
expect box "Confirmation" "Would you like to select any more monsters?"
expect box "Confirmation" "Play the Fusion monster from your hand?"
expect skip-boxes
check zone 1 monster 1 1413
check cemetery 1 1414 1415 1401
check hand 1
check deck 1 1413
)claim"},
    {5, "then Special Summon the Fusion Monster from your hand or deck.",
     Shipped(464),
     R"claim(# declined from the hand, it comes from the deck; monsters that make nothing fuse into nothing
card 1413 "Name=Test Fused" Kind=1 SubKind=2 Level=7 Attack=2800 Defense=2000
card 1414 "Name=Test Left" Kind=1 Level=4 Attack=1000 Defense=1000 FusionResult1=1413 FusionPartner1=1415
card 1415 "Name=Test Right" Kind=1 Level=4 Attack=1000 Defense=1000 FusionResult1=1413 FusionPartner1=1414
monster 1 1 1414
monster 1 2 1415
monster 1 3 1402
hand 1 1401 1401 1413
deck 1 1413 1404
refresh 1 1
answer No 2
answer Yes
click BattleForm.PlayButton
expect box "Choose" "Choose the first target for the fusion."
lclick BattleForm.YourMonPic(0)
lclick BattleForm.YourMonPic(1)
expect box "Confirmation" "Would you like to select any more monsters?"
expect box "Confirmation" "Play the Fusion monster from your hand?"
expect box "Confirmation" "Play the Fusion monster from your deck?"
expect skip-boxes
check zone 1 monster 1 1413
check hand 1 1401 1413
check deck 1 1404
monster 1 1 1414
refresh 1 1
answer No
click BattleForm.PlayButton
expect box "Choose" "Choose the first target for the fusion."
lclick BattleForm.YourMonPic(0)
lclick BattleForm.YourMonPic(2)
expect box "Confirmation" "Would you like to select any more monsters?"
expect box "Can't" "Those monsters cannot fuse into anything. (2)"
check zone 1 monster 1 1414
check zone 1 monster 3 1402
)claim"},
    {6, "Special Summon 1 Monster from your Cemetery to the Field.",
     Shipped(42),
     R"claim(hand 1 1401
cemetery 1 1406 1405
cemetery 1 1406 1405
refresh 1 1
answer Yes 2
click BattleForm.PlayButton
  click ShowDiscardForm.Command3D3
  click ShowDiscardForm.CloseButton
expect skip-boxes
check cemetery 1 1406 1401
check zone 1 monster 1 1405
)claim"},
    {7, "Draw 3 cards, then discard 2 cards.",
     Shipped(375),
     R"claim(hand 1 1401
deck 1 1402 1403 1404 1405
refresh 1 1
click BattleForm.PlayButton
  click DiscardForm.Command3D3
  click DiscardForm.Command3D3
expect skip-boxes
check hand-count 1 1
check deck-count 1 1
check cemetery-count 1 3
check copies 1401 1
)claim"},
    {9, "Equip only on a Dark Main-Type Monster.  Increase the Equipped Monster's attack strength by 400 and defense strength by 300.",
     Shipped(114),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=6 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1900 Defense=1300
)claim"},
    {9, "Equip only on a Water Main-Type Monster.  Increase the Equipped Monster's attack strength by 400 and defense strength by -200.",
     Shipped(122),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=2 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1900 Defense=800
)claim"},
    {9, "Equip only on a Dark Main-Type Monster.  Increase the Equipped Monster's attack strength by 300 and defense strength by -200.",
     Shipped(126),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=6 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1800 Defense=800
)claim"},
    {9, "Equip only on a Water Main-Type Monster.  Increase the Equipped Monster's attack strength by 300 and defense strength by -200.",
     Shipped(192),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=2 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1800 Defense=800
)claim"},
    {9, "Equip only on a Earth Main-Type Monster.  Increase the Equipped Monster's attack strength by 300 and defense strength by -200.",
     Shipped(194),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1800 Defense=800
)claim"},
    {9, "Equip only on a Dark Main-Type Monster.  Increase the Equipped Monster's attack strength by 700 and defense strength by -200.",
     Shipped(200),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=6 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2200 Defense=800
)claim"},
    {9, "Equip only on a Dark Main-Type Monster.  Increase the Equipped Monster's attack strength by 400 and defense strength by -200.",
     Shipped(216),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=6 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1900 Defense=800
)claim"},
    {9, "Equip only on a Dark Main-Type Monster.  Increase the Equipped Monster's attack strength by 500 and defense strength by 500.",
     Shipped(367),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=6 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2000 Defense=1500
)claim"},
    {10, "Equip only on a Dragon Sub-Type Monster.  Increase the Equipped Monster's attack strength by 300.",
     Shipped(113),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=1
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1800 Defense=1000
)claim"},
    {10, "Equip only on a Warrior Sub-Type Monster.  Increase the Equipped Monster's attack strength by 400.",
     Shipped(116),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1900 Defense=1000
)claim"},
    {10, "Equip only on a Warrior Sub-Type Monster.  Increase the Equipped Monster's attack strength by 700.",
     Shipped(182),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2200 Defense=1000
)claim"},
    {10, "Equip only on a Dinosaur Sub-Type Monster.  Increase the Equipped Monster's attack strength by 200.",
     Shipped(188),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=11
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1700 Defense=1000
)claim"},
    {10, "Equip only on a Rock Sub-Type Monster.  Increase the Equipped Monster's attack strength by 400.",
     Shipped(271),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=19
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1900 Defense=1000
)claim"},
    {10, "Equip only on a Angel Sub-Type Monster.  Increase the Equipped Monster's attack strength by 200.",
     Shipped(273),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=9
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1700 Defense=1000
)claim"},
    {10, "Equip only on a Fish Sub-Type Monster.  Increase the Equipped Monster's attack strength by 500.",
     Shipped(287),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=13
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2000 Defense=1000
)claim"},
    {10, "Equip only on a Fire Sub-Type Monster.  Increase the Equipped Monster's attack strength by 500.",
     Shipped(331),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=18
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2000 Defense=1000
)claim"},
    {10, "Equip only on a Reptile Sub-Type Monster.  Increase the Equipped Monster's defense strength by 300.",
     Shipped(373),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=12
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1500 Defense=1300
)claim"},
    {10, "Equip only on a Fish Sub-Type Monster.  Increase the Equipped Monster's defense strength by 200.",
     Shipped(405),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=13
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1500 Defense=1200
)claim"},
    {10, "Equip only on a Magic User Sub-Type Monster.  Increase the Equipped Monster's attack strength by 300 and defense strength by 400.",
     Shipped(407),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=2
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1800 Defense=1400
)claim"},
    {10, "Equip only on a Electric Sub-Type Monster.  Increase the Equipped Monster's attack strength by 500 and defense strength by 500.",
     Shipped(410),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=16
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2000 Defense=1500
)claim"},
    {10, "Equip only on a Rock Sub-Type Monster.  Increase the Equipped Monster's attack strength by 200 and defense strength by 300.",
     Shipped(445),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=19
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1700 Defense=1300
)claim"},
    {10, "Equip only on a Animal Sub-Type Monster.  Increase the Equipped Monster's attack strength by 500 and defense strength by 500.",
     Shipped(505),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=6
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2000 Defense=1500
)claim"},
    {10, "Equip only on a Dragon Sub-Type Monster.  Increase the Equipped Monster's attack strength by 400 and defense strength by 400.",
     Shipped(606),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=1
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1900 Defense=1400
)claim"},
    {10, "Equip only on a Sea Dragon Sub-Type Monster.  Increase the Equipped Monster's attack strength by 200 and defense strength by 400.",
     Shipped(681),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=14
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1700 Defense=1400
)claim"},
    {10, "Equip only on a Fire Sub-Type Monster.  Increase the Equipped Monster's attack strength by 500 and defense strength by 200.",
     Shipped(685),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=18
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=2000 Defense=1200
)claim"},
    {10, "Equip only on a Magic User Sub-Type Monster.  Increase the Equipped Monster's attack strength by 300 and defense strength by 300.",
     Shipped(695),
     R"claim(card 1410 "Name=Test Fitting" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=2
card 1411 "Name=Test Misfit" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1411
monster 1 2 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1 1401
check zone 1 monster 1 1411 Attack=1500 Defense=1000
click BattleForm.PlayButton
expect skip-boxes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1
check zone 1 monster 2 1410 Attack=1800 Defense=1300
)claim"},
    {11, "Choose 1 of your opponent's Monsters and toss a coin three times.  If at least two of the tosses are heads, destroy that Monster.",
     Shipped(248),
     R"claim(seed 2
monster 1 1 1401
monster 2 1 1405
refresh 1 1
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your Monster uses its effect!" card 1401
expect box "Coin Flip" "The coin toss is heads!"
expect box "Coin Flip" "The coin toss is tails!"
expect box "Coin Flip" "The coin toss is heads!"
expect skip-boxes
check cemetery 2 1405
)claim"},
    {11, "If at least two of the tosses are heads, destroy that Monster.  This ability can only be used once per turn.",
     Shipped(248),
     R"claim(# one head of three: the Monster stays, and the ability is spent for the turn
seed 1
monster 1 1 1401
monster 2 1 1405
refresh 1 1
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your Monster uses its effect!" card 1401
expect box "Coin Flip" "The coin toss is heads!"
expect box "Coin Flip" "The coin toss is tails!"
expect box "Coin Flip" "The coin toss is tails!"
check zone 2 monster 1 1405
lclick BattleForm.YourMonPic(0)
expect no-box
)claim"},
    {12, "Halve the attack strength of 1 Monster on the Field until the end of the turn, and increase the attack strength of 1 Monster on the Field by the amount lost until the end of the turn.",
     Shipped(472),
     R"claim(hand 1 1401
monster 1 1 1402
monster 2 1 1405
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose the first target."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your opponent's monster's Attack is halved!"
expect box "Effect" "Choose the next target."
lclick BattleForm.YourMonPic(0)
expect skip-boxes
click BattleForm.DoneButton
check zone 2 monster 1 1405 Attack=1300
check zone 1 monster 1 1402 Attack=2800
on box "Beginning of Turn" "Your Turn."
  check zone 2 monster 1 1405 Attack=2600
repeat 3
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {13, "Equip only on a Monster on your Field.  While your Life Points are lower than your opponent's, the Equipped Monster's attack strength is doubled; while they are higher, it is halved.",
     Shipped(525),
     R"claim(hand 1 1401
monster 1 1 1402
monster 2 1 1405
life 1 7000
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target for the attachment."
lclick BattleForm.OppMonPic(0)
expect box "Can't" "That target is invalid."
lclick BattleForm.YourMonPic(0)
check zone 1 monster 1 1402 Attack=3000
life 1 9000
settle
check zone 1 monster 1 1402 Attack=750
)claim"},
    {14, "Change 1 of your opponent's Monsters to defense mode.",
     Shipped(395),
     R"claim(hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Test Giant changes to Defense mode!"
check zone 2 monster 1 1405 Position=1
check cemetery 1 1401
)claim"},
    {15, "Change 1 of your opponent's Monsters to face-up attack mode.",
     Shipped(108),
     R"claim(hand 1 1401
monster 2 1 1404 defence down
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Test Wall changes to attack mode!"
check zone 2 monster 1 1404 Position=0 FaceDown=0
)claim"},
    {19, "Destroy 1 Magic card on the Field.  (If the chosen card is face-down, turn it face-up to confirm that it's a Magic card.",
     Shipped(599),
     R"claim(hand 1 1401
magic 2 1 1406 down
magic 2 2 1407
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a Magic card to destroy."
lclick BattleForm.OppMTPic(0)
expect box "Effect" "This card is revealed." card 1406
check cemetery 2 1406
check cemetery 1 1401
)claim"},
    {19, "If it isn't, it is turned back face-down).  If you choose a Trap card, nothing is destroyed and this card is spent all the same.",
     Shipped(599),
     R"claim(hand 1 1401 1401
magic 2 1 1406
magic 2 2 1407 down
magic 2 3 1407 up
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a Magic card to destroy."
lclick BattleForm.OppMTPic(1)
expect box "Effect" "This card is revealed." card 1407
expect box "Can't" "That target is invalid."
check zone 2 magic 2 1407 FaceDown=1
check cemetery 1 1401
click BattleForm.PlayButton
expect box "Choose" "Choose a Magic card to destroy."
lclick BattleForm.OppMTPic(2)
check cemetery 1 1401 1401
check cemetery 2
)claim"},
    {20, "Destroy 1 face-up Trap card on the Field.",
     Shipped(539),
     R"claim(# a Trap card: Set, then activated from its zone
magic 1 1 1401 down
magic 2 1 1407 up
magic 2 2 1407 down
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Effect" "Choose a face-up Trap card to destroy."
lclick BattleForm.OppMTPic(1)
expect box "Can't" "That target is invalid."
lclick BattleForm.OppMTPic(0)
expect skip-boxes
check cemetery 2 1407
check zone 2 magic 2 1407 FaceDown=1
check cemetery 1 1401
)claim"},
    {21, "when you activate a [Test Tide], it is activated at once and the computer opponent's Monsters are not destroyed by that [Test Tide].",
     Fixture("Kind=3"),
     R"claim(card 39 "Name=Test Tide" Kind=2 EffectCode=4
card 140 "Name=Test Aegis" Kind=3 EffectCode=21
hand 1 39 39
magic 2 1 140 down
monster 1 1 1402
monster 2 1 1404
refresh 1 1
click BattleForm.PlayButton
expect box "Reaction" "Your opponent activates a Test Aegis!" card 140
expect skip-boxes
check cemetery 1 1402 39
check cemetery 2 140
check zone 2 monster 1 1404
# with the card spent, the next one destroys every Monster
monster 1 1 1402
click BattleForm.PlayButton
expect skip-boxes
check cemetery 1 1402 39 1402 39
check cemetery 2 140 1404
)claim"},
    {21, "Your own copy has no use: activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Fixture("Kind=3"),
     R"claim(card 39 "Name=Test Tide" Kind=2 EffectCode=4
card 140 "Name=Test Aegis" Kind=3 EffectCode=21
magic 1 1 140 down
monster 1 1 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 140 FaceDown=1
)claim"},
    {22, "when you activate a [Test Verdict], it is activated at once and your Monsters are destroyed instead of the computer opponent's.",
     Fixture("Kind=3"),
     R"claim(card 40 "Name=Test Verdict" Kind=2 EffectCode=4 EffectParam1=2
card 141 "Name=Test Mirror" Kind=3 EffectCode=22
hand 1 40 40
magic 2 1 141 down
monster 1 1 1402
monster 2 1 1404
refresh 1 1
click BattleForm.PlayButton
expect box "Reaction" "Your opponent activates a Test Mirror!" card 141
expect skip-boxes
check cemetery 1 1402 40
check zone 2 monster 1 1404
# with the card spent, the next one destroys the computer's Monsters
monster 1 1 1402
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 1402
check cemetery 2 141 1404
)claim"},
    {22, "Your own copy has no use: activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Fixture("Kind=3"),
     R"claim(card 40 "Name=Test Verdict" Kind=2 EffectCode=4 EffectParam1=2
card 141 "Name=Test Mirror" Kind=3 EffectCode=22
magic 1 1 141 down
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 141 FaceDown=1
)claim"},
    {26, "When this card is attacked, the attack strength of the attacking Monster becomes 0 until the end of the turn.  This effect can only be used once.",
     Shipped(326),
     R"claim(card 1410 "Name=Test Titan" Kind=1 Level=8 Attack=3000 Defense=1000 MainType=1 SubType=1
monster 1 1 1403
monster 1 2 1410
monster 2 1 1401 defence
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Test Brute attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1401
expect box "Effect Activation" "Your opponent activates this Monster's effect!" card 1401
expect box "Battle" "Your opponent's Monster defends!"
check zone 1 monster 1 1403 Attack=0
check zone 2 monster 1 1401
# used once: the second attack meets a plain monster
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1401
# the 0 lasts until the end of the turn
on box "Beginning of Turn" "Your Turn."
  check zone 1 monster 1 1403 Attack=2000
click BattleForm.DoneButton
click BattleForm.DoneButton
click BattleForm.DoneButton
expect skip-boxes
)claim"},
    {28, "All of your opponent's face-down Monsters are turned face-up (Reverse Effects are activated).  Your opponent can't attack for 3 turn(s).",
     Shipped(454),
     R"claim(hand 1 1401
monster 2 1 1403
monster 2 2 1404 defence down
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 2 monster 2 1404 FaceDown=0
check zone 1 magic 1 1401 FaceDown=0
check life 2 8000
# the opponent's battle phase is taken away while the card stays
turn 2
phase 1 0
phase 2 4
opponent OpponentBattlePhase
expect skip-boxes
check life 1 8000
)claim"},
    {33, "Reverse: Choose 1 of your opponent's face-up Monsters.  That Monster can't attack while this card is on the Field.",
     Shipped(360),
     R"claim(monster 1 1 1401 defence down
monster 2 1 1405
refresh 1 1
answer Yes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Reverse Effect" "Your Claim Card's effect is activated!" card 1401
expect box "Confirmation" "Choose this monster?" card 1405
check zone 1 monster 1 1401 EffectParam3=1
# the held monster does not attack in the opponent's Battle Phase
turn 2
phase 1 0
phase 2 4
opponent OpponentBattlePhase
expect no-box
check life 1 8000
check zone 1 monster 1 1401
)claim"},
    {35, "Destroy all of your opponent's Magic and Trap cards on the Field.",
     Shipped(177),
     R"claim(hand 1 1401
magic 1 1 1406
magic 2 1 1406
magic 2 2 1407 down
monster 2 1 1402
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 1 magic 1 1406
check zone 2 monster 1 1402
check cemetery 2 1406 1407
check cemetery 1 1401
)claim"},
    {36, "played, it goes face-up into a Magic and Trap zone and does nothing there",
     Shipped(33),
     R"claim(hand 1 1401 1405
refresh 1 1
click BattleForm.PlayButton
check zone 1 magic 1 1401 FaceDown=0
check hand 1 1405
# no discard was asked for, and a Level 7 monster still needs its two sacrifices
click BattleForm.PlayButton
expect box "Can't" "You don't have enough monsters to sacrifice."
)claim"},
    {36, "This card has no effect yet: played, it goes face-up into a Magic and Trap zone and does nothing there; activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Shipped(33),
     R"claim(hand 1 1401 1405
refresh 1 1
click BattleForm.PlayButton
check zone 1 magic 1 1401 FaceDown=0
check hand 1 1405
# no discard was asked for, and a Level 7 monster still needs its two sacrifices
click BattleForm.PlayButton
expect box "Can't" "You don't have enough monsters to sacrifice."
# set from a fresh board, it answers when activated
duel empty
value TurnCount 1 2
value TurnCount 2 2
hand 1 1401
refresh 1 1
click BattleForm.PlayButton2
check zone 1 magic 1 1401 FaceDown=1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 1401 FaceDown=1
)claim"},
    {37, "Do 500 damage to your opponent, and 1000 damage to yourself.",
     Shipped(307),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7500
check life 1 7000
check cemetery 1 1401
)claim"},
    {38, "Do 200 damage to your opponent for each card in your opponent's hand.",
     Shipped(181),
     R"claim(hand 1 1401 1402 1403
hand 2 1402 1403 1406
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7400
check life 1 8000
check hand-count 2 3
)claim"},
    {39, "Activate when your opponent declares an attack.  Destroy all of your opponent's Monsters in attack mode and stop the attack.",
     Shipped(228),
     R"claim(monster 1 1 1402
monster 2 1 1403
monster 2 2 1405
monster 2 3 1404 defence
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check cemetery 2 1403 1405
check zone 2 monster 3 1404
check zone 1 monster 1 1402
check life 1 8000
)claim"},
    {41, "when you activate a [Test Gale], it is activated at once and your Magic and Trap cards, your Field card among them, are destroyed instead of the computer opponent's.",
     Fixture("Kind=3"),
     R"claim(card 177 "Name=Test Gale" Kind=2 EffectCode=35 EffectParam1=2
card 193 "Name=Test Backdraft" Kind=3 EffectCode=41
card 1408 "Name=Test Field" Kind=2 SubKind=11
hand 1 177 177
magic 1 1 1406
field 1408 1
magic 2 1 193 down
magic 2 2 1407 down
refresh 1 1
click BattleForm.PlayButton
expect box "Trap" "Your opponent activates a Test Backdraft!" card 193
expect skip-boxes
check board
  magic 2 2 1407
  cemetery 1 1406 1408 177
  cemetery 2 193
# with the card spent, the next one destroys the computer's cards
click BattleForm.PlayButton
expect skip-boxes
check cemetery 2 193 1407
)claim"},
    {41, "Your own copy has no use: activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Fixture("Kind=3"),
     R"claim(card 177 "Name=Test Gale" Kind=2 EffectCode=35 EffectParam1=2
card 193 "Name=Test Backdraft" Kind=3 EffectCode=41
magic 1 1 193 down
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 193 FaceDown=1
)claim"},
    {42, "This Monster is a Token Monster.  It can't be sacrificed.",
     Shipped(330),
     R"claim(monster 1 1 1401
monster 1 2 1402
hand 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 2 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Can't" "That monster cannot be sacrificed."
check zone 1 monster 1 1401
)claim"},
    {43, "Destroy all Fire Sub-Type Monsters on the Field.",
     Shipped(392),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=18
hand 1 1401
monster 1 1 1410
monster 1 2 1402
monster 2 1 1410
monster 2 2 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery 1 1410 1401
check cemetery 2 1410
check zone 1 monster 2 1402
check zone 2 monster 2 1404
)claim"},
    {43, "Destroy all Machine Sub-Type Monsters on the Field.",
     Shipped(481),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=15
hand 1 1401
monster 1 1 1410
monster 1 2 1402
monster 2 1 1410
monster 2 2 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery 1 1410 1401
check cemetery 2 1410
check zone 1 monster 2 1402
check zone 2 monster 2 1404
)claim"},
    {43, "Destroy all Demon Sub-Type Monsters on the Field.",
     Shipped(494),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=8
hand 1 1401
monster 1 1 1410
monster 1 2 1402
monster 2 1 1410
monster 2 2 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery 1 1410 1401
check cemetery 2 1410
check zone 1 monster 2 1402
check zone 2 monster 2 1404
)claim"},
    {44, "Once per turn, you can toss a coin.  Heads: destroy all of your opponent's Monsters.",
     Shipped(339),
     R"claim(seed 1
monster 1 1 1401
monster 1 2 1402
monster 2 1 1405
monster 2 2 1404 defence down
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "" "Claim Card uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is heads!"
expect box "Effect" "All of your opponent's Monsters are destroyed!"
expect skip-boxes
check cemetery 2 1405 1404
check zone 1 monster 1 1401
check zone 1 monster 2 1402
check life 1 8000
# once per turn
lclick BattleForm.YourMonPic(0)
expect no-box
)claim"},
    {44, "Tails: you lose Life Points equal to half of the total original attack strength of your Monsters, and all of your Monsters are destroyed.",
     Fixture("Kind=1 Level=4 Attack=1000 Defense=1000"),
     R"claim(seed 3
card 1410 "Name=Test Horn" Kind=2 SubKind=5 EffectCode=17 EffectParam1=1401 EffectParam3=500
monster 1 1 1401
monster 1 2 1403
magic 1 1 1410 AttachedTo=1
monster 2 1 1405
settle
check zone 1 monster 1 1401 Attack=1500
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "" "Claim Card uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is tails!"
expect box "Effect" "It is tails!  You lose 1500 Life Points, and all of your monsters are destroyed!"
expect skip-boxes
check life 1 6500
check zone 1 monster 1 0
check zone 1 monster 2 0
check zone 2 monster 1 1405
)claim"},
    {46, "Pay 1000 Life Points.  Draw 2 cards.",
     Shipped(341),
     R"claim(hand 1 1401
deck 1 1403 1404 1405
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 7000
check hand-count 1 2
check deck-count 1 1
check cemetery 1 1401
)claim"},
    {48, "Each player gains 200 Life Points for each Monster in his or her Cemetery.",
     Shipped(280),
     R"claim(hand 1 1401
cemetery 1 1402 1403 1406
cemetery 2 1405 1407
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 8400
check life 2 8200
)claim"},
    {50, "Each player takes 300 damage for each Monster on his or her Field.",
     Shipped(212),
     R"claim(hand 1 1401
monster 1 1 1402
monster 1 2 1403
monster 2 1 1402
monster 2 2 1403
monster 2 3 1404
magic 2 1 1406
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 7400
check life 2 7100
)claim"},
    {51, "This card can absorb 1 of your opponent's Monsters as an Equipment card (only 1 at a time).  This card's attack and defense strengths become those of the absorbed Monster.",
     Shipped(155),
     R"claim(monster 1 1 1401
monster 2 1 1405
monster 2 2 1403
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Effect" "Choose an opponent's monster."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your Claim Card absorbs your opponent's Test Giant!"
check zone 1 magic 1 1405 AttachedTo=1
check zone 1 monster 1 1401 Attack=2600
check zone 2 monster 1 0
# only 1 at a time
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Effect" "You already have a monster absorbed."
check zone 2 monster 2 1403
)claim"},
    {51, "If this card would be destroyed as a result of Battle, the absorbed Monster is destroyed instead, and in a battle between two Monsters in attack mode both players lose Life Points equal to the difference in attack strength.",
     Shipped(155),
     R"claim(card 1412 "Name=Test Titan" Kind=1 Level=9 Attack=3000 Defense=3000
monster 1 1 1401
magic 1 1 1405 AttachedTo=1
monster 2 1 1412
deck 1 1402
deck 2 1402
settle
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "*" "Your Claim Card attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1412
expect box "Battle" "Your Monster is destroyed!"
expect box "*" "Your Claim Card shields itself with it's absorbed creature!  It is prevented from being destroyed, and you both lose 400 Life Points instead!"
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 1 1405
check life 1 7600
check life 2 7600
)claim"},
    {51, "If this card would be destroyed as a result of Battle, the absorbed Monster is destroyed instead",
     Shipped(155),
     R"claim(# attacked in defense mode: the absorbed Monster goes, and no one loses Life Points
card 1412 "Name=Test Titan" Kind=1 Level=9 Attack=3000 Defense=3000
monster 1 1 1401 defence
magic 1 1 1405 AttachedTo=1
monster 2 1 1412
settle
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 1 1405
check life 1 8000
check life 2 8000
)claim"},
    {57, "If this card is the only Monster on your Field, double its attack strength.",
     Shipped(362),
     R"claim(hand 1 1401 1402
refresh 1 1
click BattleForm.PlayButton
check zone 1 monster 1 1401 Attack=1300
expect caption BattleForm.YourMonStatPanel(0) "A 1300"
# with a second monster beside it, it is no longer doubled
monster 1 2 1402
settle
check zone 1 monster 1 1401 Attack=650
)claim"},
    {62, "While this card is on the Field, face-up or face-down, neither player can activate Trap cards",
     Fixture("Kind=1 Level=4 Attack=1000 Defense=1000"),
     R"claim(card 1410 "Name=Test Pitfall" Kind=3 EffectCode=615
monster 1 1 1402
magic 1 1 1410 down
monster 2 1 1403
monster 2 2 1401 defence down
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect skip-boxes
check zone 1 magic 1 1410 FaceDown=1
check zone 2 monster 1 1403
)claim"},
    {62, "neither player can activate Trap cards",
     Shipped(119),
     R"claim(card 1410 "Name=Test Pitfall" Kind=3 EffectCode=615
monster 1 1 1402
magic 1 1 1410 down
monster 2 1 1403
magic 2 1 1401
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect skip-boxes
check zone 1 magic 1 1410 FaceDown=1
check zone 2 monster 1 1403
)claim"},
    {65, "While this card is face-up on the Field, the computer opponent can't Set Monsters: a Monster it Summons in defense mode is Summoned face-up.",
     Shipped(462),
     R"claim(magic 1 1 1401
hand 2 1404
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 39
expect skip-boxes
check zone 2 monster 1 1404 FaceDown=0
)claim"},
    {65, "This binds only the computer, whoever controls this card; you can still Set your Monsters.",
     Shipped(462),
     R"claim(# held by the computer: the player Sets, the computer Summons face-up
magic 2 1 1401
hand 1 1404
hand 2 1404
refresh 1 1
click BattleForm.PlayButton2
check zone 1 monster 1 1404 FaceDown=1 Position=1
turn 2
phase 1 0
phase 2 3
opponent RunMainPhaseStep 39
expect skip-boxes
check zone 2 monster 1 1404 FaceDown=0
)claim"},
    {65, "This binds only the computer, whoever controls this card; you can still Set your Monsters.",
     Shipped(462),
     R"claim(# held by the player: the player still Sets
magic 1 1 1401
hand 1 1404
refresh 1 1
click BattleForm.PlayButton2
check zone 1 monster 1 1404 FaceDown=1 Position=1
)claim"},
    {66, "When you take damage, you can activate this card to gain 1500 Life Points, plus 500 Life Points for each [Claim Card] in your Cemetery.",
     Fixture("Kind=3 SubKind=8 EffectParam1=1500 EffectParam2=500"),
     R"claim(magic 1 1 1401 down
cemetery 1 1401 1401
monster 2 1 1403
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 0 -1
expect box "Attack" "Your opponent's Test Brute attacks!"
expect box "Attack" "Test Brute attacks you directly for 2000 damage!"
expect box "Confirmation" "You have a Claim Card placed.  Would you like to use it?"
expect box "Life Gain" "You gain 2500 Life Points!"
expect skip-boxes
check life 1 8500
)claim"},
    {68, "During your Standby Phase, if this card is in your Cemetery, you can return it to your hand.",
     Shipped(213),
     R"claim(cemetery 1 1402 1401
deck 1 1403 1404
deck 2 1404 1404
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check hand 1 1403
answer Yes
click BattleForm.DoneButton
expect box "Confirmation" "You have a Claim Card in your Cemetery.  Would you like to return it to your hand?"
check hand 1 1403 1401
check cemetery 1 1402
)claim"},
    {69, "Pay 1000 Life Points.  Shuffle all cards in your Cemetery into your deck.",
     Shipped(56),
     R"claim(hand 1 1401
cemetery 1 1402 1403 1406
deck 1 1404
cemetery 2 1405
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "You must pay 1000 Life Points in order to play this card.  Would you like to?"
expect skip-boxes
check life 1 7000
check deck-count 1 4
check copies 1402 1
check cemetery 1 1401
check cemetery 2 1405
)claim"},
    {69, "Pay 1000 Life Points.",
     Shipped(56),
     R"claim(# declined, nothing is paid and nothing moves
hand 1 1401
cemetery 1 1402
refresh 1 1
answer No
click BattleForm.PlayButton
expect box "Confirmation" "You must pay 1000 Life Points in order to play this card.  Would you like to?"
check life 1 8000
check hand 1 1401
check cemetery 1 1402
)claim"},
    {71, "Pay 1000 Life Points for each of your opponent's Monsters.  Destroy all of your opponent's Monsters.",
     Shipped(91),
     R"claim(hand 1 1401
monster 1 1 1402
monster 2 1 1403
monster 2 2 1404
monster 2 3 1405
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "You must pay 3000 Life Points in order to play this card.  Would you like to?"
expect skip-boxes
check life 1 5000
check life 2 8000
check cemetery 2 1403 1404 1405
check zone 1 monster 1 1402
)claim"},
    {72, "Destroy the face-up Monster with the lowest attack strength on your opponent's Field.",
     Shipped(573),
     R"claim(hand 1 1401
monster 2 1 1402
monster 2 2 1404 defence down
monster 2 3 1403
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery 2 1402
check zone 2 monster 2 1404
)claim"},
    {80, "Your opponent gains 500 Life Points.  Draw 2 cards.",
     Shipped(615),
     R"claim(hand 1 1401
deck 1 1403 1404 1405
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Your opponent will gain 500 Life Points when you play this card.  Do you wish to?"
expect skip-boxes
check life 2 8500
check life 1 8000
check hand-count 1 2
check deck-count 1 1
)claim"},
    {81, "Choose 1 face-up Monster on the Field.  Each player loses Life Points equal to its attack strength, then it is destroyed.",
     Shipped(512),
     R"claim(hand 1 1401
monster 2 1 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a face-up Monster on the Field."
lclick BattleForm.OppMonPic(0)
check life 1 6000
check life 2 6000
check cemetery 2 1403
)claim"},
    {81, "You can also activate this Set card when your opponent declares an attack: the same is done with the attacking Monster.",
     Shipped(512),
     R"claim(magic 1 1 1401 down
monster 1 1 1404 defence
monster 2 1 1403
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Brute attacks your Test Wall!"
expect box "Confirmation" "You have a Set [Claim Card].  Would you like to activate it now?" card 1401
expect box "Effect" "2000 damage is done to each player!"
expect skip-boxes
check life 1 6000
check life 2 6000
check cemetery 2 1403
check cemetery 1 1401
check zone 1 monster 1 1404
)claim"},
    {82, "Both players discard their hands, then draw as many cards as they discarded.",
     Shipped(252),
     R"claim(hand 1 1401 1406 1406
hand 2 1407
deck 1 1402 1403 1404
deck 2 1404 1404
refresh 1 1
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check hand 1 1402 1403
check hand 2 1404
check cemetery 1 1401 1406 1406
check cemetery 2 1407
)claim"},
    {86, "When you change this card from attack mode to defense mode, destroy 1 Monster on the Field.",
     Shipped(105),
     R"claim(monster 1 1 1401
monster 2 1 1405
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Effect" "Choose a monster to destroy."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your opponent's Test Giant is destroyed!"
check zone 1 monster 1 1401 Position=1
check cemetery 2 1405
)claim"},
    {87, "When this card is flipped face-up, or changed from face-up defense mode to attack mode, return 1 Monster on the Field to its owner's hand.",
     Shipped(161),
     R"claim(monster 1 1 1401 defence
monster 2 1 1405
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Effect" "Choose a monster to return to a player's hand."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your opponent's Test Giant is returned to its owner's hand!"
check zone 1 monster 1 1401 Position=0
check hand 2 1405
)claim"},
    {93, "Gain control of 1 of your opponent's Monsters until the end of the turn.",
     Shipped(588),
     R"claim(hand 1 1401
monster 2 1 1405
deck 1 1402
deck 2 1404 1404
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "You gain control of your opponent's Test Giant!"
check zone 1 monster 1 1405
on box "Beginning of Turn" "Your Turn."
  check zone 2 monster 1 1405
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {95, "Pay 1000 Life Points.  Your opponent discards 1 card at random from his or her hand, then 1 card of his or her choice.",
     Shipped(564),
     R"claim(hand 1 1401
hand 2 1402 1403 1404
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "You must pay 1000 Life Points in order to play this card.  Would you like to?"
expect skip-boxes
check life 1 7000
check hand-count 2 1
check cemetery-count 2 2
)claim"},
    {97, "Choose 1 of your Monsters.  Return it and your whole hand to the deck, shuffle your deck, then draw as many cards as you returned to it.",
     Shipped(179),
     R"claim(monster 1 1 1405
hand 1 1401 1403 1404
deck 1 1402 1402 1402 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose one of your monsters."
lclick BattleForm.YourMonPic(0)
check zone 1 monster 1 0
check cemetery 1 1401
check hand-count 1 3
check deck-count 1 4
check copies 1405 1
)claim"},
    {97, "A Monster you took from your opponent goes back to his or her deck and is not drawn for.",
     Shipped(179),
     R"claim(monster 1 1 1405 Owner=2
hand 1 1401 1403 1404
deck 1 1402 1402 1402 1402
deck 2 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose one of your monsters."
lclick BattleForm.YourMonPic(0)
check hand-count 1 2
check deck-count 1 4
check deck-count 2 2
check copies 1405 1
)claim"},
    {99, "While this card is face-up on your Field, you have no hand limit: you don't discard down to 6 cards at the end of your turn.",
     Shipped(345),
     R"claim(magic 1 1 1401
hand 1 1402 1402 1402 1402 1402 1402 1402 1402
deck 1 1402 1402
deck 2 1404 1404
refresh 1 1
on box "End of Turn" "It's your opponent's turn."
  check hand-count 1 8
repeat 3
  click BattleForm.DoneButton
end
click BattleForm.DoneButton
expect skip-boxes
)claim"},
    {101, "This card can attack your opponent directly.",
     Shipped(17),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "This Monster can attack your opponent directly.  Would you like to?"
expect box "*" "Your Claim Card attacks!"
expect box "*" "Claim Card attacks your opponent directly!"
check life 2 5700
)claim"},
    {103, "Sacrifice 2 of your Monsters to do 1000 damage to your opponent.",
     Shipped(377),
     R"claim(monster 1 1 1401
monster 1 2 1402
monster 1 3 1403
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Choose" "Choose 2 monsters to sacrifice."
lclick BattleForm.YourMonPic(1)
answer Yes
lclick BattleForm.YourMonPic(2)
expect skip-boxes
check life 2 7000
check cemetery 1 1402 1403
)claim"},
    {104, "Return all Magic and Trap cards on the Field to their owners' hands.",
     Shipped(80),
     R"claim(hand 1 1401
magic 1 1 1406
magic 2 1 1407 down
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check hand 1 1406
check hand 2 1407
check cemetery 1 1401
)claim"},
    {108, "chooses 1 of ten effects at random.\r\n1: You gain 2000 Life Points.\r\n2: You lose half of your Life Points.\r\n3: Draw 2 cards.\r\n4: Discard 1 card from your hand at random.\r\n5: Do 1000 damage to your opponent.\r\n6: Your opponent loses half of his or her Life Points.\r\n7: Your opponent discards his or her hand.\r\n8: Discard your hand.\r\n9: You lose 2000 Life Points.\r\n10: Nothing happens.",
     Shipped(356),
     R"claim(# each of the ten, played from the same board
# (1)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 10
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(1) You gain 2000 Life Points!"
expect skip-boxes
check life 1 10000
# (2)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 3
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(2) You lose half of your Life Points!"
expect skip-boxes
check life 1 4000
# (3)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 20
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(3) You draw 2 cards!"
expect skip-boxes
check hand 1 1402 1403 1403 1404
# (4)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 5
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(4) You discard 1 card at random!"
expect skip-boxes
check hand-count 1 1
check cemetery-count 1 2
# (5)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 4
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(5) You do 1000 damage to your opponent!"
expect skip-boxes
check life 2 7000
# (6)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 1
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(6) Your opponent loses half of his or her Life Points!"
expect skip-boxes
check life 2 4000
# (7)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 8
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(7) Your opponent discards his or her hand!"
expect skip-boxes
check hand-count 2 0
check cemetery 2 1406 1407
# (9)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 31
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(9) You lose 2000 Life Points!"
expect skip-boxes
check life 1 6000
# (10)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 23
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(10) Nothing happens!"
expect skip-boxes
check hand 1 1402 1403
check hand 2 1406 1407
check life 1 8000
check life 2 8000
# (8)
hand 1 1401 1402 1403
hand 2 1406 1407
deck 1 1403 1404
cemetery 1
cemetery 2
life 1 8000
life 2 8000
refresh 1 1
seed 6
click BattleForm.PlayButton
expect box "Effect" "The Claim Card Spins!  Around and around it goes! Where it stops, nobody knows!"
expect box * "(8) You discard your hand!"
expect skip-boxes
check hand-count 1 0
check cemetery-count 1 3
)claim"},
    {111, "Activate when your opponent declares an attack.  Destroy your opponent's Monster in attack mode with the highest attack strength.",
     Shipped(459),
     R"claim(monster 1 1 1402
monster 2 1 1403
monster 2 2 1405
monster 2 3 1404 defence
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check cemetery 2 1405
)claim"},
    {115, "Both players gain 1500 Life Points.",
     Shipped(388),
     R"claim(life 1 3000
life 2 4000
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 4500
check life 2 5500
check cemetery 1 1401
)claim"},
    {116, "Activate when your opponent declares an attack.  Stop the attack and end the Battle Phase.",
     Shipped(587),
     R"claim(monster 1 1 1402
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check life 1 8000
check value OpponentPhase 5
check zone 1 monster 1 1402
)claim"},
    {122, "This card can't be Equipped with Equipment Magic cards.  Any Equipment Magic card Equipped on it is destroyed.",
     Shipped(645),
     R"claim(card 1410 "Name=Test Blade" Kind=2 SubKind=5 EffectCode=17 EffectParam1=1401 EffectParam3=500
monster 1 1 1401
hand 1 1410
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target for the attachment."
lclick BattleForm.YourMonPic(0)
expect box "Effect" "Your card is destroyed!" card 1410
check zone 1 magic 1 0
check cemetery 1 1410
check zone 1 monster 1 1401 Attack=1300
)claim"},
    {123, "Pay half of your Life Points.  Draw 2 cards.",
     Shipped(164),
     R"claim(life 1 5000
hand 1 1401
deck 1 1403 1404 1405 1402
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 2500
check life 2 8000
check hand-count 1 2
check deck-count 1 2
)claim"},
    {123, "Pay half of your Life Points.  Draw 3 cards.",
     Shipped(147),
     R"claim(life 1 5000
hand 1 1401
deck 1 1403 1404 1405 1402
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 2500
check hand-count 1 3
check deck-count 1 1
)claim"},
    {125, "When this card is destroyed or sacrificed, its controller loses half of his or her Life Points.",
     Shipped(632),
     R"claim(monster 2 1 1403
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1 1401
# 850 Battle Damage, then half of the 7,150 left
check life 1 3575
)claim"},
    {125, "or sacrificed",
     Shipped(632),
     R"claim(monster 1 1 1401
hand 1 1405
monster 1 2 1402
refresh 1 1
answer Yes
click BattleForm.PlayButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check zone 1 monster 1 1405
check life 1 4000
)claim"},
    {126, "While this card is face-up on your Field, draw 1 additional card during each of your Draw Phases.",
     Shipped(230),
     R"claim(magic 1 1 1401
deck 1 1402 1403 1404
deck 2 1404 1404
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check hand 1 1402 1403
)claim"},
    {131, "When your opponent's Monster does Battle Damage to you, you can discard this card from your hand to reduce that damage to 0.",
     Shipped(325),
     R"claim(hand 1 1401
monster 1 1 1402
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check life 1 8000
check cemetery-count 1 2
check hand 1
)claim"},
    {135, "Pay 800 Life Points.  Search your deck for 1 card and put it into your hand.  Shuffle your deck afterward.",
     Shipped(146),
     R"claim(hand 1 1401
deck 1 1402 1405 1404
refresh 1 1
answer Yes
click BattleForm.PlayButton
  click ShowDeckForm.Command3D3
  click ShowDeckForm.CloseButton
expect box "Confirmation" "You must pay 800 Life Points to play this card.  Do you wish to?"
expect box "Effect" "Choose a card in your deck."
expect skip-boxes
check life 1 7200
check hand-count 1 1
check deck-count 1 2
check copies 1401 1
)claim"},
    {136, "Pay 500 Life Points.  Choose 1 card in your Cemetery and put it into your hand.",
     Shipped(189),
     R"claim(hand 1 1401
cemetery 1 1402 1405
refresh 1 1
answer Yes
click BattleForm.PlayButton
  click ShowDiscardForm.Command3D3
  click ShowDiscardForm.CloseButton
expect box "Confirmation" "You must pay 500 Life Points to play this card.  Do you wish to?"
expect box "Effect" "Choose a card in your Cemetery."
expect skip-boxes
check life 1 7500
check hand-count 1 1
check cemetery-count 1 2
check copies 1401 1
)claim"},
    {137, "Activate when your opponent attacks.  The attack is moved onto another Monster of your choice on your Field.",
     Shipped(264),
     R"claim(monster 1 1 1402
monster 1 2 1404 defence
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes 2
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1402
check zone 1 monster 2 1404
check life 1 8000
check life 2 7500
check zone 2 monster 1 1403
)claim"},
    {144, "All Earth Main-Type monsters gain 500 attack and -400 Defense.",
     Shipped(431),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
card 1411 "Name=Test Stranger" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=2 SubType=4
hand 1 1401
monster 1 1 1410
monster 1 2 1411
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1410 Attack=2000 Defense=600
check zone 2 monster 1 1410 Attack=2000 Defense=600
check zone 1 monster 2 1411 Attack=1500 Defense=1000
)claim"},
    {144, "All Water Main-Type monsters gain 500 attack and -400 Defense.",
     Shipped(427),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=2 SubType=4
card 1411 "Name=Test Stranger" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
hand 1 1401
monster 1 1 1410
monster 1 2 1411
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1410 Attack=2000 Defense=600
check zone 2 monster 1 1410 Attack=2000 Defense=600
check zone 1 monster 2 1411 Attack=1500 Defense=1000
)claim"},
    {144, "All Fire Main-Type monsters gain 500 attack and -400 Defense.",
     Shipped(430),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=3 SubType=4
card 1411 "Name=Test Stranger" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
hand 1 1401
monster 1 1 1410
monster 1 2 1411
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1410 Attack=2000 Defense=600
check zone 2 monster 1 1410 Attack=2000 Defense=600
check zone 1 monster 2 1411 Attack=1500 Defense=1000
)claim"},
    {144, "All Air Main-Type monsters gain 500 attack and -400 Defense.",
     Shipped(428),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=4 SubType=4
card 1411 "Name=Test Stranger" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
hand 1 1401
monster 1 1 1410
monster 1 2 1411
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1410 Attack=2000 Defense=600
check zone 2 monster 1 1410 Attack=2000 Defense=600
check zone 1 monster 2 1411 Attack=1500 Defense=1000
)claim"},
    {144, "All Light Main-Type monsters gain 500 attack and -400 Defense.",
     Shipped(429),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=5 SubType=4
card 1411 "Name=Test Stranger" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
hand 1 1401
monster 1 1 1410
monster 1 2 1411
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1410 Attack=2000 Defense=600
check zone 2 monster 1 1410 Attack=2000 Defense=600
check zone 1 monster 2 1411 Attack=1500 Defense=1000
)claim"},
    {144, "All Dark Main-Type monsters gain 500 attack and -400 Defense.",
     Shipped(426),
     R"claim(card 1410 "Name=Test Kin" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=6 SubType=4
card 1411 "Name=Test Stranger" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=4
hand 1 1401
monster 1 1 1410
monster 1 2 1411
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1410 Attack=2000 Defense=600
check zone 2 monster 1 1410 Attack=2000 Defense=600
check zone 1 monster 2 1411 Attack=1500 Defense=1000
)claim"},
    {146, "Once per turn, you can double this card's attack and defense strengths until the end of the turn.  If you do, this card is destroyed at the end of the turn.",
     Shipped(297),
     R"claim(monster 1 1 1401
deck 1 1402 1402
deck 2 1404 1404
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" *
# once per turn: the next click offers nothing
check zone 1 monster 1 1401 Attack=4200 Defense=3300
lclick BattleForm.YourMonPic(0)
on box "End of Turn" "It's your opponent's turn."
  check cemetery 1 1401
repeat 3
  click BattleForm.DoneButton
end
click BattleForm.DoneButton
expect skip-boxes
)claim"},
    {147, "Activate when your opponent Sets a Monster.  That Monster is turned face-up in attack mode (its Reverse Effect is not activated).",
     Shipped(219),
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
magic 1 1 1401 down
hand 2 1410
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes
opponent RunMainPhaseStep 39
expect box "Summon" "Your opponent Sets this card." card -1
expect box "Confirmation" "Would you like to activate this card?" card 1401
check zone 2 monster 1 1410 FaceDown=0 Position=0
check life 1 8000
check cemetery 1 1401
)claim"},
    {151, "This card can absorb 1 of your opponent's Monsters as an Equipment card (only 1 at a time).  This card's attack and defense strengths become those of the absorbed Monster.",
     Shipped(533),
     R"claim(monster 1 1 1401
monster 2 1 1405
monster 2 2 1403
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Effect" "Choose an opponent's monster."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your Claim Card absorbs your opponent's Test Giant!"
check zone 1 magic 1 1405 AttachedTo=1
check zone 1 monster 1 1401 Attack=2600
check zone 2 monster 1 0
# only 1 at a time
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Effect" "You already have a monster absorbed."
check zone 2 monster 2 1403
)claim"},
    {151, "If this card would be destroyed as a result of Battle, the absorbed Monster is destroyed instead, and in a battle between two Monsters in attack mode both players lose Life Points equal to the difference in attack strength.",
     Shipped(533),
     R"claim(card 1412 "Name=Test Titan" Kind=1 Level=9 Attack=3000 Defense=3000
monster 1 1 1401
magic 1 1 1405 AttachedTo=1
monster 2 1 1412
deck 1 1402
deck 2 1402
settle
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Claim Card attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1412
expect box "Battle" "Your Monster is destroyed!"
expect box "Test Giant Shield" "Your Claim Card shields itself with it's absorbed creature!  It is prevented from being destroyed, and you both lose 400 Life Points instead!"
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 1 1405
check life 1 7600
check life 2 7600
)claim"},
    {151, "While this card is on the Field, no other Monster of either player can attack, and while it is face-up, none can change its battle position.",
     Shipped(533),
     R"claim(monster 1 1 1401
monster 1 2 1402
monster 2 1 1403
deck 1 1402
deck 2 1402
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(1)
expect no-box
check zone 1 monster 2 1402 Position=0
# it changes its own
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
check zone 1 monster 1 1401 Position=1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(1)
expect box "Can't" "That monster cannot attack."
check life 2 8000
# nor does the computer's Monster attack
turn 2
phase 1 0
phase 2 4
opponent OpponentBattlePhase
expect no-box
check life 1 8000
check zone 1 monster 2 1402
)claim"},
    {151, "While this card is on the Field, no other Monster of either player can attack, and while it is face-up, none can change its battle position.",
     Shipped(533),
     R"claim(# face-down it still holds the attacks, but not the battle positions
monster 1 1 1401 defence down
monster 1 2 1402
monster 2 1 1403
deck 1 1402
deck 2 1402
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(1)
check zone 1 monster 2 1402 Position=1
monster 1 2 1403
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(1)
expect box "Can't" "That monster cannot attack."
check life 2 8000
)claim"},
    {152, "Do 500 damage to your opponent, plus 400 damage for each copy of this card in both Cemeteries.",
     Shipped(370),
     R"claim(hand 1 1401 1401
cemetery 1 1401 1402
cemetery 2 1401 1406
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 6700
check life 1 8000
check cemetery 1 1401 1402 1401
)claim"},
    {152, "Do 500 damage to your opponent, plus 400 damage for each copy of this card in both Cemeteries.",
     Shipped(370),
     R"claim(# with no copy in either Cemetery, only the 500
hand 1 1401
cemetery 1 1402
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7500
)claim"},
    {157, "When your Monster does Battle Damage to your opponent, you can activate this card from your hand or while it is Set.  You gain Life Points equal to the damage.",
     Shipped(469),
     R"claim(hand 1 1401
monster 1 1 1403
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Attack" "Your Test Brute attacks!"
expect box "Attack" "Test Brute attacks your opponent directly!"
expect box "Confirmation" "You have this card in your hand.  Would you like to activate it now?" card 1401
expect box "Effect" "You gain 2000 Life Points!"
check life 2 6000
check life 1 10000
check cemetery 1 1401
)claim"},
    {159, "Reverse: All Monsters on the Field are returned to their owners' decks, and the decks are shuffled.  Each player reveals cards from the top of his or her deck until as many Monsters come out as he or she had returned: each Monster of Level 4 or lower is Set in defense mode, and every other card revealed, a Monster of Level 5 or higher included, is sent to the Cemetery.",
     Shipped(530),
     R"claim(seed 9
monster 1 1 1401 defence down
monster 1 2 1402
monster 2 1 1405
deck 1 1406 1403
deck 2 1406 1404
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Reverse Effect" "Your Claim Card's effect is activated!" card 1401
expect box "Draw" "A Claim Card is revealed from your deck!" card 1401
expect box "Reaction" "It is put onto the Field!"
expect box "Draw" "A Test Charm is revealed from your deck!" card 1406
expect box "Discard" "It is discarded!"
expect box "Draw" "A Test Knight is revealed from your deck!" card 1402
expect box "Reaction" "It is put onto the Field!"
expect box "Draw" "A Test Giant is revealed from your opponent's deck!" card 1405
expect box "Discard" "It is discarded!"
check board
  monster 1 1 1401 defence down
  monster 1 2 1402 defence down
  deck 1 1403
  cemetery 1 1406
  deck 2 1404 1406
  cemetery 2 1405
)claim"},
    {160, "Choose 1 of your opponent's face-down Monsters.  Reveal it and remove it from the Field.",
     Shipped(357),
     R"claim(hand 1 1401
monster 2 1 1405
monster 2 2 1404 defence down
refresh 1 1
click BattleForm.PlayButton
expect box "Select" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect box "Can't" "That target is not valid."
lclick BattleForm.OppMonPic(1)
expect box "Can't" "There is no additional effect." card 1404
check copies 1404 0
check zone 2 monster 1 1405
)claim"},
    {160, "If it is a Monster with a Reverse Effect, also remove every copy of it from both players' decks; some Monsters with a Reverse Effect are left in the decks.",
     Shipped(357),
     R"claim(# a Reverse Effect Monster that counts: every copy leaves both decks
hand 1 1401
monster 2 1 562 defence down
deck 2 562 1402
deck 1 562
refresh 1 1
click BattleForm.PlayButton
expect box "Select" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 562 0
check deck 2 1402
check cemetery 1 1401
# one that does not count: only the Monster on the Field is removed
card 1410 "Name=Test Seer" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=33 EffectParam1=1
hand 1 1401
monster 2 1 1410 defence down
deck 2 1410 1402
deck 1 1410
settle
click BattleForm.PlayButton
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 1410 2
check zone 2 monster 1 0
)claim"},
    {161, "Choose 1 of your opponent's face-down Magic or Trap cards.  Reveal it and remove it from the Field.",
     Shipped(224),
     R"claim(hand 1 1401
magic 2 1 1406
magic 2 2 1407 down
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a target"
lclick BattleForm.OppMTPic(0)
expect box "Can't" "That target is not valid."
lclick BattleForm.OppMTPic(1)
expect box "Effect" "There is no additional effect." card 1407
check copies 1407 0
check zone 2 magic 1 1406
)claim"},
    {163, "While this card is face-up on your Field, your turn goes from the Draw Phase straight to Main Phase 1",
     Shipped(139),
     R"claim(magic 1 1 1401
deck 1 1402 1403 1404
deck 2 1404 1404
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
click BattleForm.DoneButton
check value PlayerPhase 3
)claim"},
    {164, "This card has no effect yet: played, or activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Shipped(619),
     R"claim(hand 1 1401 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "This effect has not yet been implemented."
check hand 1 1401 1401
check zone 1 magic 1 0
click BattleForm.RightCardButton
click BattleForm.PlayButton2
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 1401 FaceDown=1
check hand 1 1401
)claim"},
    {165, "When this card is attacked, the attacking Monster is returned to its owner's hand at the end of the Battle.",
     Shipped(757),
     R"claim(monster 1 1 1404
monster 2 1 1401 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check hand 1 1404
check zone 1 monster 1 0
check life 1 7550
)claim"},
    {168, "This card has no effect yet: played, or activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Shipped(665),
     R"claim(hand 1 1401 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "This effect has not yet been implemented."
check hand 1 1401 1401
check zone 1 magic 1 0
click BattleForm.RightCardButton
click BattleForm.PlayButton2
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 1401 FaceDown=1
check hand 1 1401
)claim"},
    {174, "Return 1 card from your opponent's hand to his or her deck.",
     Shipped(47),
     R"claim(hand 1 1401
hand 2 1405 1404
deck 2 1402
refresh 1 1
click BattleForm.PlayButton
  click OppHandForm.Command3D2
  click OppHandForm.Command3D3
expect box "Choose" "Choose a card from your opponent's hand."
expect skip-boxes
check hand 2 1405
check deck-count 2 2
check copies 1404 1
)claim"},
    {177, "While this card is face-up on the Field, each attack costs the attacking player 2000 Life Points, and a Monster whose controller has fewer can't attack.",
     Shipped(458),
     R"claim(magic 1 1 1401
monster 1 1 1403
monster 2 1 1402
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 6000
check life 2 7500
check cemetery 2 1402
check zone 1 magic 1 1401
)claim"},
    {177, "While this card is face-up on the Field, each attack costs the attacking player 2000 Life Points, and a Monster whose controller has fewer can't attack.",
     Shipped(458),
     R"claim(# with fewer Life Points than the toll, the player's Monster can't attack
magic 1 1 1401
monster 1 1 1403
monster 2 1 1405
life 1 1999
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "Can't" "That monster cannot attack."
check life 1 1999
check zone 1 monster 1 1403
)claim"},
    {178, "Activate when your opponent declares an attack.  Equip this card on the attacking Monster and stop the attack.  The Equipped Monster can't attack.",
     Shipped(495),
     R"claim(monster 1 1 1402
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1402
check zone 1 magic 1 1401 FaceDown=0 AttachedTo=7
battle CanAttack 2 1
check-battle result 0
)claim"},
    {179, "While this card is face-up on the Field, the player's cards that would be sent to the Cemetery are removed from the game instead.",
     Shipped(596),
     R"claim(monster 2 1 1401
monster 1 1 1402
monster 2 2 1405
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check cemetery 1
check copies 1402 2
)claim"},
    {179, "This binds only the player, whoever controls this card; the computer opponent's cards still go to its Cemetery.",
     Shipped(596),
     R"claim(# held by the player: the player's destroyed Monster leaves the game, the computer's goes to its Cemetery
monster 1 1 1401
monster 1 2 1404
monster 2 1 1402
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1
check copies 1404 0
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1402
)claim"},
    {181, "After this card attacks, it changes to defense mode; after a direct attack it also gets 2 counters",
     Fixture("Kind=1 Level=4 Attack=1800 Defense=1000"),
     R"claim(monster 1 1 1401
monster 1 2 1401
monster 2 1 1402 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 Position=1 EffectParam1=0
check cemetery 2 1402
lclick BattleForm.YourMonPic(1)
expect box "Attack" "Your Claim Card attacks!"
expect box "Attack" "Claim Card attacks your opponent directly!"
check life 2 6200
check zone 1 monster 2 1401 Position=1 EffectParam1=2
)claim"},
    {181, "Its battle position can't be changed while it has a counter on it; 1 counter is removed at the end of each of your turns.",
     Shipped(990),
     R"claim(monster 1 1 1401 defence EffectParam1=2
deck 1 1402 1402 1402
deck 2 1404 1404 1404
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
check zone 1 monster 1 1401 Position=1
on box "End of Turn" "It's your opponent's turn."
  check zone 1 monster 1 1401 EffectParam1=1
on box "Beginning of Turn" "Your Turn."
  check zone 1 monster 1 1401 EffectParam1=1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
click BattleForm.DoneButton
click BattleForm.DoneButton
expect skip-boxes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
check zone 1 monster 1 1401 Position=1
on box "End of Turn" "It's your opponent's turn."
  check zone 1 monster 1 1401 EffectParam1=0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
click BattleForm.DoneButton
click BattleForm.DoneButton
expect skip-boxes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
check zone 1 monster 1 1401 Position=0
)claim"},
    {182, "If this card attacks a Monster in defense mode whose defense strength is lower than this card's attack strength, do the difference as Battle Damage to your opponent.",
     Shipped(1200),
     R"claim(monster 1 1 1401
monster 1 2 1401
monster 2 1 1402 defence
monster 2 2 1404 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 2 7200
check cemetery 2 1402
# against a higher defense strength, nothing passes through
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check life 2 7200
check life 1 7300
)claim"},
    {183, "Equip only on a Monster on your Field.  If the Equipped Monster attacks a Monster in defense mode whose defense strength is lower than its attack strength, do the difference as Battle Damage to your opponent.",
     Shipped(353),
     R"claim(hand 1 1401
monster 1 1 1403
monster 1 2 1403
monster 2 1 1402 defence
monster 2 2 1402 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target for the attachment."
lclick BattleForm.OppMonPic(0)
expect box "Can't" "That target is invalid."
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 magic 1 1401 AttachedTo=1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1402
check life 2 7000
# a Monster without it does no damage through defense
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check cemetery 2 1402 1402
check life 2 7000
)claim"},
    {186, "Reverse: Destroy all of your opponent's Level 1 Monsters.",
     Shipped(355),
     R"claim(card 1410 "Name=Test Sprout" Kind=1 Level=1 Attack=300 Defense=300 MainType=1 SubType=20
monster 1 1 1401 defence down
monster 1 2 1410
monster 2 1 1410
monster 2 2 1402
monster 2 3 1410 defence down
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check cemetery 2 1410 1410
check zone 2 monster 2 1402
check zone 1 monster 2 1410
)claim"},
    {187, "Pay half of your Life Points to negate the Summon of a Monster, or the activation of a Magic or Trap card.",
     Shipped(579),
     R"claim(magic 1 1 1401 down
hand 2 1402
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes
opponent RunMainPhaseStep 39
expect box "Summon" "Your opponent Normal Summons this card!" card 1402
expect box "Confirmation" "You have a Claim Card placed. Would you like to activate it now?" card 1401
expect skip-boxes
check life 1 4000
check zone 2 monster 1 0
check zone 1 magic 1 0
)claim"},
    {190, "Reverse: Special Summon 1 copy of this card from your deck.  Shuffle your deck afterward.",
     Shipped(485),
     R"claim(monster 1 1 1401 defence down
deck 1 1402 1401 1403
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Reverse Effect" "Your Claim Card's effect is activated!" card 1401
check zone 1 monster 2 1401
check deck-count 1 2
check copies 1401 2
)claim"},
    {193, "Choose 1 of your opponent's Monsters and 1 of yours.  Destroy your opponent's Monster, and give your Monster to your opponent.",
     Shipped(503),
     R"claim(hand 1 1401
monster 1 1 1402
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose one of your opponent's monsters, and one of yours."
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Now choose one of your opponent's monsters."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1405
check cemetery 1 1401
check zone 1 monster 1 0
check copies 1402 1
check zone 2 monster 1 1402
)claim"},
    {193, "Choose 1 of your opponent's Monsters and 1 of yours.",
     Shipped(503),
     R"claim(# without a Monster of the opponent's the card is refused and stays in the hand
hand 1 1401
monster 1 1 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "Your opponent has no monsters on the field."
check hand 1 1401
check zone 1 monster 1 1402
)claim"},
    {193, "Choose 1 of your opponent's Monsters and 1 of yours.",
     Shipped(503),
     R"claim(# without a Monster of your own the card is refused and stays in the hand
hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You have no monsters on the field."
check hand 1 1401
check zone 2 monster 1 1405
)claim"},
    {194, "Activate when your opponent declares an attack.  Stop the attack, and do damage to your opponent equal to the attacking Monster's attack strength.",
     Shipped(634),
     R"claim(monster 1 1 1402
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1402
check life 1 8000
check life 2 6000
)claim"},
    {196, "At the end of each turn, the player whose turn it is takes an additional turn.  Then this card is destroyed.",
     Shipped(138),
     R"claim(field 1401 1
deck 1 1402 1402 1402
deck 2 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect box "Effect" "You take an additional turn."
check value WhoseTurn 1
check cemetery 1 1401
check field 0
check hand 1 1402
)claim"},
    {198, "Reverse: Look at 1 of your opponent's face-down Monsters.  If it is an Effect Monster, destroy it.",
     Shipped(534),
     R"claim(card 1410 "Name=Test Burner" Kind=1 SubKind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
monster 1 1 1401 defence down
monster 2 1 1404 defence down
monster 2 2 1410 defence down
refresh 1 1
answer No
answer Yes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Reverse Effect" "Your Claim Card's effect is activated!" card 1401
expect box "Confirmation" "Look at your opponent's monster in slot 1 (from the left)?"
expect box "Confirmation" "Look at your opponent's monster in slot 2 (from the left)?"
expect box "Result" "It is destroyed!" card 1410
check cemetery 2 1410
check zone 2 monster 1 1404 FaceDown=1
)claim"},
    {199, "Increase the defense strength of all Monsters in defense mode by 200.",
     Shipped(509),
     R"claim(hand 1 1401
monster 1 1 1404 defence
monster 1 2 1402
monster 2 1 1404 defence
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check field 1401
check zone 1 monster 1 1404 Defense=2700
check zone 2 monster 1 1404 Defense=2700
check zone 1 monster 2 1402 Defense=1000
)claim"},
    {201, "Increase this card's attack and defense strengths by 300 for each card in your hand.",
     Shipped(688),
     R"claim(monster 1 1 1401
hand 1 1402 1406
settle
check zone 1 monster 1 1401 Attack=3200 Defense=3000
hand 1
settle
check zone 1 monster 1 1401 Attack=2600 Defense=2400
)claim"},
    {201, "Increase this card's attack and defense strengths by 500 for each card in your hand.",
     Shipped(1318),
     R"claim(monster 1 1 1401
hand 1 1402 1406 1407
settle
check zone 1 monster 1 1401 Attack=3200 Defense=3600
)claim"},
    {203, "Pay 2000 Life Points.  Special Summon 1 random Monster from your Cemetery.",
     Shipped(340),
     R"claim(hand 1 1401
cemetery 1 1406 1405 1407
refresh 1 1
answer Yes 2
click BattleForm.PlayButton
expect box "Confirmation" "You must pay 2000 Life Points in order to play this card.  Would you like to?"
expect box "Confirmation" "Play this Monster in attack mode? (If no, it will be played in defense mode)"
expect skip-boxes
check life 1 6000
check zone 1 monster 1 1405 Position=0
check cemetery 1 1406 1407 1401
)claim"},
    {204, "Increase the attack strength of all Fish Sub-Type Monsters on the Field by 700.",
     Shipped(358),
     R"claim(card 1410 "Name=Test Carp" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=3 SubType=13
hand 1 1401
monster 1 1 1410
monster 1 2 1402
monster 2 1 1410
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 1410 Attack=1700
check zone 2 monster 1 1410 Attack=1700
check zone 1 monster 2 1402 Attack=1500
)claim"},
    {205, "Roll 2 six-sided dice.  Do 100 damage times the total of the rolls to your opponent.",
     Shipped(167),
     R"claim(seed 1
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Die Roll" "The roll is a 2!"
expect box "Die Roll" "The roll is a 6!"
expect box "Damage" "It does 800 damage to your opponent!"
expect skip-boxes
check life 2 7200
check cemetery 1 1401
)claim"},
    {206, "Destroy all face-up Magic cards or all face-up Trap cards on the Field.",
     Shipped(593),
     R"claim(hand 1 1401
magic 1 1 1406
magic 2 1 1406
magic 2 2 1407 up
magic 2 3 1406 down
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to destroy all Magic Cards? (If no, all Trap cards will be destroyed)."
expect skip-boxes
check board
  magic 2 2 1407
  magic 2 3 1406
  cemetery 1 1406 1401
  cemetery 2 1406
)claim"},
    {208, "While this card is face-up on the Field, only 1 Monster on each side can attack each turn.",
     Shipped(678),
     R"claim(magic 2 1 1401
monster 1 1 1403
monster 1 2 1403
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check life 2 6000
lclick BattleForm.YourMonPic(1)
expect box "Can't" "That monster cannot attack."
check life 2 6000
)claim"},
    {211, "During your Standby Phase, sacrifice 1 other Monster on your Field or destroy this card.",
     Shipped(391),
     R"claim(monster 1 1 1401
monster 1 2 1402
deck 1 1403 1403
deck 2 1404 1404
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
answer Yes 2
click BattleForm.DoneButton
expect box "Confirmation" "Your Claim Card requires you to sacrifice a monster. Would you like to?" card 1401
expect box "Confirmation" "Sacrifice this monster?" card 1402
check zone 1 monster 1 1401
check zone 1 monster 2 0
)claim"},
    {211, "or destroy this card",
     Shipped(391),
     R"claim(monster 1 1 1401
monster 1 2 1402
deck 1 1403 1403
deck 2 1404 1404
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
answer No
click BattleForm.DoneButton
expect box "Confirmation" "Your Claim Card requires you to sacrifice a monster. Would you like to?" card 1401
expect box "Effect" "Your Claim Card is destroyed!" card 1401
check zone 1 monster 1 0
check cemetery 1 1401
check zone 1 monster 2 1402
)claim"},
    {212, "During your Standby Phase, if this card is in your Cemetery, you gain 500 Life Points.",
     Shipped(249),
     R"claim(cemetery 1 1401
deck 1 1403 1404 1402
deck 2 1407 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check life 1 8000
click BattleForm.DoneButton
expect skip-boxes
check life 1 8500
)claim"},
    {213, "While this card is face-up on the Field, whenever its controller gains Life Points, do 300 damage to his or her opponent.",
     Shipped(504),
     R"claim(monster 1 1 1401
monster 2 1 1401
refresh 1 1
call GainLifePoints 1 500
expect box "Damage" "Your Monster does 300 to your opponent!"
check life 1 8500
check life 2 7700
call GainLifePoints 2 1000
expect box "Damage" "Your opponent's Monster does 300 to you!"
check life 2 8700
check life 1 8200
# face-down it does nothing
monster 1 1 1401 defence down
settle
call GainLifePoints 1 500
check life 1 8700
check life 2 8700
)claim"},
    {214, "Activate when your opponent Summons a Monster.  Destroy all Monsters on the Field.",
     Shipped(598),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
monster 2 1 1404
hand 2 1403
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes
opponent RunMainPhaseStep 39
expect skip-boxes
check cemetery 1 1402 1401
check cemetery-count 2 2
)claim"},
    {221, "Once per turn, you can sacrifice 1 of your Monsters to do damage to your opponent equal to half of its attack strength.",
     Shipped(677),
     R"claim(monster 1 1 1401
monster 1 2 1403
monster 1 3 1403
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Effect" "Choose a monster to sacrifice."
lclick BattleForm.YourMonPic(1)
expect box "Effect" "Your monster does 1000 to your opponent!"
check life 2 7000
check cemetery 1 1403
# once per turn: the next click offers nothing
lclick BattleForm.YourMonPic(0)
)claim"},
    {223, "Once per turn, you can toss a coin.  Heads: double this card's attack strength until the end of the turn.",
     Shipped(13),
     R"claim(seed 1
monster 1 1 1401
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "*" "Claim Card uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is heads!"
check zone 1 monster 1 1401 Attack=2600
# once per turn: a second click asks nothing
lclick BattleForm.YourMonPic(0)
expect no-box
on box "Beginning of Turn" "Your Turn."
  check zone 1 monster 1 1401 Attack=1300
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {223, "Tails: halve it until the end of the turn.",
     Shipped(13),
     R"claim(seed 3
monster 1 1 1401
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "*" "Claim Card uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is tails!"
check zone 1 monster 1 1401 Attack=650
on box "Beginning of Turn" "Your Turn."
  check zone 1 monster 1 1401 Attack=1300
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {224, "When this card declares an attack, toss a coin.  Tails: you lose half of your Life Points.",
     Shipped(687),
     R"claim(seed 3
monster 1 1 1401
monster 2 1 1404
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "*" "Your Claim Card attacks your opponent's Monster!"
expect box "*" "Your Claim Card effect is activated! A coin is flipped!"
expect box "Coin Flip" "The coin toss is tails!"
expect skip-boxes
check life 1 4000
check life 2 7550
)claim"},
    {224, "Tails: you lose half of your Life Points.",
     Shipped(687),
     R"claim(# heads: nothing is lost
seed 1
monster 1 1 1401
monster 2 1 1404
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "*" "Your Claim Card attacks your opponent's Monster!"
expect box "*" "Your Claim Card effect is activated! A coin is flipped!"
expect box "Coin Flip" "The coin toss is heads!"
expect skip-boxes
check life 1 8000
check life 2 7550
)claim"},
    {224, "Tails: you lose half of your Life Points.",
     Shipped(687),
     R"claim(# the computer's card halves the computer's Life Points
seed 3
monster 2 1 1401
monster 1 1 1404
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect box "*" "Your opponent's Claim Card attacks your Test Wall!"
expect box "*" "Your opponent's Claim Card effect is activated! A coin is flipped!"
expect box "Coin Flip" "The coin toss is tails!"
expect box "Effect" "Your opponent's Life Points are reduced by half!"
expect skip-boxes
check life 2 4000
check life 1 7550
)claim"},
    {225, "If this card does Battle Damage to your opponent, your opponent draws 1 card(s).",
     Shipped(203),
     R"claim(monster 1 1 1401
deck 2 1404 1404 1404
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 6500
check hand-count 2 1
check deck-count 2 2
# no Battle Damage, no draw
monster 2 1 1404 defence
settle
attack 1 1 1 0
expect skip-boxes
check hand-count 2 1
)claim"},
    {225, "If this card does Battle Damage to your opponent, your opponent draws 2 card(s).",
     Shipped(67),
     R"claim(monster 1 1 1401
deck 2 1404 1404 1404
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 6950
check hand-count 2 2
)claim"},
    {225, "If this card does Battle Damage to your opponent, your opponent draws 3 card(s).",
     Shipped(366),
     R"claim(monster 1 1 1401
deck 2 1404 1404 1404 1404
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 6600
check hand-count 2 3
)claim"},
    {227, "If this card is destroyed as a result of Battle, your opponent's Battle Phase ends.",
     Shipped(53),
     R"claim(monster 2 1 1401
monster 1 1 1403
monster 1 2 1403
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1401
check value PlayerPhase 5
)claim"},
    {228, "Turn all of your opponent's face-down Monsters face-up (Reverse Effects are activated).",
     Shipped(22),
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
hand 1 1401
monster 2 1 1410 defence down
monster 2 2 1404 defence down
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 2 monster 1 1410 FaceDown=0
check zone 2 monster 2 1404 FaceDown=0
check life 1 7500
)claim"},
    {229, "During your Standby Phase, if this card is face-up in attack mode, you gain 800 Life Points.",
     Shipped(381),
     R"claim(monster 1 1 1401
monster 1 2 1401 defence
deck 1 1403 1404 1402
deck 2 1407 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check life 1 8000
click BattleForm.DoneButton
expect skip-boxes
check life 1 8800
)claim"},
    {237, "Switch the attack and defense strengths of all face-up Monsters on the Field until the end of the turn.",
     Shipped(488),
     R"claim(hand 1 1401
monster 1 1 1404
monster 2 1 1405
monster 2 2 1402 defence down
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
click BattleForm.DoneButton
check zone 1 monster 1 1404 Attack=2500 Defense=500
check zone 2 monster 1 1405 Attack=2000 Defense=2600
check zone 2 monster 2 1402 Attack=1500
)claim"},
    {239, "Reverse: Destroy all Magic and Trap cards on the Field.",
     Shipped(653),
     R"claim(monster 1 1 1401 defence down
magic 2 1 1407 down
magic 1 1 1406
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check cemetery 1 1406
check cemetery 2 1407
)claim"},
    {240, "When this card is attacked, do 500 damage to your opponent.",
     Shipped(350),
     R"claim(monster 2 1 1401
monster 1 1 1405
phase 1 4
refresh 1 1
attack 1 1 1 0
expect skip-boxes
check life 1 7500
check life 2 6400
check cemetery 2 1401
)claim"},
    {242, "Reverse: Do 500 damage to your opponent.",
     Shipped(562),
     R"claim(monster 1 1 1401 defence down
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check life 2 7500
check zone 1 monster 1 1401 FaceDown=0
)claim"},
    {243, "When this card declares an attack, do 300 damage to your opponent.",
     Shipped(123),
     R"claim(monster 1 1 1401
monster 2 1 1404 defence
phase 1 4
refresh 1 1
attack 1 1 1 0
expect skip-boxes
check life 2 7700
check cemetery 2 1404
)claim"},
    {255, "Activate when your opponent declares an attack.  The attack is turned against another Monster on your opponent's Field.",
     Shipped(348),
     R"claim(monster 1 1 1402
monster 2 1 1403
monster 2 2 1404
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes 2
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1402
check cemetery 2 1404
check life 1 8000
)claim"},
    {263, "If this Monster does Battle Damage to your opponent, your opponent discards 1 card from his or her hand at random.",
     Shipped(211),
     R"claim(monster 1 1 1401
hand 2 1402 1403
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 5100
check hand-count 2 1
check cemetery-count 2 1
# no Battle Damage, no discard
monster 2 1 1404 defence
settle
attack 1 1 1 0
expect skip-boxes
check hand-count 2 1
)claim"},
    {263, "If this Monster does Battle Damage to your opponent, your opponent discards 2 cards from his or her hand at random.",
     Shipped(175),
     R"claim(monster 1 1 1401
hand 2 1402 1403 1404
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 6550
check hand-count 2 1
check cemetery-count 2 2
)claim"},
    {263, "If this Monster does Battle Damage to your opponent, your opponent discards 3 cards from his or her hand at random.",
     Shipped(605),
     R"claim(monster 1 1 1401
hand 2 1402 1403 1404 1405
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 7000
check hand-count 2 1
check cemetery-count 2 3
)claim"},
    {265, "Both players Special Summon 1 Monster from their Cemeteries.",
     Shipped(586),
     R"claim(hand 1 1401
cemetery 1 1405
cemetery 2 1403
refresh 1 1
click BattleForm.PlayButton
  click ShowDiscardForm.CloseButton
expect skip-boxes
check zone 1 monster 1 1405
check zone 2 monster 1 1403
)claim"},
    {267, "Special Summon 1 Monster from your Cemetery in face-up attack mode and attach this card to it.  When this card leaves the Field, destroy that Monster.",
     Shipped(197),
     R"claim(hand 1 1401
cemetery 1 1405
refresh 1 1
click BattleForm.PlayButton
  click ShowDiscardForm.CloseButton
expect box "Effect" "Choose a target."
expect skip-boxes
check zone 1 monster 1 1405 Position=0 FaceDown=0
check zone 1 magic 1 1401 AttachedTo=1
)claim"},
    {269, "Choose 1 Monster on the Field and destroy all Equipment cards Equipped on it.",
     Shipped(134),
     R"claim(card 1410 "Name=Test Blade" Kind=2 SubKind=5
hand 1 1401
monster 2 1 1405
magic 2 1 1410 AttachedTo=1
magic 1 1 1410 AttachedTo=7
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1410
check cemetery 1 1410 1401
check zone 2 monster 1 1405
)claim"},
    {270, "When this card is attacked while face-down, it attaches itself to the attacking Monster.  During its controller's next Standby Phase, the attached Monster explodes: it is destroyed and its controller loses Life Points equal to its attack strength.",
     Shipped(78),
     R"claim(monster 1 1 1403
monster 2 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check zone 2 magic 1 1401 AttachedTo=7
check zone 2 monster 1 0
check zone 1 monster 1 1403
# the player's next Standby Phase: the attached monster explodes
repeat 3
  click BattleForm.DoneButton
end
expect skip-boxes
click BattleForm.DoneButton
expect skip-boxes
check cemetery 1 1403
check life 1 6000
)claim"},
    {271, "Activate when your opponent declares an attack.  Change the battle positions of all of your opponent's face-up Monsters.",
     Shipped(543),
     R"claim(monster 1 1 1404 defence
monster 2 1 1403
monster 2 2 1402 defence
monster 2 3 1402 defence down
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check zone 2 monster 2 1402 Position=0
check zone 2 monster 3 1402 Position=1 FaceDown=1
)claim"},
    {275, "Destroy 1 Monster of your choice on your Field and the Monster with the lowest attack strength on your opponent's Field.",
     Shipped(184),
     R"claim(hand 1 1401
monster 1 1 1403
monster 1 2 1402
monster 2 1 1405
monster 2 2 1404 defence down
refresh 1 1
answer No
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Choose this card?" card 1403
expect box "Confirmation" "Choose this card?" card 1402
expect box "Effect" "Your opponent sacrifices this card." card 1404
check cemetery 1 1402 1401
check cemetery 2 1404
check zone 1 monster 1 1403
)claim"},
    {275, "Destroy 1 Monster of your choice on your Field",
     Shipped(184),
     R"claim(# without a monster on either side it is refused and stays in the hand
hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You do not have any monsters on the Field."
check hand 1 1401
duel empty
hand 1 1401
monster 1 1 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "Your opponent does not have any monsters on the Field."
check hand 1 1401
)claim"},
    {279, "Toss a coin for each Monster on the Field.  Each Monster whose coin comes up heads is destroyed.",
     Shipped(483),
     R"claim(seed 5
hand 1 1401
monster 2 1 1405
monster 2 2 1404 defence down
monster 1 1 1402
monster 1 2 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Coin Flip" "The coin toss is heads!" card 1405
expect box "Effect" "Your opponent's Monster is destroyed!"
expect box "Coin Flip" "The coin toss is tails!" card -1
expect box "Coin Flip" "The coin toss is heads!" card 1402
expect box "Effect" "Your Monster is destroyed!"
expect box "Coin Flip" "The coin toss is tails!" card 1403
check cemetery 2 1405
check cemetery 1 1402 1401
check zone 2 monster 2 1404
check zone 1 monster 2 1403
)claim"},
    {280, "If this is the only card in your hand, you can Normal Summon it without a sacrifice.",
     Fixture("Kind=1 Level=6 Attack=2300 Defense=1000"),
     R"claim(hand 1 1401 1402
refresh 1 1
click BattleForm.PlayButton2
expect box "Can't" "You don't have enough monsters to sacrifice."
check hand 1 1401 1402
)claim"},
    {280, "It comes face-up: in attack mode, or in defense mode when you Set it.",
     Shipped(591),
     R"claim(hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton2
expect box "Confirmation" "Would you like to Normal Summon this Monster by its effect?" card 1401
check zone 1 monster 1 1401 FaceDown=0 Position=1
check value NormalSummonDone 1 1
)claim"},
    {280, "It comes face-up: in attack mode",
     Shipped(591),
     R"claim(hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to Normal Summon this Monster by its effect?" card 1401
check zone 1 monster 1 1401 FaceDown=0 Position=0
)claim"},
    {282, "Reverse: Remove the top 1 cards of your deck from the game, and do 500 damage to your opponent.",
     Shipped(580),
     R"claim(monster 1 1 1401 defence down
deck 1 1402 1403
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check deck 1 1403
check cemetery 1
check life 2 7500
)claim"},
    {283, "Reverse: Discard 1 random card(s) from your hand, and do 500 damage to your opponent.",
     Shipped(471),
     R"claim(monster 1 1 1401 defence down
hand 1 1402
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 1
check cemetery 1 1402
check life 2 7500
)claim"},
    {286, "During your Standby Phase, if this card is face-up in defense mode, you gain 800 Life Points.",
     Shipped(74),
     R"claim(monster 1 1 1401 defence
monster 1 2 1401
deck 1 1403 1404 1402
deck 2 1407 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check life 1 8000
click BattleForm.DoneButton
expect skip-boxes
check life 1 8800
)claim"},
    {288, "Choose 1 of your Monsters and 1 of your opponent's Monsters.  The two Monsters switch their attack strengths until the end of the turn.",
     Shipped(87),
     R"claim(monster 1 1 1405
monster 2 1 1404
hand 1 1401
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose the first target."
lclick BattleForm.YourMonPic(0)
expect box "Effect" "Choose the next target."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "That statistics have been switched!"
click BattleForm.DoneButton
check zone 1 monster 1 1405 Attack=500
check zone 2 monster 1 1404 Attack=2600
expect caption BattleForm.YourMonStatPanel(0) "A 500"
on box "Beginning of Turn" "Your Turn."
  check zone 1 monster 1 1405 Attack=2600
  check zone 2 monster 1 1404 Attack=500
repeat 3
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {289, "If this card is destroyed as a result of Battle, you can pay 200 Life Points to take 1 Monster card from your opponent's hand into yours.  The computer opponent's copy of this card does not do this.",
     Shipped(317),
     R"claim(monster 1 1 1401
monster 2 1 1405
hand 2 1406 1403
turn 2
phase 2 4
refresh 1 1
answer Yes 2
attack 2 1 1 0
expect skip-boxes
check cemetery 1 1401
check life 1 7050
check hand 1 1403
check hand 2 1406
# the computer's copy destroyed in battle takes nothing and asks nothing
monster 2 1 1401
monster 1 1 1405
hand 1 1402
turn 1
phase 2 0
phase 1 4
settle
attack 1 1 1 0
expect skip-boxes
check cemetery 2 1401
check hand 1 1402
check life 2 7250
)claim"},
    {301, "Activate when your opponent Summons a Monster.  Sacrifice 1 of your Monsters to negate the Summon.",
     Shipped(702),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
hand 2 1403
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes 2
opponent RunMainPhaseStep 39
expect box "Summon" "Your opponent Normal Summons this card!" card 1403
expect box "Confirmation" "You have a Claim Card placed. Would you like to activate it now?" card 1401
expect box "Confirmation" "Sacrifice this monster?" card 1402
check cemetery 1 1402 1401
check cemetery 2 1403
check zone 2 monster 1 0
)claim"},
    {302, "Activate when your opponent activates a Magic card.  Discard 1 card from your hand to negate it.",
     Shipped(703),
     R"claim(card 1410 "Name=Test Bolt" Kind=2 EffectCode=2 EffectParam1=1000
magic 1 1 1401 down
hand 1 1404
hand 2 1410
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes
opponent RunMainPhaseStep 10
  click DiscardForm.Command3D3
expect box "Magic Card" "Your opponent plays this card!" card 1410
expect box "Confirmation" "You have a Claim Card placed. Would you like to activate it now?" card 1401
expect skip-boxes
check life 1 8000
check cemetery 1 1404 1401
check cemetery 2 1410
)claim"},
    {304, "Reverse: You gain 800 Life Points.  When this card is destroyed, you lose 1000 Life Points.",
     Shipped(709),
     R"claim(monster 1 1 1401 defence down
monster 2 1 1405
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check life 1 8800
check zone 1 monster 1 1401 FaceDown=0
phase 1 4
attack 1 1 1 0
expect skip-boxes
check cemetery 1 1401
check life 1 7100
)claim"},
    {305, "Reverse: Destroy 2 face-down Magic and Trap cards on the Field",
     Shipped(711),
     R"claim(monster 1 1 1401 defence down
magic 2 1 1407 down
magic 2 2 1406
magic 2 3 1407 down
magic 2 4 1407 down
refresh 1 1
answer Yes 2
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check cemetery 2 1407 1407
check zone 2 magic 2 1406
check copies 1407 3
)claim"},
    {310, "Activate when your opponent declares an attack.  You gain Life Points equal to the attacking Monster's attack strength.",
     Shipped(718),
     R"claim(monster 1 1 1404 defence
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check life 1 10000
)claim"},
    {316, "When this card is Summoned (not Set), choose 1 of your opponent's face-up Monsters.  This card's attack and defense strengths become that Monster's original attack and defense strengths.",
     Shipped(730),
     R"claim(hand 1 1401 1401
monster 2 1 1405 Attack=3000
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Choose this Monster to copy?" card 1405
expect skip-boxes
check zone 1 monster 1 1401 Attack=2600 Defense=2000
)claim"},
    {316, "When this card is Summoned (not Set)",
     Fixture("Kind=1 Level=4 Attack=100 Defense=100"),
     R"claim(hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton2
check zone 1 monster 1 1401 FaceDown=1 Attack=100
)claim"},
    {318, "Activate when 1 of your Monsters is destroyed as a result of Battle.  Special Summon that Monster from your Cemetery.",
     Shipped(732),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Giant attacks your Test Knight!"
expect box "Battle Result" "Your Monster is destroyed!"
expect box "Confirmation" "You have a Claim Card placed.  Would you like to activate it?" card 1401
check zone 1 monster 1 1402
check cemetery 1 1401
)claim"},
    {319, "When this card is Summoned, it is put into defense mode.  This card can attack while in defense mode.",
     Fixture("Kind=1 Level=4 Attack=1800 Defense=1000"),
     R"claim(hand 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.PlayButton
check zone 1 monster 1 1401 Position=1 FaceDown=0
expect box "Effect Activation" "Your Monster's effect is activated!" card 1401
# in play from the turn before, it attacks from defense mode
monster 1 2 1401 defence
monster 2 1 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1402
check life 2 7700
)claim"},
    {322, "Choose 1 card in your opponent's hand and exchange it with 1 card of your own hand picked at random.",
     Shipped(741),
     R"claim(hand 1 1401 1402
hand 2 1405 1404
refresh 1 1
answer No
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Choose this card?" card 1405
expect box "Confirmation" "Choose this card?" card 1404
expect box "Effect" "Your opponent chooses this card." card 1402
check hand 1 1404
check hand 2 1405 1402
)claim"},
    {322, "Both hands must hold at least 2 cards, counting this card in yours.",
     Shipped(741),
     R"claim(hand 1 1401
hand 2 1405 1404
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You wouldn't have any other cards in your hand."
check hand 1 1401
duel empty
hand 1 1401 1402
hand 2 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "Your opponent doesn't have any other cards in hand."
check hand 1 1401 1402
check hand 2 1405
)claim"},
    {325, "Return 1 of your opponent's Magic or Trap cards on the Field to its owner's hand.",
     Shipped(744),
     R"claim(hand 1 1401
magic 2 1 1406
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target."
lclick BattleForm.OppMTPic(0)
check hand 2 1406
)claim"},
    {342, "Increase this card's attack strength by 500 during your Battle Phase.",
     Shipped(768),
     R"claim(monster 1 1 1401
monster 2 1 1403
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1403
check life 2 7700
check zone 1 monster 1 1401 Attack=2300
# in the opponent's Battle Phase it battles with its own strength
monster 2 1 1403
turn 2
phase 1 0
phase 2 4
settle
opponent OpponentBattlePhase
expect skip-boxes
check cemetery 1 1401
check life 1 7800
)claim"},
    {346, "While this card is face-up on the Field, Reverse Effects can't be activated, except those of [Bonechime Lich], [Granite Mummy of Sel Tavrin] and [Gustbrand Undine], which still resolve.",
     Shipped(774),
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
card 949 "Name=Granite Mummy of Sel Tavrin" Kind=1 SubKind=1 Level=4 Attack=1000 Defense=1000 EffectCode=518
magic 2 1 1401 up
monster 1 1 1410 defence down
monster 1 2 949 defence down
monster 2 1 1402
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
check zone 1 monster 1 1410 FaceDown=0
check life 2 8000
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(1)
expect box "Effect" "Your Granite Mummy of Sel Tavrin's effect is activated!" card 949
check cemetery 1 1410
check cemetery 2 1402
)claim"},
    {346, "While this card is face-up on the Field",
     Shipped(774),
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
# set face-down on the player's own side, it stops nothing
magic 1 1 1401 down
monster 1 1 1410 defence down
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check life 2 7500
)claim"},
    {350, "Reverse: Increase this card's attack and defense strengths by 500.  If this card is destroyed as a result of Battle, the attack and defense strengths of the Monster that attacked drop by 400.",
     Shipped(778),
     R"claim(monster 1 1 1401 defence down
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 Attack=1450 Defense=1700
monster 1 1 1403
monster 2 1 1401
deck 1 1402
deck 2 1402
settle
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1401
settle
check zone 1 monster 1 1403 Attack=1600 Defense=800
)claim"},
    {352, "Reverse: Both players discard 1 card(s) from their hands.  If this card is destroyed as a result of Battle, the attack and defense strengths of the Monster that attacked drop by 500.",
     Shipped(780),
     R"claim(monster 1 1 1401 defence down
hand 1 1402
hand 2 1403
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
  click DiscardForm.Command3D3
expect skip-boxes
check hand 1
check hand 2
check cemetery 1 1402
check cemetery 2 1403
monster 1 1 1403
monster 2 1 1401
deck 1 1402
deck 2 1402
settle
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1403 1401
settle
check zone 1 monster 1 1403 Attack=1500 Defense=700
)claim"},
    {354, "Any Monster that Battles this card is removed from the game.",
     Shipped(783),
     R"claim(monster 1 1 1402
monster 2 1 1401 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 1402 2
check zone 2 monster 1 1401
)claim"},
    {354, "When the computer opponent is the attacker, this happens only in a Battle between two Monsters in attack mode with the same attack strength.",
     Shipped(783),
     R"claim(# the computer's Monster of the same attack strength: both leave the game
monster 1 1 1401
monster 2 1 1401
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect box "Attack" "*"
expect box "Battle" "Both monsters are destroyed!  No Life Points are lost!"
expect skip-boxes
check copies 1401 0
# a stronger attacker of the computer's stays in play
card 1410 "Name=Test Drake" Kind=1 Level=6 Attack=2400 Defense=1000 MainType=1 SubType=1
monster 1 1 1401
monster 2 1 1410
monster 2 2 1405
settle
attack 2 1 1 0
expect skip-boxes
check cemetery 1 1401
check zone 2 monster 1 1410
)claim"},
    {355, "After this card attacks, it changes to defense mode.  If this card attacks a Monster in defense mode whose defense strength is lower than this card's attack strength, do the difference as Battle Damage to your opponent.",
     Shipped(785),
     R"claim(monster 1 1 1401
monster 2 1 1402 defence
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 2 7350
check zone 1 monster 1 1401 Position=1
)claim"},
    {357, "Whenever a Monster is destroyed, its controller takes 500 damage.",
     Shipped(787),
     R"claim(magic 1 1 1401 up
monster 1 1 1405
monster 2 1 1402
phase 1 4
refresh 1 1
attack 1 1 1 0
expect skip-boxes
check cemetery 2 1402
check life 2 6400
check life 1 8000
)claim"},
    {363, "This card has no effect yet: played, or activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is.",
     Shipped(809),
     R"claim(hand 1 1401 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "This effect has not yet been implemented."
check hand 1 1401 1401
check zone 1 magic 1 0
click BattleForm.RightCardButton
click BattleForm.PlayButton2
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "This effect has not yet been implemented."
check zone 1 magic 1 1401 FaceDown=1
check hand 1 1401
)claim"},
    {365, "During each of your Standby Phases, roll 1 six-sided die.  Destroy every face-up Monster on the Field whose Level equals the roll",
     Shipped(811),
     R"claim(seed 3
magic 1 1 1401
card 1411 "Name=Test Imp" Kind=1 Level=3 Attack=800 Defense=800
monster 1 1 1402
monster 1 2 1411
monster 2 1 1403
monster 2 2 1404 defence down
monster 2 3 1405
phase 1 1
refresh 1 1
click BattleForm.DoneButton
expect box "Activation" "This card is activated!" card 1401
expect box "Die Roll" "The roll is a 4!"
expect skip-boxes
check board
  monster 1 2 1411
  monster 2 2 1404
  monster 2 3 1405
  magic 1 1 1401
  cemetery 1 1402
  cemetery 2 1403
)claim"},
    {365, "(a roll of 6 destroys every Monster of Level 6 or higher)",
     Shipped(811),
     R"claim(# a Set card is offered at the Standby Phase and turns face-up
seed 25
magic 1 1 1401 down
card 1411 "Name=Test Imp" Kind=1 Level=3 Attack=800 Defense=800
card 1412 "Name=Test Titan" Kind=1 Level=9 Attack=3000 Defense=3000
monster 1 1 1402
monster 1 2 1412
monster 2 1 1403
monster 2 3 1405
phase 1 1
refresh 1 1
answer Yes
click BattleForm.DoneButton
expect box "Confirmaion" "Would you like to activate this card now?" card 1401
expect box "Activation" "This card is activated!" card 1401
expect box "Die Roll" "The roll is a 6!"
expect skip-boxes
check board
  monster 1 1 1402
  monster 2 1 1403
  magic 1 1 1401 up
  cemetery 1 1412
  cemetery 2 1405
)claim"},
    {368, "Destroy 1 Magic or Trap card on your opponent's Field, face-up or face-down, or the Field card.",
     Shipped(789),
     R"claim(hand 1 1401
magic 2 1 1407 down
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a Magic card to destroy."
lclick BattleForm.OppMTPic(0)
check cemetery 2 1407
)claim"},
    {381, "When you Sacrifice Summon this card, you can sacrifice 1 more Monster than it requires.  If you do, destroy all of your opponent's Monsters.",
     Shipped(825),
     R"claim(monster 1 1 1402
monster 1 2 1403
monster 1 3 1404
monster 2 1 1405
monster 2 2 1404 defence down
hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to use this Monster's effect?" card 1401
expect box "Choose" "Choose 3 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Info" "You still have 2 monsters left to sacrifice."
lclick BattleForm.YourMonPic(1)
expect box "Info" "You still have 1 monsters left to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(2)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect skip-boxes
check cemetery 2 1405 1404
check zone 1 monster 1 1401
)claim"},
    {404, "If this card does Battle Damage to your opponent, a card kind is named and 1 card of that kind is sent from your opponent's deck to the Cemetery.  When you name the kind, the card is picked at random",
     Shipped(850),
     R"claim(monster 1 1 1401
monster 1 2 1401
monster 2 1 1402
monster 2 2 1404 defence
deck 1 1402
deck 2 1402 1406 1402
refresh 1 1
click BattleForm.DoneButton
answer No
answer Yes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "*" "Your Claim Card attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1402
expect box "Battle" "Your opponent's Monster is destroyed!"
expect box "Effect" "Your Monster's effect is activated!" card 1401
expect box "Confirmation" "Do you choose Monster?"
expect box "Confirmation" "Do you choose Magic?"
expect box "Effect" "Your opponent discards this card from his or her deck." card 1406
check cemetery 2 1406 1402
check deck 2 1402 1402
# no Battle Damage, no card sent
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check life 1 7900
check deck 2 1402 1402
)claim"},
    {404, "a card kind is named and 1 card of that kind is sent from your opponent's deck",
     Shipped(850),
     R"claim(# a kind the deck does not hold sends nothing
monster 1 1 1401
deck 1 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
answer No 2
answer Yes
on box "Can't" "Your opponent has no legal cards left in his or her deck."
  check deck 2 1402 1402
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check life 2 5600
check deck 2 1402 1402
check cemetery 2
)claim"},
    {404, "when the computer opponent does, it names the kind at random and you pick the card.",
     Shipped(850),
     R"claim(seed 1
monster 2 1 1401
monster 1 1 1402
deck 1 1406 1402 1407 1406 1402
deck 2 1402
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer No
answer Yes
attack 2 1 1 0
expect box "*" "Your opponent's Claim Card attacks your Test Knight!"
expect box "Battle Result" "Your Monster is destroyed!"
expect box "Effect" "Your opponent's Monster's effect is activated!" card 1401
expect box "Effect" "Your opponent chooses Magic."
expect box "Effect" "Put this card into your Cemetery?" card 1406
expect box "Effect" "Put this card into your Cemetery?" card 1406
check cemetery 1 1406 1402
check deck 1 1406 1402 1407 1402
)claim"},
    {404, "If this card is destroyed by your opponent's card effect, Special Summon it from your Cemetery during your next Standby Phase.",
     Shipped(850),
     R"claim(card 1411 "Name=Test Titan" Kind=1 Level=8 Attack=3000 Defense=1000 MainType=1 SubType=1
# of the computer's two, the one destroyed in battle stays in the Cemetery
card 1410 "Name=Test Smite" Kind=2 EffectCode=72
monster 1 1 1411
monster 2 1 1401
monster 2 2 1401
hand 1 1410
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1401
click BattleForm.DoneButton
click BattleForm.PlayButton
expect box "Effect" "Your opponent's Claim Card is destroyed!"
check cemetery 2 1401 1401
on box "Beginning of Turn" "Your Turn."
  check cemetery 2 1401
  check zone 2 monster 1 1401
click BattleForm.DoneButton
click BattleForm.DoneButton
expect box "End of Turn" "It's your opponent's turn."
expect box "Special Summon" "Your opponent's Monster is Special Summoned to the Field!" card 1401
expect skip-boxes
)claim"},
    {414, "During your Main Phase, if you have a card in your hand, you can destroy 1 face-up Magic or Trap card on your opponent's Field.  Before you choose it, you may discard 1 card from your hand.",
     Shipped(863),
     R"claim(monster 1 1 1401
magic 2 1 1407 down
magic 2 2 1406
hand 1 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
  click DiscardForm.cmdCancel
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Effect" "Choose a target."
lclick BattleForm.OppMTPic(0)
expect box "Can't" "That target is illegal."
lclick BattleForm.OppMTPic(1)
check cemetery 2 1406
check hand 1 1402
)claim"},
    {414, "if you have a card in your hand",
     Shipped(863),
     R"claim(monster 1 1 1401
magic 2 2 1406
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Can't" "There are no legal targets."
check zone 2 magic 2 1406
)claim"},
    {415, "During your Main Phase, if you have a card in your hand, you can destroy 1 face-down Magic or Trap card on your opponent's Field.  Before you choose it, you may discard 1 card from your hand.",
     Shipped(864),
     R"claim(monster 1 1 1401
magic 2 1 1406
magic 2 2 1407 down
hand 1 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
  click DiscardForm.Command3D3
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Effect" "Choose a target."
lclick BattleForm.OppMTPic(0)
expect box "Can't" "That target is illegal."
lclick BattleForm.OppMTPic(1)
check cemetery 2 1407
check cemetery 1 1402
)claim"},
    {416, "During your Main Phase, if you have a card in your hand, you can destroy 1 face-down Monster on your opponent's Field.  Before you choose it, you may discard 1 card from your hand.",
     Shipped(865),
     R"claim(monster 1 1 1401
monster 2 1 1405
monster 2 2 1404 defence down
hand 1 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
  click DiscardForm.cmdCancel
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Effect" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect box "Can't" "That target is illegal."
lclick BattleForm.OppMonPic(1)
check cemetery 2 1404
check hand 1 1402
)claim"},
    {417, "During your Main Phase, if you have a card in your hand, you can destroy 1 card on your opponent's Field.  Before you choose it, you may discard 1 card from your hand.",
     Shipped(866),
     R"claim(monster 1 1 1401
monster 2 1 1405
hand 1 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
  click DiscardForm.cmdCancel
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Effect" "Choose a target."
lclick BattleForm.OppMonPic(0)
check cemetery 2 1405
)claim"},
    {417, "During your Main Phase",
     Shipped(866),
     R"claim(monster 1 1 1401
monster 2 1 1405
hand 1 1402
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Choose a target to attack."
check zone 2 monster 1 1405
)claim"},
    {424, "You can sacrifice this card to destroy 1 Monster on the Field.",
     Shipped(873),
     R"claim(monster 1 1 1401
monster 2 1 1405
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Choose" "Choose a Monsters to destroy."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1 1401
check cemetery 2 1405
)claim"},
    {428, "When this card is Summoned, return all face-down cards on the Field to their owners' hands.",
     Shipped(877),
     R"claim(hand 1 1401
monster 1 2 1402
monster 2 1 1404 defence down
monster 2 2 1405
magic 2 1 1407 down
magic 1 1 1407 down
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1 1407
check hand 2 1404 1407
check zone 2 monster 2 1405
)claim"},
    {434, "While this card is face-up on the Field, neither player can play Magic cards",
     Shipped(885),
     R"claim(card 1410 "Name=Test Insight" Kind=2 EffectCode=3 EffectParam1=1
monster 2 1 1401
hand 1 1410
deck 1 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "Magic cards can't be played."
check hand 1 1410
)claim"},
    {434, "While this card is face-up on the Field, neither player can play Magic cards; while it is on the Field, face-up or face-down, neither player can activate a Set Magic card.",
     Shipped(885),
     R"claim(card 1410 "Name=Test Insight" Kind=2 EffectCode=3 EffectParam1=1
monster 2 1 1401
hand 1 1410
deck 1 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "Magic cards can't be played."
check hand 1 1410
# face-down, it still keeps the Set Magic card from being activated
duel empty
value TurnCount 1 2
value TurnCount 2 2
card 1410 "Name=Test Insight" Kind=2 EffectCode=3 EffectParam1=1
monster 2 1 1401 defence down
magic 1 1 1410 down
deck 1 1402
refresh 1 1
lclick BattleForm.YourMTPic(0)
check zone 1 magic 1 1410 FaceDown=1
check hand 1
)claim"},
    {437, "Once per turn, when a coin is tossed, you can activate this card to toss the coin again.",
     Shipped(889),
     R"claim(seed 2
card 1410 "Name=Test Gambler" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=223
magic 1 1 1401
monster 1 1 1410
monster 1 2 1410
refresh 1 1
answer Yes 3
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "" "Test Gambler uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is heads!"
expect box "Confirmation" "Would you like to activate this card?" card 1401
expect box "Coin Flip" "The coin toss is tails!"
check zone 1 monster 1 1410 Attack=500
# once per turn: the next toss is not offered again
lclick BattleForm.YourMonPic(1)
expect box "Confirmation" "Would you like to use this ability?"
expect box "" "Test Gambler uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is heads!"
check zone 1 monster 2 1410 Attack=2000
)claim"},
    {437, "The computer opponent activates its card only to toss again a coin that you toss and that comes up heads.",
     Shipped(889),
     R"claim(seed 2
card 1410 "Name=Test Gambler" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=223
magic 2 1 1401
monster 1 1 1410
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "" "Test Gambler uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is heads!"
expect box "Effect Activation" "Your opponent activates this card." card 1401
expect box "Coin Flip" "The coin toss is tails!"
check zone 1 monster 1 1410 Attack=500
)claim"},
    {437, "The computer opponent activates its card only to toss again a coin that you toss and that comes up heads.",
     Shipped(889),
     R"claim(# tails for the player is left as it fell
seed 3
card 1410 "Name=Test Gambler" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=223
magic 2 1 1401
monster 1 1 1410
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "" "Test Gambler uses its ability! A coin is flipped!"
expect box "Coin Flip" "The coin toss is tails!"
check zone 1 monster 1 1410 Attack=500
)claim"},
    {448, "When you Sacrifice Summon this card, you can sacrifice 1 more Monster than it requires.  If you do, your opponent discards his or her entire hand.",
     Shipped(902),
     R"claim(monster 1 1 1402
monster 1 2 1403
monster 1 3 1404
hand 2 1405 1406
hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to use this Monster's effect?" card 1401
expect box "Choose" "Choose 3 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Info" "You still have 2 monsters left to sacrifice."
lclick BattleForm.YourMonPic(1)
expect box "Info" "You still have 1 monsters left to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(2)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect skip-boxes
check hand 2
check cemetery 2 1405 1406
)claim"},
    {449, "If this card is destroyed as a result of Battle, shuffle up to 2 cards from your opponent's Cemetery into his or her deck",
     Fixture("Kind=1 Level=4 Attack=1000 Defense=1000 EffectParam1=2"),
     R"claim(monster 1 1 1401
monster 2 1 1403
cemetery 2 1404 1405 1406
deck 2 1402
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
  expect caption ShowDiscardForm.NamePanel "Test Wall"
  click ShowDiscardForm.CloseButton
  click ShowDiscardForm.Command3D3
  expect caption ShowDiscardForm.NamePanel "Test Charm"
  click ShowDiscardForm.CloseButton
expect box "Attack" "Your opponent's Test Brute attacks your Claim Card!"
expect box "Battle Result" "Your Monster is destroyed!"
expect box "Effect" "Your Monster's effect is activated!" card 1401
check cemetery 2 1405
check deck-count 2 3
check copies 1404 1
check copies 1406 1
)claim"},
    {449, "If this card is destroyed as a result of Battle, shuffle up to 2 cards from your opponent's Cemetery into his or her deck",
     Fixture("Kind=1 Level=4 Attack=1000 Defense=1000 EffectParam1=2"),
     R"claim(# the computer's card against the player: up to 2, so 1 from a cemetery of 1
monster 1 1 1403
monster 2 1 1401
cemetery 1 1404
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1
check deck-count 1 2
check copies 1404 1
)claim"},
    {450, "When this card is destroyed or sacrificed, return 1 Monster on the Field to its owner's hand.",
     Shipped(754),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
answer Yes
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1 1401
check hand 2 1405
)claim"},
    {452, "Reverse: Return 1 card from your Cemetery to your deck.",
     Shipped(756),
     R"claim(monster 1 1 1401 defence down
cemetery 1 1405 1406
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
  click ShowDiscardForm.CloseButton
expect box "Reverse Effect" "Your Monster's effect is activated!" card 1401
check cemetery 1 1406
check deck 1 1405
)claim"},
    {460, "When this card is destroyed as a result of Battle, destroy 1 Monster on the Field.",
     Shipped(801),
     R"claim(monster 1 1 1401
monster 2 1 1405
monster 2 2 1404
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
answer No
answer Yes
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1 1401
check cemetery 2 1404
check zone 2 monster 1 1405
)claim"},
    {469, "If this card is destroyed face-up by your opponent's card effect, Special Summon it from your Cemetery during your next Standby Phase.",
     Shipped(796),
     R"claim(card 1410 "Name=Test Ruin" Kind=2 EffectCode=4
monster 1 1 1401
hand 2 1410
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 14
expect box "Magic Card" "Your opponent plays this card!" card 1410
check cemetery 1 1401
# the player's next Standby Phase brings it back
turn 1
phase 2 0
phase 1 1
deck 1 1402
refresh 1 1
answer Yes
click BattleForm.DoneButton
expect box "Special Summon" "Your Monster is Special Summoned to the Field!" card 1401
expect box "Confirmation" "Play this Monster in attack mode? (If no, it will be played in defense mode)"
check zone 1 monster 1 1401
check cemetery 1
)claim"},
    {469, "If this card is destroyed face-up",
     Shipped(796),
     R"claim(card 1410 "Name=Test Ruin" Kind=2 EffectCode=4
monster 1 1 1401 defence down
hand 2 1410
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 14
expect box "Magic Card" "Your opponent plays this card!" card 1410
check cemetery 1 1401
# the player's next Standby Phase brings it back
turn 1
phase 2 0
phase 1 1
deck 1 1402
refresh 1 1
click BattleForm.DoneButton
check zone 1 monster 1 0
check cemetery 1 1401
)claim"},
    {472, "Battle Damage done to this card's controller due to this card being in Battle is reduced to 0.",
     Shipped(664),
     R"claim(card 1410 "Name=Test Titan" Kind=1 Level=8 Attack=3000 Defense=1000 MainType=1 SubType=1
monster 2 1 1410
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 8000
check cemetery 1 1401
)claim"},
    {473, "Battle Damage that this card would take is done to your opponent instead.",
     Shipped(1432),
     R"claim(monster 2 1 1403
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 8000
check life 2 7200
)claim"},
    {477, "After this card attacks your opponent directly, its attack strength becomes 0.  This card is not destroyed as a result of Battle with a Level 4 or lower Monster.",
     Shipped(907),
     R"claim(card 1410 "Name=Test Lord" Kind=1 Level=5 Attack=2000 Defense=1000 MainType=1 SubType=1
monster 1 1 1401 Attack=1800 BaseAttack=1800
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 6200
check zone 1 monster 1 1401 BaseAttack=0
# a Level 4 monster does not destroy it in battle; a Level 5 monster does
monster 1 1 1401 Attack=1800 BaseAttack=1800
monster 2 1 1403
settle
attack 1 1 1 0
expect skip-boxes
check zone 1 monster 1 1401 BaseAttack=1800
check zone 2 monster 1 1403
monster 2 1 1410
settle
attack 1 1 1 0
expect skip-boxes
check cemetery 1 1401
)claim"},
    {482, "This card can only be Special Summoned by removing 1 Light and 1 Dark Monster in your Cemetery from the game.",
     Shipped(912),
     R"claim(card 1408 "Name=Test Light" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=5
card 1409 "Name=Test Dark" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=6
hand 1 1401
cemetery 1 1408 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You don't have enough Monsters in your Cemetery."
click BattleForm.PlayButton2
expect box "Can't" "You don't have enough Monsters in your Cemetery."
check hand 1 1401
cemetery 1 1408 1402 1409
click BattleForm.PlayButton
  lclick ShowDiscardForm.DiscardPicBox
  click ShowDiscardForm.Command3D3
  click ShowDiscardForm.Command3D3
  lclick ShowDiscardForm.DiscardPicBox
expect box "Okay" "Selected"
expect box "Okay" "Selected"
check zone 1 monster 1 1401
check cemetery 1 1402
check copies 1408 0
check copies 1409 0
)claim"},
    {482, "Once per turn, you can choose 1 of the following effects and activate it.\r\n- Remove 1 of your opponent's Monsters from the game.  This card can't attack this turn.",
     Shipped(912),
     R"claim(monster 1 1 1401
monster 2 1 1402
monster 2 2 1404 defence down
deck 1 1402
deck 2 1402
refresh 1 1
answer Yes 2
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Confirmation" "Would you like to use this Monster's first ability? (If no, the second one will be used)" card 1401
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(1)
check copies 1404 0
check cemetery-count 2 0
# once per turn, and no attack this turn
lclick BattleForm.YourMonPic(0)
expect no-box
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect no-box
check life 2 8000
check zone 2 monster 1 1402
)claim"},
    {482, "- This card can attack twice this turn.",
     Shipped(912),
     R"claim(monster 1 1 1401
monster 2 1 1402
monster 2 2 1402
deck 1 1402
deck 2 1402
refresh 1 1
answer Yes
answer No
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Confirmation" "Would you like to use this Monster's first ability? (If no, the second one will be used)" card 1401
expect box "Effect" "Activated."
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check cemetery 2 1402 1402
check life 2 6400
# not a third time
lclick BattleForm.YourMonPic(0)
expect no-box
check life 2 6400
)claim"},
    {484, "If this card does Battle Damage to your opponent, he or she skips his or her next Draw Phase.",
     Shipped(914),
     R"claim(monster 1 1 1401
deck 1 1402 1402
deck 2 1402 1403 1404
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "*" "Your Claim Card attacks!"
expect box "*" "Claim Card attacks your opponent directly!"
expect skip-boxes
check life 2 7600
on box "End of Turn" "End of your opponent's turn."
  check deck-count 2 3
repeat 3
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {484, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(914),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {485, "If this card does Battle Damage to your opponent, he or she discards his or her entire hand at the start of the next turn.",
     Shipped(915),
     R"claim(hand 2 1407 1407
monster 1 1 1401
deck 1 1402 1402
deck 2 1402 1403 1404
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "Attack" "Your Claim Card attacks!"
expect box "Attack" "Claim Card attacks your opponent directly!"
expect skip-boxes
check hand 2 1407 1407
on box "End of Turn" "It's your opponent's turn."
  check hand 2 1407 1407
repeat 3
  click BattleForm.DoneButton
end
expect skip-boxes
check cemetery 2 1407 1407
)claim"},
    {485, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(915),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {486, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(916),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {487, "This card attacks your opponent directly, even while he or she has Monsters: it can't attack a Monster.",
     Shipped(917),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "*" "Your Claim Card attacks!"
expect box "*" "Claim Card attacks your opponent directly!"
check zone 2 monster 1 1405
check life 2 6600
)claim"},
    {487, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(917),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {488, "If this card does Battle Damage to your opponent, you gain Life Points equal to the damage.",
     Shipped(918),
     R"claim(monster 2 1 1402
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 2 7800
check life 1 8200
)claim"},
    {488, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(918),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
# Normal Summoned in this turn: the same
duel empty
value TurnCount 1 2
value TurnCount 2 2
hand 1 1401
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 1401
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {489, "This card can attack every Monster on your opponent's Field, one after another, in the same turn.",
     Shipped(919),
     R"claim(monster 1 1 1401
monster 2 1 1404
monster 2 2 1404 defence
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check cemetery 2 1404
check life 2 7200
check life 1 6800
)claim"},
    {489, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(919),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {491, "Battle Damage that this card does to your opponent is reduced by half.",
     Shipped(921),
     R"claim(monster 2 1 1404
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 2 7800
)claim"},
    {491, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(921),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {492, "Discard 1 card during each End Phase or destroy this card.",
     Shipped(922),
     R"claim(magic 1 1 1401
hand 1 1402
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
on box "Confirmation" "You would like to keep this card on the Field?" card 1401
  answer Yes
  expect shown BattleForm
repeat 3
  click BattleForm.DoneButton
end
click BattleForm.DoneButton
  click DiscardForm.Command3D3
expect skip-boxes
check cemetery 1 1402
check zone 1 magic 1 1401
)claim"},
    {492, "While this card is face-up on the Field, Spirit Monsters are not returned to their owners' hands.",
     Shipped(922),
     R"claim(# a Spirit Normal Summoned in this turn stays; the End Phase's discard keeps this card
magic 1 1 1401
hand 1 918 1402
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
answer Yes
click BattleForm.PlayButton
on box "End of Turn" "It's your opponent's turn."
  check zone 1 monster 1 918
  check zone 1 magic 1 1401
  check hand 1
repeat 3
  click BattleForm.DoneButton
end
click BattleForm.DoneButton
  click DiscardForm.Command3D3
expect skip-boxes
check cemetery 1 1402
)claim"},
    {507, "When this card is successfully Normal Summoned, place 2 Magic Counters on it.  Increase this card's attack strength by 500 for each Magic Counter on it.",
     Shipped(936),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 1401 MagicCounters=2 Attack=2600
)claim"},
    {509, "When this card attacks a face-down Monster, destroy that Monster without turning it face-up.",
     Shipped(939),
     R"claim(monster 2 1 1404 defence down
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1404
check life 1 8000
)claim"},
    {510, "When this card Battles, you can remove both it and the Monster it Battles from the game once the Battle is over; the Battle Damage is still done.",
     Shipped(940),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
answer Yes 2
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 1401 0
check copies 1405 0
check life 1 6400
)claim"},
    {514, "After this card is attacked, it changes to attack mode.",
     Shipped(646),
     R"claim(monster 1 1 1404
monster 2 1 1401 defence
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 7050
check zone 2 monster 1 1401 Position=0
)claim"},
    {514, "If this card is face-down when it is targeted, it is turned face-up instead by your cards that change a Monster to attack mode, take control of it or reveal and remove it, and by the computer opponent's card that takes control of a Monster; other effects that target it act on it as usual.",
     Shipped(646),
     R"claim(# the player's card that changes it to attack mode turns it face-up in defense mode instead
card 1410 "Name=Test Shift" Kind=2 EffectCode=14
card 1411 "Name=Test Call" Kind=2 EffectCode=15
card 1412 "Name=Test Grasp" Kind=2 EffectCode=93
monster 2 1 1401 defence down
hand 1 1411 1410
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check zone 2 monster 1 1401 FaceDown=0 Position=1
# the card that changes it to defense mode acts as usual: it stays face-down
monster 2 1 1401 defence down
settle
click BattleForm.PlayButton
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check zone 2 monster 1 1401 FaceDown=1 Position=1
# the computer's control card turns the player's copy face-up, and it stays with the player
duel empty
value TurnCount 1 2
value TurnCount 2 2
card 1412 "Name=Test Grasp" Kind=2 EffectCode=93
monster 1 1 1401 defence down
hand 2 1412
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 21
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0 Position=1
)claim"},
    {518, "If this card is Normal Summoned or Flipped, destroy all other face-up Monsters on the Field.",
     Shipped(949),
     R"claim(hand 1 1401
monster 1 1 1402
monster 1 2 1403
monster 2 1 1405
monster 2 2 1404 defence down
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check cemetery 1 1402 1403
check cemetery 2 1405
check zone 2 monster 2 1404
check zone 1 monster 1 1401
)claim"},
    {518, "Return this card to its owner's hand at the end of a turn in which it was Summoned or Reversed.",
     Shipped(949),
     R"claim(# Reversed in this turn: back in the hand at its end
monster 1 1 1401 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
on box "End of Turn" "It's your opponent's turn."
  check hand 1 1401
  check zone 1 monster 1 0
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {519, "Choose 1 face-up Monster on the Field.  Turn it face-down in defense mode.",
     Shipped(950),
     R"claim(hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a Monster card on the Field."
lclick BattleForm.OppMonPic(0)
check zone 2 monster 1 1405 FaceDown=1 Position=1
)claim"},
    {519, "You can also activate this Set card when your opponent declares an attack, on the attacking Monster.",
     Shipped(950),
     R"claim(magic 1 1 1401 down
monster 1 1 1404 defence
monster 2 1 1403
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Brute attacks your Test Wall!"
expect box "Confirmation" "You have a Set [Claim Card].  Would you like to activate it now?" card 1401
expect skip-boxes
check zone 2 monster 1 1403 FaceDown=1 Position=1
check zone 1 monster 1 1404
check cemetery 1 1401
)claim"},
    {520, "Choose 1 face-down Monster on the Field.  Turn it face-up (its Reverse Effect is activated).",
     Shipped(951),
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
hand 1 1401
monster 1 1 1410 defence down
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a face-down Monster card on the Field."
lclick BattleForm.YourMonPic(0)
expect box "Reverse Effect" "Your monster's effect is activated!" card 1410
check zone 1 monster 1 1410 FaceDown=0
check life 2 7500
)claim"},
    {522, "When you Sacrifice Summon this card, you can sacrifice 1 more Monster than it requires.  If you do and it is Summoned face-up, destroy all of your opponent's Magic and Trap cards",
     Shipped(953),
     R"claim(monster 1 1 1402
monster 1 2 1403
monster 1 3 1404
magic 1 1 1406
magic 2 1 1406
magic 2 2 1407 down
hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to use this Monster's effect?" card 1401
expect box "Choose" "Choose 3 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Info" "You still have 2 monsters left to sacrifice."
lclick BattleForm.YourMonPic(1)
expect box "Info" "You still have 1 monsters left to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(2)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect skip-boxes
check board
  monster 1 1 1401 attack up
  magic 1 1 1406
  cemetery 1 1402 1403 1404
  cemetery 2 1406 1407
)claim"},
    {522, "If you do and it is Summoned face-up, destroy all of your opponent's Magic and Trap cards; Set, it destroys none.",
     Shipped(953),
     R"claim(monster 1 1 1402
monster 1 2 1403
monster 1 3 1404
magic 1 1 1406
magic 2 1 1406
magic 2 2 1407 down
hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to use this Monster's effect?" card 1401
expect box "Choose" "Choose 3 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Info" "You still have 2 monsters left to sacrifice."
lclick BattleForm.YourMonPic(1)
expect box "Info" "You still have 1 monsters left to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(2)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect skip-boxes
check board
  monster 1 1 1401 attack up
  magic 1 1 1406
  cemetery 1 1402 1403 1404
  cemetery 2 1406 1407
# Set, it destroys none
duel empty
value TurnCount 1 2
value TurnCount 2 2
monster 1 1 1402
monster 1 2 1403
monster 1 3 1404
magic 1 1 1406
magic 2 1 1406
magic 2 2 1407 down
hand 1 1401
refresh 1 1
answer Yes
click BattleForm.PlayButton2
expect box "Confirmation" "Would you like to use this Monster's effect?" card 1401
expect box "Choose" "Choose 3 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Info" "You still have 2 monsters left to sacrifice."
lclick BattleForm.YourMonPic(1)
expect box "Info" "You still have 1 monsters left to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(2)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect skip-boxes
check board
  monster 1 1 1401 defence down
  magic 1 1 1406
  cemetery 1 1402 1403 1404
  cemetery 2
  magic 2 1 1406
  magic 2 2 1407
)claim"},
    {522, "you can sacrifice 1 more Monster than it requires.  If you do",
     Shipped(953),
     R"claim(monster 1 1 1402
monster 1 2 1403
monster 1 3 1404
magic 1 1 1406
magic 2 1 1406
magic 2 2 1407 down
hand 1 1401
refresh 1 1
answer No
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to use this Monster's effect?" card 1401
expect box "Choose" "Choose 2 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
expect box "Info" "You still have 1 monsters left to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check board
  monster 1 1 1401 attack up
  monster 1 3 1404
  magic 1 1 1406
  magic 2 1 1406
  magic 2 2 1407
  cemetery 1 1402 1403
)claim"},
    {524, "Once per turn, you can turn this card face-down.",
     Shipped(955),
     R"claim(monster 1 1 1401
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
check zone 1 monster 1 1401 FaceDown=1 Position=1
# turned face-up again this turn, it is not offered a second time
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=0
lclick BattleForm.YourMonPic(0)
)claim"},
    {524, "When this card is Reverse Summoned, return all of your opponent's Monsters to their owners' hands",
     Shipped(955),
     R"claim(monster 1 1 1401 defence down
monster 1 2 1403
monster 2 1 1402
monster 2 2 1404 defence down
monster 2 3 1405 Owner=2
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Effect" "Your Monster's effect is activated!" card 1401
# the monster the opponent took from the player goes back to the player's hand
check board
  monster 1 1 1401 attack up
  monster 1 2 1403
  hand 1 1405
  hand 2 1402 1404
)claim"},
    {524, "When this card is Reverse Summoned, return all of your opponent's Monsters to their owners' hands (not when an attack turns it face-up).",
     Shipped(955),
     R"claim(monster 1 1 1401 defence down
monster 1 2 1403
monster 2 1 1402
monster 2 2 1404 defence down
monster 2 3 1405 Owner=2
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Effect" "Your Monster's effect is activated!" card 1401
# the monster the opponent took from the player goes back to the player's hand
check board
  monster 1 1 1401 attack up
  monster 1 2 1403
  hand 1 1405
  hand 2 1402 1404
# turned face-up by an attack, it returns nothing
duel empty
value TurnCount 1 2
value TurnCount 2 2
monster 1 1 1401 defence down
monster 2 1 1402
monster 2 2 1404
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Knight attacks your Claim Card!"
expect skip-boxes
check board
  monster 1 1 1401 defence up
  monster 2 1 1402
  monster 2 2 1404
)claim"},
    {536, "If this card attacks your opponent directly, your opponent discards 1 card(s) at random from his or her hand.",
     Shipped(968),
     R"claim(monster 1 1 1401
hand 2 1402 1403 1404
phase 1 4
refresh 1 1
attack 1 1 0 -1
expect skip-boxes
check life 2 7300
check hand-count 2 2
check cemetery-count 2 1
)claim"},
    {546, "Destroy 1 of your opponent's face-up Monsters.  Your opponent gains 1200 Life Points.",
     Shipped(978),
     R"claim(hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose an opponent's face-up Monster card on the Field."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1405
check life 2 9200
)claim"},
    {548, "Special Summon 1 Normal Monster from your Cemetery in face-up defense mode.  That Monster can't attack.",
     Shipped(980),
     R"claim(hand 1 1401
cemetery 1 1405
refresh 1 1
click BattleForm.PlayButton
  click ShowDiscardForm.CloseButton
expect skip-boxes
check zone 1 monster 1 1405 Position=1 FaceDown=0
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
check life 2 8000
)claim"},
    {550, "Put 1 Monster from your deck into your Cemetery.",
     Shipped(983),
     R"claim(hand 1 1401
deck 1 1406 1405
refresh 1 1
click BattleForm.PlayButton
  expect caption ShowDeckForm.NamePanel "Test Charm"
  click ShowDeckForm.CloseButton
  click ShowDeckForm.Command3D3
  click ShowDeckForm.CloseButton
expect box "Can't" "You can't choose that card."
check cemetery 1 1405 1401
check deck 1 1406
)claim"},
    {552, "This Monster is a Token Monster.",
     Shipped(982),
     R"claim(monster 1 1 1401
hand 1 1402 1405
monster 1 2 1403
refresh 1 1
click BattleForm.RightCardButton
click BattleForm.PlayButton
expect box "Choose" "Choose 2 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
answer Yes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check zone 1 monster 1 1405
# the token leaves no card behind
check cemetery 1 1403
)claim"},
    {553, "This Monster is a Token Monster.",
     Shipped(322),
     R"claim(monster 1 1 1401
hand 1 1402 1405
monster 1 2 1403
refresh 1 1
click BattleForm.RightCardButton
click BattleForm.PlayButton
expect box "Choose" "Choose 2 monsters to sacrifice."
lclick BattleForm.YourMonPic(0)
answer Yes
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check zone 1 monster 1 1405
# the token leaves no card behind
check cemetery 1 1403
)claim"},
    {560, "Once per turn, you can Special Summon 1 Level 4 or lower Union Monster from your hand.",
     Shipped(997),
     R"claim(card 1410 "Name=Test Union" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=412
card 1411 "Name=Test Big Union" Kind=1 Level=5 Attack=1900 Defense=1000 EffectCode=412
magic 1 1 1401
hand 1 1411 1410
refresh 1 1
answer Yes 2
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Special Summon this Monster?" card 1410
expect skip-boxes
check zone 1 monster 1 1410
check hand 1 1411
check zone 1 magic 1 1401
# once per turn: a second click does nothing
lclick BattleForm.YourMTPic(0)
expect no-box
check zone 1 monster 2 0
)claim"},
    {560, "1 Level 4 or lower Union Monster",
     Shipped(997),
     R"claim(card 1411 "Name=Test Big Union" Kind=1 Level=5 Attack=1900 Defense=1000 EffectCode=412
magic 1 1 1401
hand 1 1411
refresh 1 1
lclick BattleForm.YourMTPic(0)
expect box "Can't'" "You don't have any legal cards in your hand."
check hand 1 1411
)claim"},
    {568, "Increase this card's attack strength by 300 for each Magic Counter on it.  Remove 2 Magic Counters from this card to destroy 1 Monster on the Field.",
     Shipped(1008),
     R"claim(monster 1 1 1401 MagicCounters=3
monster 2 1 1405
refresh 1 1
settle
check zone 1 monster 1 1401 Attack=1800
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1405
check zone 1 monster 1 1401 MagicCounters=1 Attack=1200
)claim"},
    {569, "Remove 1 Magic Counters from this card to draw 1 card.",
     Shipped(1009),
     R"claim(monster 1 1 1401 MagicCounters=1
magic 1 1 1406
deck 1 1402 1403
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
expect skip-boxes
check hand-count 1 1
check zone 1 monster 1 1401 MagicCounters=0
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this card's effect?"
expect box "Can't" "You don't have enough Magic Counters on that card."
check hand-count 1 1
)claim"},
    {571, "- Send the top 2 card(s) of your opponent's deck to the Cemetery.",
     Fixture("Kind=1 Level=4 Attack=1700 Defense=850 EffectParam1=0 EffectParam2=2"),
     R"claim(monster 1 1 1401
magic 2 1 1407 down
deck 2 1402 1403 1404
phase 1 4
refresh 1 1
answer No
attack 1 1 0 -1
expect skip-boxes
check life 2 6300
check deck-count 2 1
check zone 2 magic 1 1407
)claim"},
    {582, "When this card is attacked while in attack mode, the Battle is fought, then the attacking player takes damage equal to the attacking Monster's attack strength and this card is destroyed.",
     Fixture("Kind=1 Level=4 Attack=1000 Defense=2000"),
     R"claim(monster 1 1 1402
monster 2 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 6500
check cemetery 2 1401
)claim"},
    {582, "When this card is attacked while in attack mode, the Battle is fought, then the attacking player takes damage equal to the attacking Monster's attack strength and this card is destroyed.",
     Shipped(1024),
     R"claim(# the stronger card wins the Battle (700 damage), then the 1500 and its own end
monster 1 1 1402
monster 2 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Test Knight attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1401
expect box "Effect" "Your opponent's Monster's effect is activated!" card 1401
expect box "Battle" "Your Monster is destroyed!"
expect box "Effect" "Your opponent's Monster's effect is activated!" card 1401
expect skip-boxes
check life 1 5800
check life 2 8000
check cemetery 1 1402
check cemetery 2 1401
)claim"},
    {583, "Increase this card's attack strength by 700 for each Monster on your opponent's Field.",
     Shipped(1025),
     R"claim(monster 1 1 1401
monster 1 2 1402
settle
check zone 1 monster 1 1401 Attack=1850
monster 2 1 1402
monster 2 2 1404 defence down
settle
check zone 1 monster 1 1401 Attack=3250
)claim"},
    {584, "If this card does Battle Damage to your opponent, choose 1 of the following effects and activate it.\r\n- Return 1 card on the Field to its owner's hand.",
     Shipped(1026),
     R"claim(monster 1 1 1401
monster 2 1 1404
magic 2 1 1406
deck 1 1402
deck 2 1403 1404
refresh 1 1
click BattleForm.DoneButton
answer Yes
answer No
answer Yes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Claim Card attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1404
expect box "Battle" "Your opponent's Monster is destroyed!"
expect box "Confirmation" "Would you like to activate this Monster's first effect?  (If no, the second effect will be activated.)" card 1401
expect box "Confirmation" "Choose this card? (Opponent's Slot 1)" card 1404
expect box "Confirmation" "Choose this card? (Opponent's Slot 1)" card 1406
check hand 2 1406
check zone 2 magic 1 0
check deck 2 1403 1404
)claim"},
    {584, "- Put the top card of your opponent's deck at the bottom of his or her deck.",
     Fixture("Kind=1 Level=4 Attack=1800 Defense=1000"),
     R"claim(monster 1 1 1401
monster 1 2 1401
monster 2 1 1402
monster 2 2 1402
deck 1 1402
deck 2 1403 1404
refresh 1 1
click BattleForm.DoneButton
answer No
answer Yes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Claim Card attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1402
expect box "Battle" "Your opponent's Monster is destroyed!"
expect box "Confirmation" "Would you like to activate this Monster's first effect?  (If no, the second effect will be activated.)" card 1401
expect box "Confirmation" "Put this card at the bottom of your opponent's deck?" card 1403
check deck 2 1404 1403
)claim"},
    {584, "The first can be chosen only while your opponent has a card on the Field",
     Fixture("Kind=1 Level=4 Attack=1800 Defense=1000"),
     R"claim(# a direct attack on an empty Field: only the second is asked for
monster 1 1 1401
deck 1 1402
deck 2 1403 1404
refresh 1 1
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Attack" "Your Claim Card attacks!"
expect box "Attack" "Claim Card attacks your opponent directly!"
expect box "Confirmation" "Put this card at the bottom of your opponent's deck?" card 1403
check life 2 6200
check deck 2 1404 1403
)claim"},
    {584, "The first can be chosen only while your opponent has a card on the Field; the computer opponent chooses the second whenever it can.",
     Fixture("Kind=1 Level=4 Attack=1800 Defense=1000"),
     R"claim(monster 2 1 1401
monster 1 1 1402
magic 1 1 1406
deck 1 1403 1404
deck 2 1402
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect box "Attack" "Your opponent's Claim Card attacks your Test Knight!"
expect box "Battle Result" "Your Monster is destroyed!"
expect box "Effect" "Your opponent puts the top card of your deck at the bottom."
check deck 1 1404 1403
check zone 1 magic 1 1406
)claim"},
    {596, "This card's attack strength becomes twice the total attack strength of the Monsters sacrificed to Summon it.",
     Shipped(1041),
     R"claim(monster 1 1 1402
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
answer Yes
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 Attack=3000
)claim"},
    {614, "When a die is rolled, you can activate this Set card to roll the die again.",
     Shipped(1059),
     R"claim(seed 1
card 1410 "Name=Test Dice" Kind=2 EffectCode=205 EffectParam1=1
hand 1 1410
magic 1 1 1401 down
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Die Roll" "The roll is a 2!"
expect box "Confirmation" "Would you like to activate this card?" card 1401
expect box "Die Roll" "The roll is a 5!"
expect box "Damage" "It does 500 damage to your opponent!"
check life 2 7500
check cemetery 1 1401 1410
)claim"},
    {614, "The computer opponent activates its card to roll again a roll of yours of 4 or more, or a roll of its own of 3 or less.",
     Shipped(1059),
     R"claim(seed 4
card 1410 "Name=Test Dice" Kind=2 EffectCode=205 EffectParam1=1
hand 1 1410
magic 2 1 1401 down
refresh 1 1
click BattleForm.PlayButton
expect box "Die Roll" "The roll is a 5!"
expect box "Activation" "Your opponent activates this card!" card 1401
expect box "Die Roll" "The roll is a 2!"
expect box "Damage" "It does 200 damage to your opponent!"
check cemetery 2 1401
)claim"},
    {614, "The computer opponent activates its card to roll again a roll of yours of 4 or more, or a roll of its own of 3 or less.",
     Shipped(1059),
     R"claim(# a low roll of the player's is left as it fell
seed 1
card 1410 "Name=Test Dice" Kind=2 EffectCode=205 EffectParam1=1
hand 1 1410
magic 2 1 1401 down
refresh 1 1
click BattleForm.PlayButton
expect box "Die Roll" "The roll is a 2!"
expect box "Damage" "It does 200 damage to your opponent!"
check zone 2 magic 1 1401 FaceDown=1
# a low roll of its own is rolled again
seed 3
call RollDie 2 6
expect box "Die Roll" "The roll is a 1!"
expect box "Activation" "Your opponent activates this card!" card 1401
expect box "Die Roll" *
check cemetery 2 1401
)claim"},
    {615, "Activate when your opponent declares an attack.  Destroy the attacking Monster.",
     Shipped(1060),
     R"claim(monster 1 1 1402
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check cemetery 2 1403
check zone 1 monster 1 1402
)claim"},
    {619, "{{{ If this card is face-up in defense mode, destroy it. }}}",
     Shipped(1067),
     R"claim(monster 1 1 1401
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check cemetery 1 1401
)claim"},
    {621, "Increase this card's attack strength by 300 for each Monster in your Cemetery.",
     Shipped(1069),
     R"claim(monster 1 1 1401
cemetery 1 1402 1406 1403
cemetery 2 1402 1402
settle
check zone 1 monster 1 1401 Attack=600
)claim"},
    {622, "This card can only be Special Summoned by removing 1 Light and 1 Dark Monster in your Cemetery from the game.",
     Shipped(1070),
     R"claim(card 1408 "Name=Test Light" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=5
card 1409 "Name=Test Dark" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=6
hand 1 1401
cemetery 1 1408 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You don't have enough Monsters in your Cemetery."
click BattleForm.PlayButton2
expect box "Can't" "You don't have enough Monsters in your Cemetery."
check hand 1 1401
cemetery 1 1408 1402 1409
click BattleForm.PlayButton
  lclick ShowDiscardForm.DiscardPicBox
  click ShowDiscardForm.Command3D3
  click ShowDiscardForm.Command3D3
  lclick ShowDiscardForm.DiscardPicBox
expect box "Okay" "Selected"
expect box "Okay" "Selected"
check zone 1 monster 1 1401
check cemetery 1 1402
check copies 1408 0
check copies 1409 0
)claim"},
    {622, "Once per turn, if this card has not attacked this turn, you can remove 1 face-up Monster on the Field from the game.",
     Shipped(1070),
     R"claim(monster 1 1 1401
monster 1 2 1403
monster 2 1 1402
monster 2 2 1404 defence down
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(1)
expect box "Can't" "That target is not valid."
lclick BattleForm.OppMonPic(0)
check copies 1402 0
check cemetery-count 2 0
# once per turn: the second click offers nothing
lclick BattleForm.YourMonPic(0)
expect no-box
check zone 1 monster 1 1401 AttackLock=1
)claim"},
    {622, "1 face-up Monster on the Field",
     Shipped(1070),
     R"claim(monster 1 1 1401
monster 1 2 1403
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Choose" "Choose a target."
lclick BattleForm.YourMonPic(1)
check copies 1403 0
check zone 1 monster 1 1401
)claim"},
    {622, "if this card has not attacked this turn",
     Fixture("Kind=1 Level=8 Attack=2800 Defense=2400 MainType=5"),
     R"claim(monster 1 1 1401
monster 2 1 1402
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
# after its attack the ability asks but arms nothing
check copies 1402 3
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
check value PendingEffect 0
)claim"},
    {622, "This card can't attack during a turn in which you use this effect.",
     Shipped(1070),
     R"claim(monster 1 1 1401
monster 2 1 1402
monster 2 2 1404
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(1)
check zone 2 monster 2 1404
check value PendingEffect 0
)claim"},
    {623, "During your Standby Phase, do 300 damage to your opponent.",
     Shipped(1071),
     R"claim(monster 1 1 1401
phase 1 1
refresh 1 1
click BattleForm.DoneButton
expect skip-boxes
check life 2 7700
check life 1 8000
)claim"},
    {625, "Equip only on a Monster with [Ninja] in its name.  Increase the Equipped Monster's attack strength by 400.  When this card leaves the Field, do 600 damage to your opponent.",
     Fixture("Kind=2 SubKind=5 EffectParam1=400 EffectParam2=600 EffectTextParam=Ninja"),
     R"claim(card 1410 "Name=Test Ninja Scout" Kind=1 Level=4 Attack=1500 Defense=1000 MainType=1 SubType=1
hand 1 1401
monster 1 1 1410
monster 1 2 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "Choose a Monster with [Ninja] in its name on the Field."
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check hand 1 1401
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1410 Attack=1900
act RemoveMagicTrap 1 1
expect skip-boxes
check life 2 7400
)claim"},
    {640, "Activate only if you have more than 10 cards in your Cemetery.  Do 1000 damage to your opponent.",
     Shipped(1079),
     R"claim(magic 1 1 1401 down
cemetery 1 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect skip-boxes
check life 2 7000
check cemetery-count 1 12
# with 10 cards, not more, the card is refused and stays Set
magic 1 1 1401 down
cemetery 1 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407
settle
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "You don't have enough cards in your Cemetery."
expect skip-boxes
check life 2 7000
check zone 1 magic 1 1401 FaceDown=1
)claim"},
    {642, "Activate when your opponent declares an attack.  All of your opponent's Monsters in defense mode are removed from the game.",
     Shipped(1081),
     R"claim(magic 1 1 1401 down
monster 1 1 1404
monster 2 1 1403
monster 2 2 1402 defence
monster 2 3 1405 defence down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Brute attacks your Test Wall!"
expect box "Confirmation" "You have a Set [Claim Card].  Would you like to activate it now?" card 1401
expect skip-boxes
check cemetery 1 1401 1404
check cemetery 2
check copies 1402 0
check copies 1405 0
check zone 2 monster 1 1403
)claim"},
    {642, "All of your opponent's Monsters in defense mode are removed from the game",
     Shipped(1081),
     R"claim(# the computer's card against the player's attack
magic 2 1 1401 down
monster 1 1 1403
monster 1 2 1402 defence
monster 2 1 1404 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 1402 2
check zone 1 monster 2 0
check cemetery 2 1401
)claim"},
    {643, "When a card effect would do damage to you (not Battle Damage), you can activate this card while it is Set",
     Shipped(1082),
     R"claim(magic 1 1 1401 down
monster 2 1 1405
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes
call LoseLifePoints 1 1000 1 0
expect box "Confirmation" "Would you like to activate this card?" card 1401
check life 1 8000
check life 2 7000
check cemetery 1 1401
# Battle Damage is not turned back
magic 1 1 1401 down
phase 2 4
attack 2 1 0 -1
expect skip-boxes
check life 1 5400
check zone 1 magic 1 1401 FaceDown=1
)claim"},
    {643, "or from your hand during your own turn.  Your opponent takes the damage instead.",
     Shipped(1082),
     R"claim(# in the hand during the opponent's turn it is not offered
hand 1 1401
turn 2
phase 1 0
phase 2 3
refresh 1 1
call LoseLifePoints 1 1000 1 0
check life 1 7000
check hand 1 1401
# in the player's own turn it is
turn 1
phase 2 0
phase 1 3
answer Yes
call LoseLifePoints 1 500 1 0
expect box "Confirmation" "Would you like to activate this card?" card 1401
check life 1 7000
check life 2 7500
check hand 1
)claim"},
    {644, "Destroy all of your opponent's face-up Magic cards.  Do 500 damage to your opponent for each of them.",
     Shipped(1083),
     R"claim(hand 1 1401
magic 2 1 1406 up
magic 2 2 1406 up
magic 2 3 1406 down
magic 2 4 1407 up
magic 1 1 1406 up
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7000
check zone 2 magic 1 0
check zone 2 magic 2 0
check zone 2 magic 3 1406 FaceDown=1
check zone 2 magic 4 1407
check zone 1 magic 1 1406
)claim"},
    {646, "During each of your Standby Phases, roll 1 six-sided die.  Use the effect corresponding to the die roll.\r\n1: Discard 1 card from your hand.\r\n2: Your opponent discards 1 card from his or her hand.",
     Shipped(1085),
     R"claim(magic 1 1 1401
hand 1 1402
hand 2 1406
phase 1 1
refresh 1 1
seed 44
click BattleForm.DoneButton
  click DiscardForm.Command3D3
expect box "Effect" "Your card is activated!" card 1401
expect box "Die Roll" "The roll is a 1!"
expect box "Effect" "(1) Discard 1 card from your hand."
expect skip-boxes
check cemetery 1 1402
check hand 2 1406
seed 4
phase 1 1
click BattleForm.DoneButton
expect box "Effect" "Your card is activated!" card 1401
expect box "Die Roll" "The roll is a 2!"
expect box "Effect" "(2) Your opponent discards 1 card from his or her hand."
expect skip-boxes
check cemetery 2 1406
check zone 1 magic 1 1401
)claim"},
    {646, "3: Draw 1 card.\r\n4: Your opponent draws 1 card.",
     Shipped(1085),
     R"claim(magic 1 1 1401
deck 1 1403 1404
deck 2 1407 1407
phase 1 1
refresh 1 1
seed 1
click BattleForm.DoneButton
expect box "Effect" "Your card is activated!" card 1401
expect box "Die Roll" "The roll is a 3!"
expect box "Effect" "(3) Draw 1 card."
check hand 1 1403
check hand-count 2 0
seed 3
phase 1 1
click BattleForm.DoneButton
expect box "Effect" "Your card is activated!" card 1401
expect box "Die Roll" "The roll is a 4!"
expect box "Effect" "(4) Your opponent draws 1 card."
check hand 1 1403
check hand 2 1407
)claim"},
    {646, "5: Destroy 1 Monster on your opponent's Field.\r\n6: Destroy this card.",
     Shipped(1085),
     R"claim(magic 1 1 1401
monster 2 1 1403
monster 2 2 1404 defence down
phase 1 1
refresh 1 1
seed 7
answer No
answer Yes
click BattleForm.DoneButton
expect box "Effect" "Your card is activated!" card 1401
expect box "Die Roll" "The roll is a 5!"
expect box "Effect" "(5) Destroy 1 Monster on your opponent's Field."
expect box "Effect" "Choose this Monster? (Opponent slot 1)" card 1403
expect box "Effect" "Choose this Monster? (Opponent slot 2)" card -1
expect skip-boxes
check cemetery 2 1404
check zone 2 monster 1 1403
seed 25
phase 1 1
click BattleForm.DoneButton
expect box "Effect" "Your card is activated!" card 1401
expect box "Die Roll" "The roll is a 6!"
expect box "Effect" "(6) Destroy this card."
check cemetery 1 1401
check zone 2 monster 1 1403
)claim"},
    {647, "Choose two different numbers from 1 to 6, then roll 1 six-sided die.  If the roll matches one of them, draw that many cards.",
     Shipped(1086),
     R"claim(seed 1
magic 1 1 1401 down
deck 1 1402 1402 1403 1403 1404 1404
refresh 1 1
answer Yes
input "3"
input "3"
input "2"
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "That choice is invald."
expect box "Die Roll" "The roll is a 2!"
expect box "Effect" "You draw that many cards!"
check hand 1 1402 1402
check cemetery 1 1401
)claim"},
    {647, "If not, send that many cards from the top of your deck to your Cemetery.",
     Shipped(1086),
     R"claim(seed 1
magic 1 1 1401 down
deck 1 1402 1402 1403 1403 1404 1404
refresh 1 1
answer Yes
input "5"
input "6"
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Die Roll" "The roll is a 2!"
expect box "Effect" "You put that many cards from the top of your deck into your Cemetery!"
check hand-count 1 0
check cemetery 1 1402 1402 1401
check deck 1 1403 1403 1404 1404
)claim"},
    {647, "The computer opponent activates its card only while 6 or more cards are in its deck, and always chooses 5 and 6.",
     Shipped(1086),
     R"claim(seed 1
magic 2 1 1401 down
deck 2 1402 1402 1403 1403 1404
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 4
expect no-box
check zone 2 magic 1 1401 FaceDown=1
deck 2 1402 1402 1403 1403 1404 1404
opponent RunMainPhaseStep 4
expect box "Activation" "Your opponent activates this card!" card 1401
expect box "Effect" "Your opponent chooses 5 and 6."
expect box "Die Roll" "The roll is a 2!"
expect box "Effect" "Your opponent puts that many cards from the top of the deck into the Cemetery!"
check cemetery 2 1402 1402 1401
check deck 2 1403 1403 1404 1404
)claim"},
    {653, "Battle Damage that a Monster attacking this card takes is doubled.",
     Shipped(363),
     R"claim(card 1410 "Name=Test Imp" Kind=1 Level=1 Attack=100 Defense=100 MainType=1 SubType=1
monster 1 1 1410
monster 2 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 7600
)claim"},
    {654, "Pay 500 Life Points.  This card can attack your opponent directly this turn.",
     Shipped(491),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402
deck 2 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Effect" "This Monster can attack your opponent directly during this turn!" card 1401
expect skip-boxes
check life 1 7500
answer Yes
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "This monster can attack your opponent directly.  Would you like to?"
expect skip-boxes
check life 2 6800
check zone 2 monster 1 1405
)claim"},
    {655, "Once during your End Phase, you can change this card's battle position.",
     Shipped(386),
     R"claim(monster 1 1 1401
deck 1 1402 1402
deck 2 1404 1404
refresh 1 1
on box "Confirmation" "Would like to activate this card's effect?" card 1401
  answer Yes
on box "End of Turn" "It's your opponent's turn."
  check zone 1 monster 1 1401 Position=1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {656, "Choose 1 face-up Monster on the Field.  Reduce its attack strength by half of its original attack strength until the end of the turn.",
     Shipped(1089),
     R"claim(magic 1 1 1401 down
monster 2 1 1405
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
click BattleForm.DoneButton
check zone 2 monster 1 1405 Attack=1300
on box "Beginning of Turn" "Your Turn."
  check zone 2 monster 1 1405 Attack=2600
repeat 3
  click BattleForm.DoneButton
end
expect skip-boxes
)claim"},
    {656, "You can also activate this Set card during a Battle, on your opponent's Monster in it.",
     Shipped(1089),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
monster 2 1 1403
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Brute attacks your Test Knight!"
expect box "Confirmation" "Would you like to activate this card?" card 1401
expect box "Battle" "Your opponent's Monster is destroyed!"
expect skip-boxes
check cemetery 2 1403
check cemetery 1 1401
check life 2 7500
)claim"},
    {659, "Choose 1 Monster in defense mode on the Field and destroy it.",
     Shipped(1092),
     R"claim(hand 1 1401
monster 2 1 1402
monster 2 2 1404 defence
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect box "Can't" "That target is illegal."
lclick BattleForm.OppMonPic(1)
check cemetery 2 1404
)claim"},
    {662, "Choose 1 of the following effects and activate it.\r\n- Draw 1 card(s).",
     Shipped(1095),
     R"claim(magic 1 1 1401 down
deck 1 1402 1403 1404 1405
refresh 1 1
answer Yes 2
lclick BattleForm.YourMTPic(0)
expect skip-boxes
check hand-count 1 1
check cemetery 1 1401
)claim"},
    {662, "- Draw 2 card(s).  You can choose this effect only while your opponent has a face-up Spirit Monster",
     Fixture("Kind=3 EffectParam1=1 EffectParam2=2"),
     R"claim(card 1410 "Name=Test Spirit" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=484
magic 1 1 1401 down
monster 2 1 1410
deck 1 1402 1403 1404 1405
refresh 1 1
answer Yes
answer No
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Confirmation" "Do you choose the first effect?  If not, the second effect will be chosen." card 1401
expect skip-boxes
check hand-count 1 2
check cemetery 1 1401
# face-down, the Spirit does not let the second effect be chosen
magic 1 1 1401 down
monster 2 1 1410 defence down
refresh 1 1
answer Yes
answer No
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Confirmation" "Do you choose the first effect?  If not, the second effect will be chosen." card 1401
expect box "Can't" "You can't choose that effect."
check hand-count 1 2
check zone 1 magic 1 1401 FaceDown=1
)claim"},
    {670, "If this card does Battle Damage to your opponent, your opponent discards his or her entire hand and draws the same number of cards.",
     Shipped(1105),
     R"claim(hand 2 1407 1406
monster 1 1 1401
deck 1 1402 1402
deck 2 1402 1403 1404
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "Attack" "Your Claim Card attacks!"
expect box "Attack" "Claim Card attacks your opponent directly!"
expect skip-boxes
check cemetery 2 1407 1406
check hand 2 1402 1403
)claim"},
    {671, "When your opponent attacks you directly, you can discard this card from your hand to reduce the Battle Damage to 0.",
     Shipped(1106),
     R"claim(hand 1 1401
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 0 -1
expect box "Attack" "Your opponent's Test Giant attacks!"
expect box "Confirmation" "Would you like to activate this card's effect?" card 1401
check life 1 8000
check cemetery 1 1401
)claim"},
    {676, "When your opponent activates a Magic card, you can sacrifice this card to negate it.",
     Shipped(1113),
     R"claim(card 1410 "Name=Test Bolt" Kind=2 EffectCode=2 EffectParam1=1000
monster 1 1 1401
hand 2 1410
turn 2
phase 1 0
phase 2 3
refresh 1 1
answer Yes
opponent RunMainPhaseStep 10
expect skip-boxes
check life 1 8000
check cemetery 1 1401
check cemetery 2 1410
)claim"},
    {677, "This card can't be destroyed: when it would be destroyed, it is turned face-up instead.",
     Shipped(1114),
     R"claim(monster 1 1 1405
monster 2 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check zone 2 monster 1 1401
check life 2 7100
)claim"},
    {677, "While this card is face-up on your Field, you don't lose the duel when your Life Points are 0 or less.",
     Shipped(1114),
     R"claim(monster 1 1 1405
monster 2 1 1401
life 2 500
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 2 -400
check value DuelResult 0
)claim"},
    {678, "Choose 1 of your opponent's Monsters and toss two coins.  If both are heads, destroy that Monster",
     Shipped(1115),
     R"claim(# both heads: the Monster is destroyed and the effect can be used again
seed 4
monster 1 1 1401
monster 2 1 1405
monster 2 2 1403
refresh 1 1
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your Monster uses its effect!" card 1401
expect box "Coin Flip" "The coin toss is heads!"
expect box "Coin Flip" "The coin toss is heads!"
check cemetery 2 1405
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(1)
expect skip-boxes
)claim"},
    {678, "if not, this card can't use this effect again this turn.",
     Shipped(1115),
     R"claim(seed 1
monster 1 1 1401
monster 2 1 1405
refresh 1 1
lclick BattleForm.YourMonPic(0)
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect box "Effect" "Your Monster uses its effect!" card 1401
expect box "Coin Flip" "The coin toss is heads!"
expect box "Coin Flip" "The coin toss is tails!"
check zone 2 monster 1 1405
lclick BattleForm.YourMonPic(0)
expect no-box
)claim"},
    {679, "it can't be attacked by a Monster whose attack strength is at least twice this card's attack strength",
     Fixture("Kind=1 Level=4 Attack=1000 Defense=2000"),
     R"claim(monster 1 1 1403
monster 1 2 1402
monster 2 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Can't" "That Monster cannot be attacked."
check zone 2 monster 1 1401
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1401
)claim"},
    {679, "While this card is face-up on the Field, it can't be attacked by a Monster whose attack strength is at least twice this card's attack strength.",
     Shipped(1116),
     R"claim(# 3800 is twice its 1900: refused; 3799 may attack
card 1410 "Name=Test Colossus" Kind=1 Level=8 Attack=3800 Defense=1000 MainType=1 SubType=1
card 1411 "Name=Test Titan" Kind=1 Level=8 Attack=3799 Defense=1000 MainType=1 SubType=1
monster 1 1 1410
monster 1 2 1411
monster 2 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Can't" "That Monster cannot be attacked."
check zone 2 monster 1 1401
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1401
)claim"},
    {681, "When this card attacks, it Battles the lower of the attacked Monster's attack and defense strengths.",
     Shipped(1118),
     R"claim(monster 1 1 1401
monster 2 1 1404
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1404
check life 2 7400
)claim"},
    {686, "Send the top card of your deck to your Cemetery.  If it is a Monster card, do 700 damage to your opponent; if it is a Magic card, 900 damage; if it is a Trap card, 1100 damage.",
     Shipped(1125),
     R"claim(hand 1 1401
deck 1 1402 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "This card is put into your Cemetery." card 1402
expect skip-boxes
check life 2 7300
check deck 1 1403
)claim"},
    {686, "If it is a Monster card, do 700 damage to your opponent; if it is a Magic card, 900 damage; if it is a Trap card, 1100 damage.",
     Shipped(1125),
     R"claim(# a Magic card on top
hand 1 1401
deck 1 1406 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "This card is put into your Cemetery." card 1406
expect skip-boxes
check life 2 7100
)claim"},
    {686, "if it is a Trap card, 1100 damage.",
     Shipped(1125),
     R"claim(# a Trap card on top
hand 1 1401
deck 1 1407 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Effect" "This card is put into your Cemetery." card 1407
expect skip-boxes
check life 2 6900
check deck 1 1403
)claim"},
    {689, "Pay half of your Life Points.  Do the same amount of damage to your opponent.",
     Shipped(1129),
     R"claim(hand 1 1401
life 1 5001
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 2501
check life 2 5500
)claim"},
    {690, "Do 1200 damage to your opponent.  Your opponent draws 1 card(s).",
     Shipped(1130),
     R"claim(hand 1 1401
deck 2 1402 1403 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 6800
check hand-count 2 1
check cemetery 1 1401
)claim"},
    {694, "Pay 1000 Life Points.  Both players discard their whole hands, then each player draws as many cards as the other player discarded.",
     Fixture("Kind=2 EffectParam1=1000"),
     R"claim(hand 1 1401 1402
hand 2 1403 1404 1405
deck 1 1402 1402 1402 1402
deck 2 1404 1404 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 7000
check cemetery 1 1401 1402
check hand-count 1 3
check hand 2 1404
check cemetery-count 2 3
)claim"},
    {695, "Look at your opponent's hand.  Do damage to your opponent equal to 300 times the highest Level among the Monster cards in it.",
     Shipped(1135),
     R"claim(hand 1 1401
hand 2 1402 1405 1406
refresh 1 1
click BattleForm.PlayButton
  click OppHandForm.Command3D3
expect skip-boxes
# the Level 7 Monster: 7 times 300
check life 2 5900
check hand-count 2 3
)claim"},
    {696, "Pay 1200 Life Points.  Destroy all of your opponent's cards on the Field, his or her Field card included.",
     Shipped(1136),
     R"claim(hand 1 1401
monster 1 1 1402
magic 1 1 1407 down
monster 2 1 1403
monster 2 2 1404 defence down
magic 2 1 1407 down
magic 2 2 1406 up
card 1408 "Name=Test Field" Kind=2 SubKind=11
field 1408 2
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 6800
check zone 2 monster 1 0
check zone 2 monster 2 0
check zone 2 magic 1 0
check zone 2 magic 2 0
check cemetery-count 2 5
check zone 1 monster 1 1402
check zone 1 magic 1 1407 FaceDown=1
)claim"},
    {696, "Pay 1200 Life Points.",
     Shipped(1136),
     R"claim(# without the Life Points to pay, the card is refused
life 1 1000
hand 1 1401
monster 2 1 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You don't have enough Life Points."
check hand 1 1401
check zone 2 monster 1 1403
check life 1 1000
)claim"},
    {698, "While this card is face-up on the Field, every Monster needs the sacrifices of a Monster 1 Level(s) higher to be Summoned.",
     Fixture("Kind=2 SubKind=6 EffectParam1=1 EffectParam2=700"),
     R"claim(magic 2 1 1401
monster 1 1 1402
hand 1 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
)claim"},
    {700, "You gain 500 Life Points.  Your opponent draws 1 card(s).",
     Shipped(1140),
     R"claim(hand 1 1401
deck 2 1402 1403 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 8500
check hand-count 2 1
check cemetery 1 1401
)claim"},
    {701, "Activate when damage would reduce your Life Points to 0 or less.  You take no damage, and your Life Points become 1.",
     Shipped(1141),
     R"claim(magic 1 1 1401 down
life 1 2000
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 0 -1
expect skip-boxes
check life 1 1
)claim"},
    {703, "While this card is face-up on the Field, Battle Damage done to you is reduced by 500.",
     Shipped(1143),
     R"claim(magic 1 1 1401 up
monster 1 1 1402
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect skip-boxes
# 2600 against 1500, less 500
check life 1 7400
check cemetery 1 1402
# Set face-down and left so, it reduces nothing
magic 1 1 1401 down
monster 1 1 1402
settle
answer No
attack 2 1 1 0
expect skip-boxes
check life 1 6300
)claim"},
    {704, "Activate when you would take damage.  The damage is halved.",
     Shipped(1144),
     R"claim(magic 1 1 1401 down
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 0 -1
expect skip-boxes
check life 1 6700
check cemetery 1 1401
)claim"},
    {705, "During your Standby Phase, you can increase the attack strength of 1 of your face-up Monsters, this card included, by 500 until the end of the turn.",
     Shipped(1145),
     R"claim(monster 1 1 1401
monster 1 2 1402
monster 1 3 1404 defence down
phase 1 1
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
answer Yes
answer No
answer Yes
click BattleForm.DoneButton
expect box "Confirmation" "Would you like to activate this card's effect?" card 1401
expect skip-boxes
check zone 1 monster 1 1401 Attack=2100 Defense=2200
check zone 1 monster 2 1402 Attack=2000 Defense=1000
call BeginTurn 2
settle
check zone 1 monster 2 1402 Attack=1500
)claim"},
    {705, "During your Standby Phase, you can increase the attack strength",
     Shipped(1145),
     R"claim(# declined, nothing rises
monster 1 1 1401
phase 1 1
refresh 1 1
answer No
click BattleForm.DoneButton
expect box "Confirmation" "Would you like to activate this card's effect?" card 1401
expect skip-boxes
check zone 1 monster 1 1401 Attack=2100
)claim"},
    {706, "You can discard 1 Magic card from your hand to let this card attack every Monster on your opponent's Field this turn.",
     Shipped(1146),
     R"claim(monster 1 1 1401
hand 1 1406 1402
monster 2 1 1404
monster 2 2 1404
refresh 1 1
answer Yes 2
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to use this ability?"
expect box "Confirmation" "Discard this card?" card 1406
check cemetery 1 1406
check hand 1 1402
deck 1 1402 1402
deck 2 1402 1402
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check cemetery 2 1404 1404
)claim"},
    {707, "While this card is face-up on the Field, Animal Warrior Sub-Type Monsters can't be targeted by effects.",
     Fixture("Kind=1 Level=4 Attack=1300 Defense=1500 SubType=15 EffectParam1=19 EffectParam2=5"),
     R"claim(card 1410 "Name=Test Rockling" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=1 SubType=5
card 1411 "Name=Test Push" Kind=2 EffectCode=14
monster 1 1 1401
monster 2 1 1410
monster 2 2 1402
hand 1 1411
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a target for the effect."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check zone 2 monster 1 1410 Position=0
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check zone 2 monster 2 1402 Position=1
)claim"},
    {711, "While this card is in the computer opponent's hand, it can become another card: a Monster card, or a Magic card while your Life Points are 2000 or lower.",
     Shipped(1151),
     R"claim(card 253 "Name=Test Morph" Kind=1 Level=4 Attack=1800 Defense=1000
card 40 "Name=Test Verdict" Kind=2 EffectCode=4 EffectParam1=2
monster 1 1 1402
hand 2 1401 1402
opponent OpponentChangesMonsterCards
expect box "Effect" "Your opponent activates this card's effect in his or her hand!" card 1401
expect box "Effect" "It changes into this card." card 253
check hand 2 253 1402
hand 2 1401 1402
life 1 2000
opponent OpponentChangesMonsterCards
expect box "Effect" "Your opponent activates this card's effect in his or her hand!" card 1401
expect box "Effect" "It changes into this card." card 40
check hand 2 40 1402
)claim"},
    {711, "In your hand it is a plain Monster with no effect.",
     Shipped(1151),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect no-box
check zone 1 monster 1 1401 Attack=0
check hand 1
)claim"},
    {712, "While this card is in the computer opponent's hand, it can become any normal Magic card.  In your hand it has no use.",
     Shipped(1152),
     R"claim(card 38 "Name=Test Insight" Kind=2 EffectCode=3 EffectParam1=2
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "This effect has not yet been implemented."
check hand 1 1401
# in the computer's hand, with 2 cards or fewer there, it becomes card 38
hand 2 1401 1402
opponent OpponentChangesMagicCards
expect box "Effect" "Your opponent activates this card's effect in his or her hand!" card 1401
expect box "Effect" "It changes into this card." card 38
check hand 2 38 1402
)claim"},
    {722, "If this card is destroyed in Battle, or Battles a Monster with the same strength, both it and the Monster it Battled are removed from the game.",
     Shipped(1162),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 1401 0
check copies 1405 0
)claim"},
    {724, "During your Standby Phase, increase this card's attack strength by 500.",
     Shipped(1164),
     R"claim(monster 1 1 1401
phase 1 1
refresh 1 1
click BattleForm.DoneButton
expect skip-boxes
check zone 1 monster 1 1401 Attack=1900 Defense=1700
)claim"},
    {725, "While this card is face-up on the Field, each time your opponent draws, increase its attack strength by 300 for each card drawn.",
     Shipped(1165),
     R"claim(monster 1 1 1401
monster 2 1 1401
monster 2 2 1401 defence down
deck 1 1402 1402 1402
deck 2 1402 1402 1402
refresh 1 1
call DrawCards 2 2
expect box "Effect" "Your card's effect is activated!" card 1401
expect skip-boxes
settle
check zone 1 monster 1 1401 Attack=2900
check zone 2 monster 1 1401 Attack=2300
# your own draw raises the computer's face-up copy, not the face-down one
call DrawCards 1 1
expect box "Effect" "Your opponent's card's effect is activated!" card 1401
expect skip-boxes
settle
check zone 1 monster 1 1401 Attack=2900
check zone 2 monster 1 1401 Attack=2600
check zone 2 monster 2 1401 Attack=2300
)claim"},
    {726, "While you have 1 or more other cards in your hand, you can Special Summon this card from your hand by discarding 1 of them.",
     Shipped(1166),
     R"claim(hand 1 1401 1402
refresh 1 1
answer Yes 2
click BattleForm.PlayButton
expect box "Confirmation" "Would you like to Special Summon this card?"
expect box "Confirmation" "Discard this card?" card 1402
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 1 1402
check hand-count 1 0
)claim"},
    {727, "You can only activate this card during your Main Phase 1.  Choose 1 of your opponent's face-up Monsters: your opponent takes damage equal to half of its attack strength.  You skip your next Battle Phase.",
     Shipped(1170),
     R"claim(hand 1 1401
monster 2 1 1405
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a face-up Monster on your opponent's Field."
lclick BattleForm.OppMonPic(0)
check life 2 6700
click BattleForm.DoneButton
check value PlayerPhase 5
)claim"},
    {727, "You can only activate this card during your Main Phase 1.",
     Shipped(1170),
     R"claim(hand 1 1401
monster 2 1 1405
phase 1 5
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You can't play that card during this phase."
check hand 1 1401
check life 2 8000
)claim"},
    {733, "Sacrifice Summoned, it lets you pay half of your Life Points to destroy all Monsters on the Field.",
     Fixture("Kind=1 Level=5 Attack=2100 Defense=1000"),
     R"claim(monster 1 1 1402
monster 1 2 1403
monster 2 1 1405
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
answer Yes 2
lclick BattleForm.YourMonPic(0)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect box "Effect" "Would you like to activate this card's effect?" card 1401
expect skip-boxes
check life 1 4000
check cemetery 1 1402 1401 1403
check cemetery 2 1405
)claim"},
    {733, "This card's Level needs no sacrifice, and Summoned without one it has no effect; Sacrifice Summoned, it lets you pay half of your Life Points to destroy all Monsters on the Field.",
     Shipped(1176),
     R"claim(# the shipped card is Level 4: Normal Summoned without a sacrifice, it asks nothing and destroys nothing
monster 1 1 1402
monster 2 1 1405
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
check zone 1 monster 2 1401
check zone 1 monster 1 1402
check zone 2 monster 1 1405
check life 1 8000
)claim"},
    {749, "This card can attack your opponent directly while your opponent has no Monsters in attack mode, or has a Magic or Trap card on the Field.",
     Shipped(1238),
     R"claim(monster 1 1 1401
monster 1 2 1401
monster 2 1 1405 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to attack directly with this Monster?" card 1401
expect skip-boxes
check life 2 6800
# with a monster in attack mode and no magic or trap card, it is not offered
monster 2 1 1405
lclick BattleForm.YourMonPic(1)
expect box "Choose" "Choose a target to attack."
)claim"},
    {767, "Activate when your opponent declares an attack: return the attacking Monster to its owner's hand.",
     Shipped(1223),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check hand 2 1405
check zone 1 monster 1 1402
)claim"},
    {767, "You can also activate this Set card during your Main Phase to return 1 Monster on the Field to its owner's hand.",
     Shipped(1223),
     R"claim(magic 1 1 1401 down
monster 2 1 1405
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
check hand 2 1405
)claim"},
    {768, "When you do Battle Damage to your opponent, your opponent sends 1 card from the top of his or her deck to the Cemetery.",
     Shipped(1224),
     R"claim(magic 1 1 1401
monster 1 1 1403
monster 1 2 1403
monster 2 1 1402
monster 2 2 1404 defence
hand 2 1406
deck 1 1402
deck 2 1407 1405
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Test Brute attacks your opponent's Monster!"
expect box "Reverse" "This is your opponent's Monster." card 1402
expect box "Battle" "Your opponent's Monster is destroyed!"
expect box "Trap Reaction" "Your Claim Card is activated!" card 1401
expect box "Effect" "Your opponent put this card into the Cemetery." card 1407
check cemetery 2 1407 1402
check deck 2 1405
# a battle that does your opponent no damage sends nothing
lclick BattleForm.YourMonPic(1)
lclick BattleForm.OppMonPic(1)
expect skip-boxes
check life 2 7500
check deck 2 1405
)claim"},
    {768, "This works only while the computer opponent has a card in his or her hand.",
     Shipped(1224),
     R"claim(magic 1 1 1401
monster 1 1 1403
monster 2 1 1402
deck 1 1402
deck 2 1407 1405
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 2 7500
check cemetery 2 1402
check deck 2 1407 1405
)claim"},
    {768, "This works only while the computer opponent has a card in his or her hand.",
     Shipped(1224),
     R"claim(# the computer's card sends the player's cards, while its own hand holds one
magic 2 1 1401
monster 2 1 1403
monster 2 2 1403
monster 1 1 1402
monster 1 2 1404
hand 1 1406
hand 2 1406
deck 1 1407 1405
deck 2 1402
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Brute attacks your Test Knight!"
expect box "Battle Result" "Your Monster is destroyed!"
expect box "Trap Reaction" "Your opponent's Claim Card is activated!" card 1401
expect box "Effect" "You put this card into the Cemetery." card 1407
check cemetery 1 1407 1402
check deck 1 1405
hand 2
attack 2 2 2 0
expect skip-boxes
check cemetery 1 1407 1402 1404
check deck 1 1405
)claim"},
    {774, "At the end of your opponent's turn, if you have exactly 1 card(s) in your hand, draw 2 card(s) during your next Standby Phase.",
     Shipped(1234),
     R"claim(monster 1 1 1401
hand 1 1402
deck 1 1403 1403 1403 1403 1403
deck 2 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check zone 1 monster 1 1401 EffectParam3=1
check hand-count 1 2
click BattleForm.DoneButton
expect skip-boxes
check hand-count 1 4
check zone 1 monster 1 1401 EffectParam3=0
)claim"},
    {774, "if you have exactly 1 card(s) in your hand",
     Shipped(1234),
     R"claim(monster 1 1 1401
hand 1 1402 1402
deck 1 1403 1403 1403 1403 1403
deck 2 1407 1407
refresh 1 1
repeat 5
  click BattleForm.DoneButton
end
expect skip-boxes
check hand-count 1 3
check zone 1 monster 1 1401 EffectParam3=0
)claim"},
    {777, "If this card does Battle Damage to your opponent, a card kind is named and 1 card of that kind is sent from your opponent's deck to the Cemetery.  When you name the kind, the card is picked at random; when the computer opponent does, it names the kind at random and you pick the card.",
     Shipped(1237),
     R"claim(monster 1 1 1401
deck 1 1402
deck 2 1406 1402 1407 1406
refresh 1 1
click BattleForm.DoneButton
answer No
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Attack" "Your Claim Card attacks!"
expect box "Attack" "Claim Card attacks your opponent directly!"
expect box "Effect" "Your Monster's effect is activated!" card 1401
expect box "Confirmation" "Do you choose Monster?"
expect box "Confirmation" "Do you choose Magic?"
expect box "Effect" "Your opponent discards this card from his or her deck." card 1406
check life 2 6400
check cemetery 2 1406
check deck-count 2 3
# the computer names the kind
duel empty
value TurnCount 1 2
value TurnCount 2 2
monster 2 1 1401
deck 1 1402 1406 1407 1402 1406 1407
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer No
answer Yes
attack 2 1 0 -1
expect skip-boxes
check life 1 6400
check deck-count 1 5
check cemetery-count 1 1
)claim"},
    {777, "when the computer opponent does, it names the kind at random and you pick the card",
     Shipped(1237),
     R"claim(monster 2 1 1401
deck 1 1402 1406 1407 1402 1406 1407
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer No
answer Yes
attack 2 1 0 -1
expect skip-boxes
check life 1 6400
check deck-count 1 5
check cemetery-count 1 1
)claim"},
    {780, "Summoned by sacrificing Monsters, it destroys 1 Monster on the Field.",
     Fixture("Kind=1 Level=5 Attack=2100 Defense=1000"),
     R"claim(monster 1 1 1402
monster 2 1 1405
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
answer Yes 2
lclick BattleForm.YourMonPic(0)
expect box "Summon" "Would you like to sacrifice the selected monsters?"
expect box "Effect Activation" "Your Monster's effect is activated!" card 1401
expect box "Confirmation" "Choose this card of your opponent's? (Opponent slot 1)" card 1405
check cemetery 2 1405
check zone 1 monster 1 1401
)claim"},
    {780, "This card's Level needs no sacrifice, and Summoned without one it has no effect; Summoned by sacrificing Monsters, it destroys 1 Monster on the Field.",
     Shipped(1242),
     R"claim(# the shipped card is Level 4: summoned without a sacrifice, it destroys nothing
monster 2 1 1405
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
check zone 1 monster 1 1401
check zone 2 monster 1 1405
)claim"},
    {785, "During your Standby Phase, you gain 1000 Life Points.",
     Shipped(1247),
     R"claim(monster 1 1 1401
monster 2 1 1401
phase 1 1
refresh 1 1
click BattleForm.DoneButton
expect skip-boxes
# the computer's copy gives it nothing in your Standby Phase
check life 1 9000
check life 2 8000
)claim"},
    {794, "Do 500 damage to your opponent.  Then you gain 500 Life Points.",
     Shipped(1255),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 2 7500
check life 1 8500
check cemetery 1 1401
)claim"},
    {800, "Activate when your opponent declares an attack.  Stop the attack, and gain Life Points equal to the attacking Monster's attack strength.",
     Shipped(1261),
     R"claim(monster 1 1 1402
monster 2 1 1403
magic 1 1 1401 down
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1402
check life 1 10000
)claim"},
    {801, "This card can only be Special Summoned by sacrificing 1 face-up [Test Lamb] on your Field while [Test Citadel] is your Field card.  When it is, your opponent discards 3 card(s) at random from his or her hand.",
     Fixture("Kind=1 Level=8 Attack=2800 Defense=1700 EffectParam1=1410 EffectParam2=1411 EffectParam3=3"),
     R"claim(card 1410 "Name=Test Citadel" Kind=2 SubKind=11
card 1411 "Name=Test Lamb" Kind=1 Level=2 Attack=300 Defense=300
field 1410 1
monster 1 1 1411
hand 1 1401
hand 2 1402 1403 1404 1405
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 1 1411
check hand-count 2 1
check cemetery-count 2 3
)claim"},
    {801, "while [Test Citadel] is your Field card",
     Fixture("Kind=1 Level=8 Attack=2800 Defense=1700 EffectParam1=1410 EffectParam2=1411 EffectParam3=3"),
     R"claim(card 1410 "Name=Test Citadel" Kind=2 SubKind=11
card 1411 "Name=Test Lamb" Kind=1 Level=2 Attack=300 Defense=300
monster 1 1 1411
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You can't Special Summon that Monster."
check hand 1 1401
)claim"},
    {848, "When this card attacks a face-up Monster in defense mode, destroy that Monster at once.",
     Shipped(1309),
     R"claim(monster 2 1 1404 defence
monster 1 1 1401
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1404
check life 1 8000
)claim"},
    {852, "While this card is face-up on the Field, your opponent can't use 3 of his or her Monster zones.",
     Shipped(1321),
     R"claim(monster 1 1 1401
monster 2 1 1402
monster 2 2 1402
hand 2 1403 1403 1403
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 39
check hand 2 1403 1403 1403
check zone 2 monster 3 0
# turned face-down, it blocks nothing
monster 1 1 1401 defence down
opponent RunMainPhaseStep 39
expect box "Summon" "Your opponent Normal Summons this card!" card 1403
check zone 2 monster 3 1403
)claim"},
    {854, "Destroy the face-up Monster in attack mode with the highest attack strength on the Field.",
     Shipped(1325),
     R"claim(hand 1 1401
monster 1 1 1403
monster 2 1 1402
monster 2 2 1405 defence
monster 2 3 1404 attack down
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery 1 1403 1401
check cemetery 2
)claim"},
    {859, "Activate when your opponent declares an attack.  While this card is face-up and you have a Monster on the Field, Battle Damage done to you is reduced to 0.",
     Shipped(1331),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
monster 2 1 1405
monster 2 2 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect skip-boxes
check life 1 8000
check zone 1 magic 1 1401 FaceDown=0
attack 2 2 0 -1
expect skip-boxes
check life 1 5400
)claim"},
    {867, "This card can't be Normal Summoned or Set.",
     Shipped(1339),
     R"claim(hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You cannot Normal Summon or Set that Monster."
click BattleForm.PlayButton2
expect box "Can't" "You cannot Normal Summon or Set that Monster."
check hand 1 1401
)claim"},
    {873, "When this card is added to your hand during your own turn, outside your Draw Phase, you can Special Summon it.",
     Shipped(1346),
     R"claim(card 1410 "Name=Test Insight" Kind=2 EffectCode=3 EffectParam1=1
hand 1 1410
deck 1 1401 1401 1402 1402
deck 2 1402 1402 1402
refresh 1 1
answer Yes
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Special Summon this card?" card 1401
expect box "Confirmation" "Play this Monster in attack mode? (If no, it will be played in defense mode)"
check zone 1 monster 1 1401
check hand 1
)claim"},
    {873, "during your own turn, outside your Draw Phase",
     Shipped(1346),
     R"claim(deck 1 1401 1402
deck 2 1404 1404 1404
refresh 1 1
# added to the hand in the opponent's turn, then drawn in the Draw Phase: no offer either time
on box "End of Turn" "End of your opponent's turn."
  call AddCardToHand 1 1401
  check hand 1 1401
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check hand 1 1401 1401
check zone 1 monster 1 0
)claim"},
    {875, "Remove all of your cards on the Field and in your hand from the game.  Draw 2 card(s).",
     Shipped(1335),
     R"claim(monster 1 1 1402
magic 1 1 1406
hand 1 1401 1403
deck 1 1404 1404 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check hand 1 1404 1404
check cemetery 1 1401
check deck-count 1 1
check copies 1402 0
check copies 1403 0
)claim"},
    {880, "Once per turn, you can discard 1 card(s) from your hand to Special Summon 1 Monster from your Cemetery.",
     Shipped(1352),
     R"claim(monster 1 1 1401
hand 1 1402
cemetery 1 1405
refresh 1 1
answer Yes 2
lclick BattleForm.YourMonPic(0)
  click ShowDiscardForm.Command3D3
  click ShowDiscardForm.CloseButton
  click DiscardForm.Command3D3
expect skip-boxes
check zone 1 monster 2 1405
check cemetery 1 1402
check hand-count 1 0
)claim"},
    {882, "This card can only be Normal Summoned in face-down defense mode.",
     Shipped(1354),
     R"claim(monster 1 1 1402
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "That card can only be Normal Summoned in face-down defense mode."
check hand 1 1401
answer Yes
click BattleForm.PlayButton2
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 1401 FaceDown=1 Position=1
)claim"},
    {882, "When this card attacks a face-down Monster, put that Monster on top of its owner's deck, or destroy it.",
     Shipped(1354),
     R"claim(monster 1 1 1401
monster 2 1 1404 defence down
monster 2 2 1402 defence down
deck 1 1402
deck 2 1403
refresh 1 1
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect box "Choose" "Choose a target to attack."
expect box "Attack" "Your Claim Card attacks your opponent's Monster!"
expect box "Effect" "Your Monster's effect is activated!" card 1401
expect box "Confirmation" "Would you like to put your opponent's Monster on top of his or her deck?"
expect skip-boxes
check deck 2 1404 1403
# the other answer destroys it
duel empty
value TurnCount 1 2
value TurnCount 2 2
monster 1 1 1401
monster 2 1 1404 defence down
deck 1 1402
deck 2 1403
refresh 1 1
click BattleForm.DoneButton
answer No
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1404
check deck 2 1403
)claim"},
    {884, "Reverse: Return 1 of your opponent's Monsters on the Field to their owners' hands.  While this card is face-up on the Field, increase the attack strength of your Air Main-Type Monsters by 500.",
     Shipped(1356),
     R"claim(card 1410 "Name=Test Kite" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=4 SubType=1
monster 1 1 1401 defence down
monster 1 2 1410
monster 1 3 1402
monster 2 1 1405
refresh 1 1
answer Yes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect skip-boxes
check hand 2 1405
check zone 1 monster 2 1410 Attack=1500
check zone 1 monster 3 1402 Attack=1500
check zone 1 monster 1 1401 Attack=1800
)claim"},
    {889, "While this card is face-up on the Field, increase the attack strength of all face-up Dark Main-Type Monsters by 300.",
     Shipped(1361),
     R"claim(card 1409 "Name=Test Shade" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=6 SubType=1
monster 1 1 1401
monster 1 2 1409
monster 1 3 1402
monster 2 1 1409
monster 2 2 1409 defence down
settle
check zone 1 monster 1 1401 Attack=2600
check zone 1 monster 2 1409 Attack=1300
check zone 1 monster 3 1402 Attack=1500
check zone 2 monster 1 1409 Attack=1300
check zone 2 monster 2 1409 Attack=1000
# face-down, it raises none
monster 1 1 1401 defence down
settle
check zone 1 monster 2 1409 Attack=1000
check zone 2 monster 1 1409 Attack=1000
)claim"},
    {890, "When this card wins a Battle, the Monster it Battled is not turned face-up and its Reverse Effect is not activated.",
     Shipped(1362),
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=1000 Defense=1000 EffectCode=242 EffectParam1=500
monster 1 1 1401
monster 2 1 1410 defence down
deck 1 1402 1402
deck 2 1402 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 1410
check life 1 8000
)claim"},
    {892, "This card can attack your opponent directly.  After each direct attack, increase its attack strength by 1200.",
     Shipped(1364),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402
deck 2 1402
refresh 1 1
answer Yes
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to attack directly with this Monster?" card 1401
expect skip-boxes
check life 2 6300
check zone 2 monster 1 1405
check zone 1 monster 1 1401 Attack=2900
)claim"},
    {894, "While this card is face-up on your Field, your opponent can't activate Trap cards during a Battle Phase.",
     Shipped(1366),
     R"claim(card 1410 "Name=Test Pitfall" Kind=3 EffectCode=615
monster 1 1 1402
magic 1 1 1410 down
monster 2 1 1403
monster 2 2 1401
turn 2
phase 1 0
phase 2 4
refresh 1 1
attack 2 1 1 0
expect skip-boxes
check zone 1 magic 1 1410 FaceDown=1
check zone 2 monster 1 1403
)claim"},
    {905, "Activate when 1 of your opponent's face-up Monsters changes its battle position.  Destroy all of your opponent's Monsters in defense mode.",
     Shipped(1378),
     R"claim(magic 2 1 1401 down
monster 1 1 1402
monster 1 2 1404 defence
refresh 1 1
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Activation" "Your opponent activates this card!" card 1401
check cemetery 1 1402 1404
check cemetery 2 1401
)claim"},
    {910, "Activate when your opponent attacks 1 of your Monsters.  Choose another of your face-up Monsters: the attacked Monster's attack strength is increased by that Monster's attack strength.",
     Shipped(1383),
     R"claim(magic 1 1 1401 down
monster 1 1 1402
monster 1 2 1403
monster 2 1 1405
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes 2
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Giant attacks your Test Knight!"
expect box "Confirmation" "Would you like to activate this card?" card 1401
expect box "Confirmation" "Choose this Monster of yours?" card 1403
expect box "Battle" "Your opponent's Monster is destroyed!"
check cemetery 2 1405
check life 1 8000
)claim"},
    {912, "Activate when your opponent declares an attack.  Destroy all Magic and Trap cards in both players' Magic and Trap zones, this card included; the Field card stays.",
     Shipped(1385),
     R"claim(card 1408 "Name=Test Field" Kind=2 SubKind=11
magic 1 1 1401 down
magic 1 2 1406
magic 2 1 1406
magic 2 2 1407 down
field 1408 2
monster 1 1 1404 defence
monster 2 1 1402
turn 2
phase 1 0
phase 2 4
refresh 1 1
answer Yes
attack 2 1 1 0
expect box "Attack" "Your opponent's Test Knight attacks your Test Wall!"
expect box "Confirmation" "You have a Set [Claim Card].  Would you like to activate it now?" card 1401
expect skip-boxes
check board
  monster 1 1 1404
  monster 2 1 1402
  field 1408 2
  cemetery 1 1401 1406
  cemetery 2 1406 1407
)claim"},
    {912, "Destroy all Magic and Trap cards in both players' Magic and Trap zones, this card included",
     Shipped(1385),
     R"claim(# the computer's card against the player's attack
magic 2 1 1401 down
magic 1 1 1406
monster 1 1 1403
monster 2 1 1404 defence
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1 1406
check cemetery 2 1401
check zone 1 magic 1 0
)claim"},
    {914, "During your Standby Phase, if this card is in your Cemetery, you can Special Summon it.",
     Shipped(1386),
     R"claim(cemetery 1 1401
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
answer Yes
click BattleForm.DoneButton
expect box "Confirmation" "Special Summon this card to the Field?" card 1401
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 1
)claim"},
    {914, "This card can attack your opponent directly.",
     Shipped(1386),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
answer Yes
lclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Would you like to attack directly with this Monster?" card 1401
expect box "Attack" "Your Claim Card attacks!"
expect box "Attack" "Claim Card attacks your opponent directly!"
check life 2 6300
check zone 2 monster 1 1405
)claim"},
    {916, "When this card is destroyed, draw 1 card(s).",
     Shipped(1388),
     R"claim(monster 1 1 1401
monster 2 1 1405
deck 1 1402 1403
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 1 1401
check hand-count 1 1
check deck-count 1 1
)claim"},
    {917, "For each face-up Trap card on the Field, this card needs the sacrifices of a Monster 2 Level(s) lower to be Summoned.",
     Shipped(1389),
     R"claim(# Level 12: two sacrifices; three face-up Traps make it Level 6: one
monster 1 1 1402
monster 1 2 1403
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 2 monsters to sacrifice."
duel empty
value TurnCount 1 2
value TurnCount 2 2
magic 2 1 1407 up
magic 2 2 1407 up
magic 1 1 1407 up
monster 1 1 1402
monster 1 2 1403
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose 1 monsters to sacrifice."
)claim"},
    {921, "Increase this card's attack strength by 250 for each Undead Sub-Type Monster in each player's Cemetery.",
     Shipped(1395),
     R"claim(card 1409 "Name=Test Ghoul" Kind=1 Level=4 Attack=1000 Defense=1000 MainType=6 SubType=3
monster 1 1 1401
cemetery 1 1409 1402
cemetery 2 1409 1409 1406
settle
check zone 1 monster 1 1401 Attack=950
)claim"},
    {922, "While a Field card is in play, increase this card's attack strength by 1000.",
     Shipped(1396),
     R"claim(card 1408 "Name=Test Field" Kind=2 SubKind=11
monster 1 1 1401
settle
check zone 1 monster 1 1401 Attack=1200
field 1408 2
settle
check zone 1 monster 1 1401 Attack=2200
field 0 0
settle
check zone 1 monster 1 1401 Attack=1200
)claim"},
    {923, "This card is not destroyed as a result of Battle while you have 3 or fewer cards in your hand.",
     Shipped(1397),
     R"claim(monster 1 1 1401
monster 2 1 1403
hand 1 1402 1402 1402
phase 1 4
refresh 1 1
attack 1 1 1 0
expect skip-boxes
check zone 1 monster 1 1401
check life 1 7100
# with a fourth card in the hand, the same battle destroys it
hand 1 1402 1402 1402 1402
settle
attack 1 1 1 0
expect skip-boxes
check cemetery 1 1401
)claim"},
    {924, "If you have no Set card in your Magic/Trap zone, destroy this card.",
     Shipped(1398),
     R"claim(card 1410 "Name=Test Pitfall" Kind=3 EffectCode=615
magic 1 1 1410 down
magic 1 2 1410 down
monster 1 1 1401
monster 2 1 1403
monster 2 2 1403
turn 2
phase 1 0
phase 2 4
refresh 1 1
# one set card spent, one still set: it stays
answer Yes
attack 2 1 1 0
expect skip-boxes
check zone 1 monster 1 1401
check cemetery 2 1403
# the last set card spent: it is destroyed
answer Yes
attack 2 2 1 0
expect skip-boxes
check cemetery 1 1410 1410 1401
)claim"},
    {925, "When this card is Summoned, put 2 card(s) at random from your Cemetery into your hand.",
     Shipped(1399),
     R"claim(hand 1 1401
cemetery 1 1402 1403 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check cemetery-count 1 1
check hand-count 1 2
)claim"},
    {936, "You can only activate this card while you have 2000 Life Points or less.  Draw 2 cards.",
     Shipped(1411),
     R"claim(life 1 2000
hand 1 1401
deck 1 1402 1403 1404
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check hand-count 1 2
check cemetery 1 1401
# with 2001 Life Points, the card is refused
life 1 2001
hand 1 1401
deck 1 1402 1403 1404
settle
click BattleForm.PlayButton
expect box "Can't" "You can't play that card."
check hand 1 1401
)claim"},
    {937, "You can only activate this card while you have 1000 Life Points or less and this is the only card in your hand.  Your Life Points become 8000.",
     Shipped(1412),
     R"claim(life 1 1000
hand 1 1401
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 8000
check cemetery 1 1401
# with 1001 Life Points, or another card in the hand, the card can't be played
life 1 1001
hand 1 1401
refresh 1 1
expect disabled BattleForm.PlayButton
check life 1 1001
life 1 500
hand 1 1401 1402
refresh 1 1
expect disabled BattleForm.PlayButton
check life 1 500
check hand 1 1401 1402
)claim"},
    {938, "When this card leaves the Field, draw 2 card(s).",
     Shipped(1413),
     R"claim(magic 1 1 1401 down
deck 1 1402 1403 1404
act RemoveMagicTrap 1 1
expect skip-boxes
check hand-count 1 2
check cemetery 1 1401
)claim"},
    {939, "You can only activate this card during your Standby Phase.  Draw 7 card(s), then end your turn.",
     Shipped(1414),
     R"claim(# in the Main Phase the card is refused
magic 1 1 1401 down
deck 1 1402 1402 1402 1402 1402 1402 1402 1402 1402
deck 2 1407 1407 1407 1407
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "Can't" "You can't activate that card."
check zone 1 magic 1 1401 FaceDown=1
check deck-count 1 9
# in the Standby Phase it draws 7, and the turn ends at once: one card over the six a hand may keep is discarded
phase 1 2
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
  click DiscardForm.Command3D3
expect box "Confirmation" "Would you like to activate the placed card?"
expect box "End of Turn" "It's your opponent's turn."
expect skip-boxes
# the computer's turn has run, and your next turn began with its draw
check deck-count 1 1
check hand-count 1 7
check cemetery-count 1 2
check copies 1414 1
)claim"},
    {940, "During your Standby Phase, you can destroy 1 of your opponent's face-down cards on the Field.",
     Shipped(1408),
     R"claim(monster 1 1 1401
magic 2 1 1407 down
monster 2 1 1404 defence down
deck 1 1402 1402
deck 2 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
answer Yes
answer No
answer Yes
click BattleForm.DoneButton
expect box "Confirmation" "Would you like to activate this card's effect?" card 1401
expect box "Confirmation" "Destroy this card? (Opponent's Monster Slot 1)" card -1
expect skip-boxes
check cemetery 2 1407
check zone 2 monster 1 1404
)claim"},
  };
  return claims;
}

// Claims played on the cards as data/cards ships them: the row names the
// shipped card, the script plays it on the prologue's board (whose plain
// cards stand in for the shipped 1402 to 1407), and the words are read in
// that card's own text. A row may add fixture cards above 1407 for the
// board around it.
struct ShippedClaim {
  int16_t card;        // the shipped card under test
  const char* words;   // the words of its text that the row proves
  const char* script;  // the board, the actions and what they must bring
};

const std::vector<ShippedClaim>& ShippedClaims() {
  static const std::vector<ShippedClaim> claims = {
    {1054, "Pay 1200 Life Points.  Your countdown of 5 turns begins: it drops by 1 at the end of every turn, yours and your opponent's, and when it reaches 0 you win the duel.",
     R"claim(hand 1 1054
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check life 1 6800
check cemetery 1 1054
effect EndTurn 1
expect box "Effect" "There are 4 turns left in your countdown."
effect EndTurn 2
expect box "Effect" "There are 3 turns left in your countdown."
effect EndTurn 1
expect box "Effect" "There are 2 turns left in your countdown."
effect EndTurn 2
expect box "Effect" "There is 1 turn left in your countdown."
effect EndTurn 1
expect box "Effect" "There are 0 turns left in your countdown."
expect box "Effect" "You win!"
)claim"},
    {1054, "Pay 1200 Life Points.",
     R"claim(# without the Life Points to pay, the card is refused
life 1 1000
hand 1 1054
refresh 1 1
click BattleForm.PlayButton
expect box "Can't" "You don't have enough Life Points."
check hand 1 1054
check value CountdownCode 1 0
)claim"},
    {1054, "Your countdown of 5 turns begins: it drops by 1 at the end of every turn, yours and your opponent's, and when it reaches 0 you win the duel.",
     R"claim(# the computer's copy counts down for the computer, who wins
hand 2 1054
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 64
expect skip-boxes
check life 2 6800
check cemetery 2 1054
effect EndTurn 2
expect box "Effect" "There are 4 turns left in your opponent's countdown."
effect EndTurn 1
effect EndTurn 2
effect EndTurn 1
expect skip-boxes
effect EndTurn 2
expect box "Effect" "There are 0 turns left in your opponent's countdown."
expect box "Effect" "Your opponent wins!"
)claim"},
    {139, "While this card is face-up on your Field, your turn goes from the Draw Phase straight to Main Phase 1, but your Standby Phase effects still take place.",
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=0 Defense=0 EffectCode=374 EffectParam1=300
magic 1 1 139 up
monster 1 1 1410 defence
phase 1 1
refresh 1 1
click BattleForm.DoneButton
expect skip-boxes
check value PlayerPhase 3
check life 2 7700
)claim"},
    {139, "On the computer opponent's Field, it skips the computer's Standby Phase: none of its Standby Phase effects take place.",
     R"claim(card 1410 "Name=Test Burner" Kind=1 Level=4 Attack=0 Defense=0 EffectCode=374 EffectParam1=300
magic 2 1 139 up
monster 2 1 1410 defence
deck 1 1407 1407 1407
deck 2 1407 1407 1407
refresh 1 1
repeat 4
  click BattleForm.DoneButton
end
expect skip-boxes
check life 1 8000
# without the card, the same monster does its damage
magic 2 1 0
turn 1
phase 1 6
phase 2 0
refresh 1 1
click BattleForm.DoneButton
expect skip-boxes
check life 1 7700
)claim"},
    {711, "Reverse: Destroy 2 face-down Magic and Trap cards on the Field, or all of them while fewer are face-down.  You choose them one by one, the computer opponent's first and then your own, and are asked again until enough are chosen.",
     R"claim(monster 1 1 711 defence down
magic 2 1 1407 down
magic 2 2 1407 down
magic 1 2 1407 down
refresh 1 1
answer No
answer Yes
answer No
answer Yes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Destroy opponent's slot 1) card?"
expect box "Confirmation" "Destroy opponent's slot 2) card?"
expect box "Effect" "This card has been destroyed." card 1407
expect box "Confirmation" "Destroy this card (Your slot 2)?" card 1407
expect box "Confirmation" "Destroy opponent's slot 1) card?"
expect box "Effect" "This card has been destroyed." card 1407
expect skip-boxes
check zone 2 magic 1 0
check zone 2 magic 2 0
check zone 1 magic 2 1407 FaceDown=1
)claim"},
    {711, "or all of them while fewer are face-down",
     R"claim(monster 1 1 711 defence down
magic 1 2 1407 down
refresh 1 1
answer Yes
menu mnuPlayerChangeMode
rclick BattleForm.YourMonPic(0)
expect box "Confirmation" "Destroy this card (Your slot 2)?" card 1407
expect skip-boxes
check zone 1 magic 2 0
check cemetery 1 1407
)claim"},
    {711, "The computer opponent's copy has no effect.",
     R"claim(monster 1 1 1403
monster 2 1 711 defence down
magic 1 2 1407 down
magic 2 2 1407 down
deck 1 1402
deck 2 1402
refresh 1 1
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check cemetery 2 711
check zone 1 magic 2 1407 FaceDown=1
check zone 2 magic 2 1407 FaceDown=1
)claim"},
    {1092, "Choose 1 Monster in defense mode on the Field and destroy it.",
     R"claim(hand 1 1092
monster 1 1 1404 defence
monster 2 1 1403
refresh 1 1
click BattleForm.PlayButton
expect box "Choose" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect box "Can't" "That target is illegal."
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check cemetery 1 1404 1092
check zone 2 monster 1 1403
check value PendingEffect 0
)claim"},
    {244, "Reverse: If this card is turned face-up during your Standby Phase, destroy all of your Monsters and do damage to your opponent equal to half of their total attack strength.",
     R"claim(# turned face-up in the Standby Phase (no card of the game lets the player do that by hand)
monster 1 1 244
monster 1 2 1402
phase 1 2
refresh 1 1
effect ResolveReverseEffect 1 1 140 0 1
expect box "Reverse Effect" "*" card 244
expect box "Damage" "You do 900 damage to your opponent!"
expect skip-boxes
check life 2 7100
check cemetery 1 244 1402
)claim"},
    {244, "Turned face-up at any other time, or on the computer opponent's Field, it has no effect.",
     R"claim(# the same in the Main Phase
hand 1 951
monster 1 1 244 defence down
monster 1 2 1402
refresh 1 1
click BattleForm.PlayButton
lclick BattleForm.YourMonPic(0)
expect skip-boxes
check zone 1 monster 1 244 FaceDown=0
check zone 1 monster 2 1402
check life 2 8000
# the computer's copy, turned face-up by your attack
monster 2 1 244 defence down
monster 1 1 1403
monster 1 2 0
deck 1 1402
deck 2 1402
settle
click BattleForm.DoneButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check life 1 8000
check cemetery 2 244
)claim"},
    {390, "This card has no effect of its own, but it counts as a Monster with a Reverse Effect: when a card that reveals a Monster removes it from the Field, every copy of it in both players' decks is removed too.",
     R"claim(hand 1 357
monster 2 1 390 defence down
deck 1 390 1402
deck 2 390 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Select" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 390 0
check deck 1 1402
check deck 2 1402
)claim"},
    {779, "This card has no effect of its own, but it counts as a Monster with a Reverse Effect: when a card that reveals a Monster removes it from the Field, every copy of it in both players' decks is removed too.",
     R"claim(hand 1 357
monster 2 1 779 defence down
deck 1 779 1402
deck 2 779 1402
refresh 1 1
click BattleForm.PlayButton
expect box "Select" "Choose a target."
lclick BattleForm.OppMonPic(0)
expect skip-boxes
check copies 779 0
check deck 1 1402
check deck 2 1402
)claim"},
    {716, "While [Choir of the Silver Sanctum] is the Field card, Equipment Magic cards Equipped on this face-up card do not change its strengths",
     R"claim(monster 1 1 716
magic 1 1 560 AttachedTo=1
settle
check zone 1 monster 1 716 Attack=2600
field 1253 1
settle
check zone 1 monster 1 716 Attack=2200
)claim"},
    {716, "and the computer opponent's Magic cards can't take control of it",
     R"claim(monster 1 1 716
monster 2 1 1402
field 1253 2
hand 2 588
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 21
expect skip-boxes
check zone 1 monster 1 716
check hand 2 588
# with another Field card, the computer takes it
field 1408 2
card 1408 "Name=Test Field" Kind=2 SubKind=11
opponent RunMainPhaseStep 21
expect skip-boxes
check zone 1 monster 1 0
)claim"},
    {727, "The computer opponent can't Normal Summon this card;",
     R"claim(monster 2 1 1402
monster 2 2 1402
hand 2 727
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 39
expect skip-boxes
check hand 2 727
check zone 2 monster 1 1402
# a plain Level 7 card in its stead is Summoned with the two sacrifices
hand 2 1405
opponent RunMainPhaseStep 39
expect skip-boxes
check hand 2
)claim"},
    {727, "for you it is a plain Monster.",
     R"claim(monster 1 1 1402
monster 1 2 1402
hand 1 727
refresh 1 1
answer Yes
click BattleForm.PlayButton
lclick BattleForm.YourMonPic(0)
lclick BattleForm.YourMonPic(1)
expect skip-boxes
check zone 1 monster 1 727
)claim"},
    {786, "While this card is face-up, Trap cards that target it have no effect on it.",
     R"claim(# the first card sends the plain monster back; the second chooses this card, to no effect
monster 1 1 1402
monster 1 2 786
magic 2 1 1223 down
magic 2 2 1223 down
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 69
expect skip-boxes
check hand 1 1402
check zone 1 monster 2 786
check cemetery 2 1223 1223
)claim"},
    {818, "This card can't be Special Summoned.",
     R"claim(hand 1 42
cemetery 1 818 1405
refresh 1 1
answer Yes 2
click BattleForm.PlayButton
  click ShowDiscardForm.CloseButton
  click ShowDiscardForm.Command3D3
  click ShowDiscardForm.CloseButton
expect box "Confirmation" "Would you like to raise from your Cemetery?"
expect box "Can't" "You can't choose that Monster."
expect skip-boxes
check zone 1 monster 1 1405
check cemetery 1 818 42
)claim"},
    {855, "This card can't be Special Summoned.",
     R"claim(hand 2 42
cemetery 2 855
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 30
expect no-box
check hand 2 42
check cemetery 2 855
)claim"},
    {920, "This card has no other effect.",
     R"claim(hand 1 920
refresh 1 1
click BattleForm.PlayButton
expect skip-boxes
check zone 1 monster 1 920
effect EndTurn 1
expect skip-boxes
check hand 1 920
check zone 1 monster 1 0
)claim"},
    {1226, "If you reveal a [Hidden Hand Seal] from your hand, or while your opponent has more Life Points than you, both players' Life Points become half of their total.",
     R"claim(hand 1 1226 1227
life 1 6000
life 2 3000
refresh 1 1
answer Yes
click BattleForm.PlayButton
expect box "Confirmation" "Reveal this card from your hand?" card 1227
expect skip-boxes
check life 1 4500
check life 2 4500
hand 1 1226
life 1 3000
life 2 7000
settle
click BattleForm.PlayButton
expect skip-boxes
check life 1 5000
check life 2 5000
)claim"},
    {1226, "Otherwise your opponent refuses the handshake and nothing happens.",
     R"claim(hand 1 1226 1227
life 1 7000
life 2 3000
refresh 1 1
answer No
click BattleForm.PlayButton
expect box "Confirmation" "Reveal this card from your hand?" card 1227
expect box "Effect" "Your opponent refuses the handshake."
expect skip-boxes
check life 1 7000
check life 2 3000
check cemetery 1 1226
)claim"},
    {1226, "The computer opponent never uses this card.",
     R"claim(hand 2 1226
life 2 1000
deck 1 1402 1402
deck 2 1407 1407
turn 2
phase 1 0
refresh 1 1
opponent OpponentTurn
expect skip-boxes
check life 2 1000
check life 1 8000
)claim"},
    {1333, "The computer opponent activates its Set card only while you have a Monster on the Field and 15 or more cards in your Cemetery.",
     R"claim(magic 2 1 1333 down
monster 1 1 1402
cemetery 1 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407
turn 2
phase 1 0
phase 2 3
refresh 1 1
opponent RunMainPhaseStep 10
expect no-box
check zone 2 magic 1 1333 FaceDown=1
cemetery 1 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407 1407
monster 1 1 0
opponent RunMainPhaseStep 10
expect no-box
check zone 2 magic 1 1333 FaceDown=1
monster 1 1 1402
opponent RunMainPhaseStep 10
expect skip-boxes
check cemetery 2 1333
)claim"},
    {1347, "When this face-up card leaves the Field, each [Left Engine Titan] and [Right Engine Titan] on your Field is removed from the game.  For each [Left Engine Titan] and [Right Engine Titan] removed together, you can then pay Life Points to Special Summon 1 [Twin Engine Colossus] from your hand or deck",
     R"claim(magic 1 1 1347 up
monster 1 1 1337
monster 1 2 1338
hand 1 1336
refresh 1 1
answer Yes 2
answer No
act RemoveMagicTrap 1 1
expect box "Triggered Effect" "*" card 1347
expect box "Confirmation" "Would you like to Special Summon this card from your hand?" card 1336
expect skip-boxes
check copies 1337 0
check copies 1338 0
check zone 1 monster 1 1336
check life 1 7500
check cemetery 1 1347
)claim"},
    {1347, "when the computer opponent's copy leaves, its Monsters are removed and nothing is Summoned",
     R"claim(magic 2 1 1347 up
monster 2 1 1337
monster 2 2 1338
hand 2 1336
refresh 1 1
act RemoveMagicTrap 2 1
expect skip-boxes
check copies 1337 0
check copies 1338 0
check hand 2 1336
check zone 2 monster 1 0
)claim"},
    {1368, "Destroy this card at the end of your turn.  It has no other effect.",
     R"claim(monster 1 1 1368
refresh 1 1
effect EndTurn 2
expect no-box
check zone 1 monster 1 1368
effect EndTurn 1
expect box "Effect" "Your Gloomsong Firedrake is destroyed!" card 1368
expect skip-boxes
check cemetery 1 1368
)claim"},
    {1368, "Destroy this card at the end of your turn.",
     R"claim(# the computer's copy, face-down, goes at the end of the computer's turn, not of yours
monster 2 1 1368 defence down
effect EndTurn 1
expect no-box
check zone 2 monster 1 1368
effect EndTurn 2
expect skip-boxes
check cemetery 2 1368
)claim"},
  };
  return claims;
}

// The code-861 text reads its card's amount; a fixture card holds one.
const char* const kDamageByCemeteryClaim = R"claim(card 1410 "Name=Test Collapse" Kind=3 EffectCode=861 EffectParam1=200
magic 1 1 1410 down
cemetery 2 1402 1402 1402
refresh 1 1
answer Yes
lclick BattleForm.YourMTPic(0)
expect skip-boxes
check life 2 7400
)claim";

std::string ShippedClaimScript(const char* script) { return std::string(kPrologue) + script + "expect no-box\n"; }

TEST(CardTextClaims, EveryShippedCardClaimHoldsInPlay) {
  for (const ShippedClaim& c : ShippedClaims()) {
    SCOPED_TRACE("card " + std::to_string(c.card) + ", \"" + c.words + "\"");
    TestGame t;
    BuildCardLibrary(t.game());
    script::Runner runner(t.game(), t.ui());
    EXPECT_TRUE(runner.Run(ShippedClaimScript(c.script), "claim of card " + std::to_string(c.card))) << runner.Error();
    const std::string text = BuildEffectText(t.game(), c.card);
    EXPECT_NE(text.find(c.words), std::string::npos) << "the text does not say so:\n  \"" << text << "\"";
  }
  TestGame t;
  BuildCardLibrary(t.game());
  script::Runner runner(t.game(), t.ui());
  EXPECT_TRUE(runner.Run(ShippedClaimScript(kDamageByCemeteryClaim), "claim of code 861")) << runner.Error();
  EXPECT_EQ(BuildEffectText(t.game(), 1410),
            "Do 200 damage to your opponent for each card in his or her Cemetery.  The computer opponent activates its "
            "Set card only while you have a Monster on the Field and 15 or more cards in your Cemetery.");
}

// The carded fixed-text codes whose claims are still to be written.
const std::set<int16_t> kAwaitingClaims = {};

// The card table as the game ships it, built once for every row.
const CardTable& ShippedTable() {
  static const CardTable table = [] {
    CardTable t;
    BuildCardLibrary(t);
    return t;
  }();
  return table;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The row's script after the prologue. A shipped row's script is written with
// the card under test as 1401 and "Claim Card": they become the shipped
// card's number and name.
std::string ClaimScript(const Claim& c) {
  if (c.card.shipped == 0)
    return "card " + std::to_string(ClaimCard) + " \"Name=Claim Card\" EffectCode=" + std::to_string(c.code) + " " +
           c.card.fields + "\n" + kPrologue + c.script + "expect no-box\n";
  const std::string number = std::to_string(c.card.shipped);
  std::string script = std::regex_replace(std::string(c.script), std::regex(R"(\b1401\b)"), number);
  script = Replaced(script, "Claim Card", ShippedTable()[c.card.shipped].Name);
  return kPrologue + script + "expect no-box\n";
}

// The card number a row plays.
int16_t PlayedNumber(const Claim& c) { return c.card.shipped != 0 ? c.card.shipped : ClaimCard; }

TEST(CardTextClaims, EveryClaimHoldsInPlay) {
  for (const Claim& c : Claims()) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " on card " + std::to_string(PlayedNumber(c)) + ", \"" + c.words +
                 "\"");
    if (c.card.shipped != 0) {
      EXPECT_EQ(ShippedTable()[c.card.shipped].EffectCode, c.code) << "the shipped card carries another code";
      // The card under test must be the shipped one, not a fixture written over it.
      const std::string number = std::to_string(c.card.shipped);
      EXPECT_EQ(("\n" + std::string(kPrologue) + c.script).find("\ncard " + number + " "), std::string::npos)
          << "a fixture row is written over the shipped card";
      // It is put where a card of its kind can lie: a monster in a monster zone, a magic or trap card in a
      // Magic and Trap zone or the Field card's.
      const bool monster = ShippedTable()[c.card.shipped].Kind == KindMonster;
      static const std::regex inMonsterZone(R"((^|\n)\s*monster \d \d 1401\b)");
      static const std::regex inMagicTrapZone(R"((^|\n)\s*(magic \d \d|field) 1401\b)");
      EXPECT_FALSE(!monster && std::regex_search(c.script, inMonsterZone)) << "a magic or trap card in a monster zone";
      EXPECT_FALSE(monster && std::regex_search(c.script, inMagicTrapZone)) << "a monster in a Magic and Trap zone";
    }
    TestGame t;
    t.game().CardLibrary = ShippedTable();
    script::Runner runner(t.game(), t.ui());
    EXPECT_TRUE(runner.Run(ClaimScript(c), "claim of code " + std::to_string(c.code))) << runner.Error();
    const std::string text = BuildEffectText(t.game(), PlayedNumber(c));
    EXPECT_NE(text.find(c.words), std::string::npos) << "the text does not say so:\n  \"" << text << "\"";
  }
}

// Every code that a card carries with a fixed text has its claims, or waits
// for them on the list above; the list names no code that has claims now.
TEST(CardTextClaims, EveryCardedFixedTextHasClaims) {
  TestGame t;
  BuildCardLibrary(t.game());
  const std::set<int16_t> fixed = morvask::testing::CardedFixedTextCodes(t.game());
  std::set<int16_t> claimed;
  for (const Claim& c : Claims()) claimed.insert(c.code);
  for (const ShippedClaim& c : ShippedClaims()) claimed.insert(t.game().CardLibrary[static_cast<size_t>(c.card)].EffectCode);
  for (int16_t code : fixed)
    if (claimed.count(code) == 0 && kAwaitingClaims.count(code) == 0)
      ADD_FAILURE() << "code " << code << " has a fixed text on a card but no claims";
  for (int16_t code : kAwaitingClaims) {
    EXPECT_EQ(claimed.count(code), 0u) << "code " << code << " has claims now: take it off the waiting list";
    EXPECT_EQ(fixed.count(code), 1u) << "code " << code << " is no fixed text on a card";
  }
}

// The sentences of a card text: each ends at a full stop, an exclamation or a
// question mark (with the closing brackets, braces or quotation mark after
// it) that a blank or a line break follows, unless a small letter goes on: a
// quoted message inside a sentence does not end it. Closing braces standing
// alone after a sentence belong to it.
std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> sentences;
  std::string current;
  auto close = [&] {
    const size_t first = current.find_first_not_of(" \r\n");
    const size_t last = current.find_last_not_of(" \r\n");
    if (first != std::string::npos) {
      const std::string piece = current.substr(first, last - first + 1);
      const bool words = std::any_of(piece.begin(), piece.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); });
      if (words || sentences.empty()) sentences.push_back(piece);
      else sentences.back() += " " + piece;
    }
    current.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    current += text[i];
    if (text[i] != '.' && text[i] != '!' && text[i] != '?') continue;
    size_t j = i + 1;
    while (j < text.size() && (text[j] == ')' || text[j] == '"' || text[j] == '}')) current += text[j++];
    size_t next = j;
    while (next < text.size() && (text[next] == ' ' || text[next] == '\r' || text[next] == '\n')) ++next;
    i = j - 1;
    if (next == text.size() || (next > j && !std::islower(static_cast<unsigned char>(text[next])))) close();
  }
  close();
  return sentences;
}

// A sentence as a string literal writes it, for the list below.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\r') out += "\\r";
    else if (ch == '\n') out += "\\n";
    else if (ch == '"' || ch == '\\') out += std::string("\\") + ch;
    else out += ch;
  }
  return out;
}

// A code and one sentence of its text.
using CodeSentence = std::pair<int16_t, std::string>;

// The sentences of the shipped texts that no row claims yet.
const std::set<CodeSentence>& NotYetClaimed() {
  static const std::set<CodeSentence> sentences = {
#include "card_text_unclaimed.inc"
  };
  return sentences;
}

// Every sentence of every shipped card's text, with its code.
std::set<CodeSentence> ShippedSentences() {
  TestGame t;
  t.game().CardLibrary = ShippedTable();
  std::set<CodeSentence> shipped;
  for (int16_t n = 1; n <= CardCount; ++n)
    for (const std::string& s : Sentences(BuildEffectText(t.game(), n)))
      shipped.insert({t.game().CardLibrary[n].EffectCode, s});
  return shipped;
}

// A sentence is claimed by a row of its code that plays a shipped card
// printing it and quotes it whole. Every shipped sentence is claimed or on
// the list above, which names only shipped sentences no row claims.
TEST(CardTextClaims, EveryShippedSentenceIsClaimedByPlay) {
  TestGame t;
  t.game().CardLibrary = ShippedTable();
  std::set<CodeSentence> claimed;
  for (const Claim& c : Claims()) {
    if (c.card.shipped == 0) continue;
    for (const std::string& s : Sentences(BuildEffectText(t.game(), c.card.shipped)))
      if (std::string_view(c.words).find(s) != std::string_view::npos) claimed.insert({c.code, s});
  }
  for (const ShippedClaim& c : ShippedClaims()) {
    const int16_t code = t.game().CardLibrary[static_cast<size_t>(c.card)].EffectCode;
    for (const std::string& s : Sentences(BuildEffectText(t.game(), c.card)))
      if (std::string_view(c.words).find(s) != std::string_view::npos) claimed.insert({code, s});
  }
  const std::set<CodeSentence> shipped = ShippedSentences();
  for (const CodeSentence& s : shipped)
    if (claimed.count(s) == 0 && NotYetClaimed().count(s) == 0)
      ADD_FAILURE() << "code " << s.first << ": no row plays and quotes {" << s.first << ", \"" << Escaped(s.second)
                    << "\"}";
  for (const CodeSentence& s : NotYetClaimed()) {
    EXPECT_EQ(claimed.count(s), 0u) << "code " << s.first << " has a row now: take {" << s.first << ", \""
                                    << Escaped(s.second) << "\"} off the list";
    EXPECT_EQ(shipped.count(s), 1u) << "code " << s.first << ": take {" << s.first << ", \"" << Escaped(s.second)
                                    << "\"} off the list: no shipped text says it";
  }
}

// The codes whose rows still play only the fixture card: their rows ask
// for numbers or names the shipped cards do not hold.
const std::set<int16_t> kOnlyOnFixtures = {
    21, 22, 41, 66, 319, 449, 571, 625, 694, 698, 707, 801,
};

// Each code a fixture row plays has a row on a shipped card too, or waits on
// the list above, which names only codes without one.
TEST(CardTextClaims, FixtureRowsStandBesideShippedRows) {
  std::set<int16_t> onShipped;
  std::set<int16_t> onFixtures;
  for (const Claim& c : Claims()) (c.card.shipped != 0 ? onShipped : onFixtures).insert(c.code);
  for (int16_t code : onFixtures)
    if (onShipped.count(code) == 0 && kOnlyOnFixtures.count(code) == 0)
      ADD_FAILURE() << "code " << code << " has fixture rows and none on a shipped card";
  for (int16_t code : kOnlyOnFixtures) {
    EXPECT_EQ(onShipped.count(code), 0u) << "code " << code << " has a row on a shipped card now: take it off the list";
    EXPECT_EQ(onFixtures.count(code), 1u) << "code " << code << " has no fixture rows";
  }
}

}  // namespace
}  // namespace morvask::cards
