// Proves the game's authored content: the character dialogues and decks, the
// story chapters and decks, the restricted list, the cast and the pictures
// they name, against the built card table. It reads the resource files
// itself, so a fault in the game's loaders cannot hide a fault in the data.
//
//   content_check RESOURCES ASSETS [--replace ID=FILE]... [--code-word N=WORD]...
//   content_check --summary RESOURCES ASSETS
//
// RESOURCES is data/resources, ASSETS the folder of the program's picture
// and music folders (assets). --replace checks FILE in place of resource ID and
// --code-word gives character N another code word, so that a seeded bad
// fixture can be checked beside the good data. Each failure is one line:
// resource, line, rule, what was found and what was expected. The exit code
// is 0 when nothing failed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/cast.h"
#include "campaign/character_pictures.h"
#include "cards/card_library.h"
#include "collection/campaign_state.h"
#include "collection/save_game.h"
#include "content/content_cards.h"
#include "forms/headless_ui.h"
#include "game/game.h"

namespace {

using namespace morvask;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Failures

int failures = 0;

void Fail(const std::string& resource, int line, const std::string& rule, const std::string& found,
          const std::string& expected) {
  ++failures;
  std::cout << resource << ":" << line << ": " << rule << ": found " << (found.empty() ? "nothing" : found)
            << ", expected " << expected << "\n";
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// ---------------------------------------------------------------------------
// Resource files

struct Resource {
  // Rebuilt as id and file name, so a file given with --replace shows up under its own name in the
  // messages.
  std::string name;  // for messages: the id and the file it came from
  // The file unchanged, with the NUL bytes SplitLines leaves out of the lines. CheckRestrictedList
  // counts those here, and ReadCopyLimits is given this text too.
  std::string bytes;
  std::vector<std::string> lines;  // split at CR LF; the last line end closes the last line
};

// Filled once by LoadResources and looked up by id in the checks. An id that is absent makes its
// own check return quietly, because CheckIds has already reported it.
std::map<int, Resource> resources;

std::string ReadFile(const fs::path& path) {
  // Opened in binary mode so that no platform turns CR LF into LF before SplitLines looks for the
  // pair. A file that can't be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every byte printable ASCII, every line ended by CR LF; NUL bytes only after
// the last line end of the restricted list.
void SplitLines(Resource& r, bool nulTailAllowed) {
  // The NUL bytes are taken off a copy, because r.bytes must keep them for the count in
  // CheckRestrictedList. In other resources a NUL stays in the text and fails below as byte 0.
  std::string text = r.bytes;
  if (nulTailAllowed)
    while (!text.empty() && text.back() == '\0') text.pop_back();
  int line = 1;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Only the pair ends a line, and the extra step of i passes over its LF. A CR or LF standing
    // alone falls through to the next test and fails as byte 13 or 10.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      r.lines.push_back(current);
      current.clear();
      ++line;
      ++i;
    } else if (c < 32 || c > 126) {
      // Stops at the first bad byte and drops the unfinished line, so r.lines holds only the lines
      // before it. A check that counts lines will then usually report the same resource a second
      // time.
      Fail(r.name, line, "printable ASCII with CR LF line ends", "byte " + std::to_string(c), "a printable character");
      return;
    } else {
      current += static_cast<char>(c);
    }
  }
  // Text after the last CR LF is reported but still kept as a line, so the later checks judge its
  // content instead of also finding a line too few.
  if (!current.empty()) {
    Fail(r.name, line, "printable ASCII with CR LF line ends", "a last line without its line end", "CR LF");
    r.lines.push_back(current);
  }
}

// Collects the paths by id first and reads the files afterwards, so a replaced file is never
// opened. Because of the map the resources are read, and their byte faults printed, in rising
// order of id.
void LoadResources(const fs::path& folder, const std::map<int, fs::path>& replacements) {
  std::map<int, fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    // The stem must be digits only before std::stoi sees it, since stoi throws on a name that
    // starts with no number. Such an entry is reported and left out.
    if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) {
      Fail(entry.path().filename().string(), 0, "resource files are named by their id", entry.path().filename().string(),
           "a number");
      continue;
    }
    files[std::stoi(stem)] = entry.path();
  }
  // Replacements come after the folder scan so that they win over the file of the same id. An id
  // the folder lacks is added, and CheckIds then judges it like any other.
  for (const auto& [id, path] : replacements) files[id] = path;
  for (const auto& [id, path] : files) {
    Resource r;
    r.name = std::to_string(id) + " (" + path.filename().string() + ")";
    r.bytes = ReadFile(path);
    // Resource 300, the restricted list, is the one allowed to end in NUL bytes.
    SplitLines(r, id == 300);
    resources[id] = std::move(r);
  }
}

// Builds the full set of 278 ids: 101 to 164 and 199 for dialogues, three decks for each of 64
// characters, 300 for the restricted list, and ten each of chapters and story decks.
std::set<int> ExpectedIds() {
  std::set<int> ids;
  for (int n = 1; n <= 64; ++n) {
    ids.insert(100 + n);
    // The deck ids put the character in front of the last digit and the deck in it: character 1
    // has 1011 to 1013 and character 64 has 1641 to 1643. CheckDeck and the strength checks use
    // the same formula.
    for (int k = 1; k <= 3; ++k) ids.insert(10 * n + 1000 + k);
  }
  ids.insert(199);
  ids.insert(300);
  for (int c = 1; c <= 10; ++c) ids.insert(3000 + c), ids.insert(4000 + c);
  return ids;
}

// Compares both ways, so a missing file and a surplus one are both found. The other checks rely on
// this one to report absences.
void CheckIds() {
  const std::set<int> expected = ExpectedIds();
  for (int id : expected)
    if (!resources.count(id)) Fail(std::to_string(id), 0, "every resource is present", "no file", "resource " + std::to_string(id));
  for (const auto& [id, r] : resources)
    if (!expected.count(id)) Fail(r.name, 0, "only the game's resources", "resource " + std::to_string(id), "no such id");
}

// Reads a whole number with spaces around it, so " 12 " gives 12. A blank text succeeds with 0,
// which the trade lines use for an empty place; callers that need a real number must test for
// blank or 0 themselves. On failure value is left as it was.
bool ParseNumber(const std::string& text, int& value) {
  std::string t = text;
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t.empty()) {
    value = 0;
    return true;
  }
  size_t start = t[0] == '-' ? 1 : 0;
  // Rejects a lone minus sign and anything that isn't a digit. The limit of six characters, sign
  // included, keeps std::stoi far from overflowing.
  if (start == t.size() || t.find_first_not_of("0123456789", start) != std::string::npos || t.size() > 6) return false;
  value = std::stoi(t);
  return true;
}

// ---------------------------------------------------------------------------
// The cast

std::map<int, std::string> codeWordOverrides;

// Gives the --code-word value when there is one, else the game's own. The cast, the deck lines of
// the dialogues and the picture names all go through here, so one changed word can raise failures
// in several checks.
std::string CodeWord(int character) {
  auto it = codeWordOverrides.find(character);
  return it != codeWordOverrides.end() ? it->second : std::string(campaign::CharacterCodeWord(character));
}

// The numbers of the 38 characters with a picture: 19 from 1 to 19, then 22, 13 from 24 to 36, and
// 5 from 40 to 44. It is written out here apart from the game's picture table so that CheckCast
// can compare the two.
bool IsPictured(int character) {
  return (character >= 1 && character <= 19) || character == 22 || (character >= 24 && character <= 36) ||
         (character >= 40 && character <= 44);
}

void CheckCast(const fs::path& pictures) {
  // Code words met so far. An insert that fails means an earlier character already has the word,
  // so the later of the two is the one reported.
  std::set<std::string> seen;
  for (int n = 1; n <= campaign::CastSize; ++n) {
    const std::string where = "cast " + std::to_string(n);
    const campaign::CastMember& m = campaign::CastMemberOf(n);
    const std::string name(m.name);
    const std::string code = CodeWord(n);
    bool letters = name.size() >= 3 && name.size() <= 8 &&
                   std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (!letters) Fail(where, 0, "a name is one word of 3 to 8 letters", Quoted(name), "3 to 8 letters");
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (code != upper) Fail(where, 0, "the code word is the name in capitals", Quoted(code), Quoted(upper));
    if (!seen.insert(code).second) Fail(where, 0, "code words are unique", Quoted(code), "a word of no other character");
    if (m.persona.empty() || m.deckTheme.empty()) Fail(where, 0, "every character has a persona and a deck theme", "an empty text", "both");
    if (n == 25 && name != "Qel") Fail(where, 0, "character 25 is Qel", Quoted(name), Quoted("Qel"));
    // Tighter than the eight letters a name may have: with the "2" added, a code word of eight
    // letters would come to nine characters.
    if (n == 28 && code.size() + 1 > 8)
      Fail(where, 0, "character 28's code word and \"2\" fit eight letters", Quoted(code + "2"), "at most 7 letters and \"2\"");
    const std::string picture(campaign::CharacterPictureName(static_cast<int16_t>(n)));
    // Worked out from the code word and IsPictured, so the table must give an empty name for a
    // character without a picture. The file itself is looked for only when a name is wanted.
    const std::string wanted = IsPictured(n) ? code + ".JPG" : "";
    if (picture != wanted) Fail(where, 0, "the picture table matches the cast", Quoted(picture), Quoted(wanted));
    if (!wanted.empty() && !fs::exists(pictures / wanted))
      Fail(where, 0, "every character picture exists", "no " + wanted, wanted + " in the character pictures");
  }
  // The row goes out as the line number of the failure, so the message points at the entry of the
  // referrer table.
  for (int row = 1; row <= 29; ++row)
    if (campaign::ReferrerNameOfRow(row).empty())
      Fail("cast referrers", row, "every reference code has a referrer", "an empty name", "a name");
}

// ---------------------------------------------------------------------------
// The restricted list

const int kRestrictedRows[89] = {
    835, 850, 913, 912, 279, 471, 470, 984, 448, 271, 1010, 873, 893, 11,  7,    8,    9,    10,   1024, 936,  419,  914,  292,
    334, 328, 197, 474, 472, 697, 38,  331, 789, 40,  42,   539, 300, 1027, 43, 177,  610,  147,  39,   538,  515,  452,  762,
    552, 1086, 186, 469, 299, 496, 611, 332, 394, 396, 402,  409, 411, 499,  562,  595,  602,  831,  1097, 1112, 1114, 1129, 1134,
    1138, 253, 283, 218, 449, 836, 739, 880, 450, 378, 505,  1126, 903, 254, 255,  256,  1153, 1154, 1155, 1156};

// Compares the list row by row with kRestrictedRows, order included. A row must match the text
// "card, limit" exactly, so a different spacing fails as well as a wrong number.
void CheckRestrictedList() {
  auto it = resources.find(300);
  if (it == resources.end()) return;
  const Resource& r = it->second;
  const std::string comment = "//  Limit data file.  DON'T EDIT !!!!";
  if (r.lines.empty() || r.lines[0] != comment) Fail(r.name, 1, "the list's comment line", r.lines.empty() ? "" : Quoted(r.lines[0]), Quoted(comment));
  // The rows without the comment line. The empty case is tested first because size() is unsigned
  // and 0 - 1 would wrap to a huge count.
  const size_t rows = r.lines.empty() ? 0 : r.lines.size() - 1;
  if (rows != 89) Fail(r.name, 0, "the restricted list has 89 rows", std::to_string(rows) + " rows", "89");
  // Bounded by both counts, so a short list is compared as far as it goes and surplus rows are
  // covered by the count failure above.
  for (size_t i = 0; i < 89 && i < rows; ++i) {
    const int card = kRestrictedRows[i];
    // Indexes 73 to 80, the cards from 449 to 1126 in the table, allow two copies and the rest
    // one. Moving an entry of kRestrictedRows across these bounds changes its limit too.
    const int limit = i >= 73 && i <= 80 ? 2 : 1;
    const std::string wanted = std::to_string(card) + ", " + std::to_string(limit);
    if (r.lines[i + 1] != wanted) Fail(r.name, static_cast<int>(i + 2), "the restricted rows in their order", Quoted(r.lines[i + 1]), Quoted(wanted));
  }
  size_t nuls = 0;
  // Counts backwards from the end of the raw bytes, because the lines no longer hold the NULs.
  for (size_t i = r.bytes.size(); i > 0 && r.bytes[i - 1] == '\0'; --i) ++nuls;
  if (nuls != 3) Fail(r.name, 0, "three NUL bytes end the list", std::to_string(nuls), "3");
}

// ---------------------------------------------------------------------------
// Decks

struct DeckInfo {
  std::vector<int16_t> cards;
  double strength = 0;
  bool valid = false;
};

// Holds only decks that reached the end of CheckDeck with 40 usable cards. The strength checks and
// the summary treat an absent id as a deck without a strength.
std::map<int, DeckInfo> decks;

// Checks one deck's form, cards, copies and balance, and files its strength in decks. Missing,
// malformed or short decks return early and leave no entry, so the strength checks don't compare
// half a deck.
void CheckDeck(Game& g, int id, const content::CopyLimits& limits) {
  auto it = resources.find(id);
  if (it == resources.end()) return;
  const Resource& r = it->second;
  // Story decks have the ids 4001 to 4010 and character decks end at 1643, so the id alone tells
  // which rules apply.
  const bool story = id > 4000;
  if (r.lines.size() != 42) {
    Fail(r.name, 0, "a deck has 42 lines (40 cards)", std::to_string(r.lines.size()) + " lines", "42");
    return;
  }
  if (r.lines[0].rfind("// ", 0) != 0) Fail(r.name, 1, "a deck's title comment", Quoted(r.lines[0]), "\"// \" and a title");
  if (r.lines[1] != "//") Fail(r.name, 2, "a deck's second comment", Quoted(r.lines[1]), Quoted("//"));
  DeckInfo info;
  std::map<int, int> copies;
  for (int line = 3; line <= 42; ++line) {
    int card = 0;
    // The separate test for an empty line is needed because ParseNumber accepts blank text as 0,
    // which would otherwise be reported as a bad card and not as a missing number.
    if (!ParseNumber(r.lines[static_cast<size_t>(line - 1)], card) || r.lines[static_cast<size_t>(line - 1)].empty()) {
      Fail(r.name, line, "a deck line is a card number", Quoted(r.lines[static_cast<size_t>(line - 1)]), "1 to 1434");
      return;
    }
    const content::DeckCardFault fault = content::JudgeDeckCard(g, card, story);
    if (fault != content::DeckCardFault::Usable) {
      Fail(r.name, line, std::string("a card the computer can use: ") + content::DeckCardFaultText(fault),
           "card " + std::to_string(card), "another card");
      // The card isn't added, so the deck ends below 40 and the whole-deck checks are skipped, but
      // the remaining lines are still judged.
      continue;
    }
    // Equality with limit + 1 reports a card once, at the first copy too many. With a limit of 1
    // the second copy fails and a third stays silent. The index into limits is in range because an
    // unusable number never gets this far.
    if (++copies[card] == limits[static_cast<size_t>(card)] + 1)
      Fail(r.name, line, "copies within a level-10 duelist's limits", std::to_string(copies[card]) + " copies of card " + std::to_string(card),
           "at most " + std::to_string(limits[static_cast<size_t>(card)]));
    // A copy over the limit is still added, so the deck keeps its 40 cards and its other rules are
    // checked in the same run.
    info.cards.push_back(static_cast<int16_t>(card));
  }
  // The ritual rule, the reward rule and the mean strength make sense only for a full deck. Each
  // card left out has been reported already.
  if (info.cards.size() != 40) return;
  if (int ritual = content::RitualMonsterUnmatched(g, info.cards))
    Fail(r.name, 0, "a ritual monster stands beside a ritual magic card naming it", "card " + std::to_string(ritual) + " alone",
         "its ritual magic card in the deck");
  if (!story) {
    for (int rarity : {1, 2}) {
      // A set, because copies don't help: three copies of one card count once towards the five
      // different cards.
      std::set<int> distinct;
      for (int16_t card : info.cards)
        if (g.CardLibrary[card].Rarity == rarity) distinct.insert(card);
      if (distinct.size() < 5)
        Fail(r.name, 0, std::string("five different cards of rarity ") + std::to_string(rarity) + " for the reward draw",
             std::to_string(distinct.size()), "at least 5");
    }
  }
  info.strength = content::DeckStrength(g, info.cards);
  info.valid = true;
  decks[id] = std::move(info);
}

// Compares neighbouring decks of a character, so 1011 with 1012 and 1012 with 1013. Equal
// strengths pass. It needs the CheckDeck calls to have run, and a pair with a missing deck is
// skipped.
void CheckDeckStrengths() {
  for (int n = 1; n <= 64; ++n) {
    const int first = 10 * n + 1001;
    for (int k = 0; k < 2; ++k) {
      auto a = decks.find(first + k), b = decks.find(first + k + 1);
      if (a == decks.end() || b == decks.end()) continue;
      if (a->second.strength > b->second.strength)
        Fail(std::to_string(first + k + 1), 0, "a character's decks grow stronger", std::to_string(b->second.strength),
             "at least " + std::to_string(a->second.strength));
    }
  }
}

// The cast grows stronger along the campaign: the mean strength of the first
// decks met on Stages 1 to 5, then on the post-game Stages A and B, never
// falls from one stage to the next.
void CheckStageStrengths() {
  double last = 0;
  int lastArea = 0;
  for (int area : {1, 2, 3, 4, 5, 10, 11}) {
    double sum = 0;
    int count = 0;
    for (int n = 1; n <= campaign::CastSize; ++n) {
      // The first deck of the character, ids 1011, 1021 and so on. A character whose first deck is
      // absent is left out of both the sum and the count.
      auto it = decks.find(10 * n + 1001);
      if (campaign::CastMemberOf(n).area != area || it == decks.end()) continue;
      sum += it->second.strength;
      ++count;
    }
    // An area without a deck would divide by zero. Skipping it also leaves last alone, so the next
    // area is compared with the nearest earlier one that had decks.
    if (!count) continue;
    const double mean = sum / count;
    if (mean < last)
      Fail("area " + std::to_string(area), 0, "the characters grow stronger from stage to stage", std::to_string(mean),
           "at least area " + std::to_string(lastArea) + "'s " + std::to_string(last));
    // Moves on even after a failure, so each area is measured against the one before it and not
    // against the highest so far. With means 100, 120, 110 and 115 only the third fails.
    last = mean;
    lastArea = area;
  }
}

// ---------------------------------------------------------------------------
// Dialogues

const char* const kTags[] = {"(enable reference box)", "(disable reference box)", "(yes caption OK)", "(yes caption yes)",
                             "(disable yes button)",   "(no caption no)",         "(disable no button)", "(make new deck)",
                             "(go to map)",            "(ask for duel)",          "(trade)",         "(no trade)",
                             "(automatic duel)",       "(give card)"};

// The whole line must equal the tag, capitals and spaces included. A tag inside a longer sentence
// is ordinary text and counts towards the shown length.
bool IsTag(const std::string& line) {
  return std::any_of(std::begin(kTags), std::end(kTags), [&](const char* t) { return line == t; });
}

// The most characters the area screen's dialogue box shows: five lines of
// about fifty characters in its bold font.
constexpr size_t kDialogueBoxCharacters = 250;

struct Block {
  const char* what;
  int first;  // its first line, 1-based
};

const Block kGreetings[] = {{"greeting (wins below 6)", 4}, {"greeting (wins 6 to 14)", 10}, {"greeting (wins 15 on)", 16}};
const Block kDefeats[] = {{"defeat text (wins below 10)", 28}, {"defeat text (wins 10 to 14)", 34}, {"defeat text (wins 15 on)", 40}};
const int kCommentLines[] = {1, 2, 9, 15, 21, 27, 33, 39, 45, 51, 57, 63, 69};

// Returns 0 for a character without a gift, which works as "none" because card numbers start at 1.
int GiftOf(int character) {
  for (const content::CharacterGift& gift : content::CharacterGifts)
    if (gift.character == character) return gift.card;
  return 0;
}

struct DialogueSummary {
  std::vector<int> wants, gives;
  int gift = 0;
  bool trades = false;
};
// Keyed by dialogue id and written at the end of CheckDialogue, so a dialogue with the wrong
// number of lines leaves no entry. PrintSummary reads it.
std::map<int, DialogueSummary> summaries;

void CheckShownLength(const Resource& r, int first, const char* what, const std::vector<std::string>& shown) {
  size_t length = 0;
  // Each line costs one character more than its text, even an empty one. Five lines of 49
  // characters come to 250 and fit, while five of 50 come to 255 and fail.
  for (const std::string& s : shown) length += 1 + s.size();
  if (length > kDialogueBoxCharacters)
    Fail(r.name, first, std::string("the ") + what + " fits the dialogue box", std::to_string(length) + " characters",
         "at most " + std::to_string(kDialogueBoxCharacters));
}

void CheckDialogue(Game& g, int id) {
  auto it = resources.find(id);
  if (it == resources.end()) return;
  const Resource& r = it->second;
  // Resource 199 is a second dialogue of character 28, so it must carry number 28 and meet the
  // same gift rule. The others are 100 plus the character.
  const int character = id == 199 ? 28 : id - 100;
  // All later checks address lines by fixed number, so a file of another length is given up here;
  // reading on would judge the wrong lines or run past the end.
  if (r.lines.size() != 72) {
    Fail(r.name, 0, "a dialogue has 72 lines", std::to_string(r.lines.size()), "72");
    return;
  }
  // Takes line numbers counted from 1, as in the tables and the messages, and takes off the 1 in
  // this one place.
  auto L = [&](int line) -> const std::string& { return r.lines[static_cast<size_t>(line - 1)]; };
  for (int line : kCommentLines)
    if (L(line).rfind("//", 0) != 0) Fail(r.name, line, "a comment line", Quoted(L(line)), "a line beginning with \"//\"");
  int number = 0;
  if (!ParseNumber(L(3), number) || number != character)
    Fail(r.name, 3, "line 3 is the character's number", Quoted(L(3)), std::to_string(character));

  for (const Block& b : kGreetings) {
    int duelTags = 0;
    std::vector<std::string> shown;
    for (int line = b.first; line < b.first + 5; ++line) {
      const std::string& s = L(line);
      if (s == "(ask for duel)" || s == "(automatic duel)") ++duelTags;
      else if (s == "(no trade)") continue;
      else if (IsTag(s)) Fail(r.name, line, std::string("the ") + b.what + " holds no other tag", Quoted(s), "text or a duel tag");
      else shown.push_back(s);
    }
    if (duelTags != 1)
      Fail(r.name, b.first, std::string("the ") + b.what + " holds one duel tag", std::to_string(duelTags),
           "exactly one of \"(ask for duel)\" and \"(automatic duel)\"");
    CheckShownLength(r, b.first, b.what, shown);
  }

  const int gift = GiftOf(character);
  DialogueSummary summary;
  summary.gift = gift;
  for (const Block& b : kDefeats) {
    // Counts the gifts of this block alone. Each of the three defeat texts must give the card,
    // whichever number of wins leads to it.
    int gifts = 0;
    std::vector<std::string> shown;
    for (int line = b.first; line < b.first + 5; ++line) {
      const std::string& s = L(line);
      if (s == "(give card)") {
        // On the last line of the block the number would have to stand on the comment line behind
        // it, so the tag is reported there and not counted as a gift.
        if (line == b.first + 4) {
          Fail(r.name, line, "\"(give card)\" is followed by its card number", "it on the block's last line", "a number line after it");
          continue;
        }
        int card = 0;
        // For a character without a gift the wanted number is 0, which a blank line also gives.
        // The tag itself is then caught by the gift count after the loop.
        if (!ParseNumber(L(line + 1), card) || card != gift)
          Fail(r.name, line + 1, "the card a character gives", Quoted(L(line + 1)), gift ? std::to_string(gift) : "no gift");
        ++gifts;
        // Passes over the number line, so it is neither shown text nor counted in the length.
        ++line;
      } else if (IsTag(s)) {
        Fail(r.name, line, std::string("the ") + b.what + " holds no tag", Quoted(s), "text");
      } else {
        shown.push_back(s);
      }
    }
    if (gift && gifts != 1) Fail(r.name, b.first, std::string("the ") + b.what + " gives card " + std::to_string(gift), std::to_string(gifts) + " gifts", "1");
    if (!gift && gifts) Fail(r.name, b.first, std::string("the ") + b.what + " gives no card", std::to_string(gifts) + " gifts", "none");
    CheckShownLength(r, b.first, b.what, shown);
  }

  // These two blocks hold plain text only. A tag found here is reported and still counted in the
  // length.
  for (const Block& b : {Block{"text after the player lost", 22}, Block{"decline text", 46}}) {
    std::vector<std::string> shown;
    for (int line = b.first; line < b.first + 5; ++line) {
      if (IsTag(L(line))) Fail(r.name, line, std::string("the ") + b.what + " holds no tag", Quoted(L(line)), "text");
      shown.push_back(L(line));
    }
    CheckShownLength(r, b.first, b.what, shown);
  }

  // Trade talk: "(trade)" as its last non-empty line, or "(no trade)".
  int lastText = 0;
  bool noTrade = false;
  std::vector<std::string> shown;
  for (int line = 52; line <= 56; ++line) {
    if (!L(line).empty()) lastText = line;
    if (L(line) == "(no trade)") noTrade = true;
  }
  // Only the last line with text counts, so empty lines may follow "(trade)". The same tag higher
  // up doesn't make a trader and is reported below as another tag.
  const bool trades = lastText && L(lastText) == "(trade)";
  for (int line = 52; line <= 56; ++line) {
    const std::string& s = L(line);
    if ((s == "(trade)" && trades && line == lastText) || s == "(no trade)") continue;
    if (IsTag(s)) Fail(r.name, line, "the trade talk holds no other tag", Quoted(s), "text");
    shown.push_back(s);
  }
  // Equal values mean both tags or neither, and exactly one is wanted.
  if (trades == noTrade)
    Fail(r.name, 52, "the trade talk ends with \"(trade)\" or holds \"(no trade)\"", trades ? "both" : "neither", "one of them");
  CheckShownLength(r, 52, "trade talk", shown);
  summary.trades = trades;

  int wantedCount = 0, offeredCount = 0;
  for (int line = 58; line <= 68; ++line) {
    if (line == 63) continue;
    int card = 0;
    if (!ParseNumber(L(line), card) || card < 0 || card > cards::CardCount) {
      Fail(r.name, line, "a trade line is a card number or 0", Quoted(L(line)), "0 to 1434");
      continue;
    }
    // 0 or a blank line is an unused place. It is allowed by itself, and the counts after the loop
    // decide whether enough places are filled.
    if (card == 0) continue;
    (line < 63 ? summary.wants : summary.gives).push_back(card);
    if (line < 63) ++wantedCount;
    else ++offeredCount;
    if (!trades) {
      Fail(r.name, line, "a character who does not trade lists no card", std::to_string(card), "0");
      continue;
    }
    // The range test above must come first, since the card number is used here as an index into
    // the library.
    const cards::CardRecord& c = g.CardLibrary[static_cast<int16_t>(card)];
    if ((c.Rarity != 1 && c.Rarity != 2) || collection::IsNotCollectable(g.CardLibrary, static_cast<int16_t>(card)) ||
        content::IsHandedOutOnce(card))
      Fail(r.name, line, "a traded card is collectable, of rarity 1 or 2 and not handed out once", "card " + std::to_string(card),
           "another card");
  }
  // A trader may leave wanted places empty but must fill all five offered ones. Cards that failed
  // the rule above still count, so one bad card doesn't cause a second failure here.
  if (trades && (wantedCount < 1 || offeredCount != 5))
    Fail(r.name, 58, "a trader wants a card and offers five", std::to_string(wantedCount) + " wanted, " + std::to_string(offeredCount) + " offered",
         "at least 1 wanted, 5 offered");

  const std::string code = CodeWord(character);
  const char* const suffixes[3] = {".DC1", ".DC2", ".DC3"};
  for (int k = 0; k < 3; ++k) {
    const std::string wanted = code + (id == 199 ? ".DC1" : suffixes[k]);
    if (L(70 + k) != wanted) Fail(r.name, 70 + k, "the deck lines name the character's decks", Quoted(L(70 + k)), Quoted(wanted));
  }
  summaries[id] = summary;
}

// ---------------------------------------------------------------------------
// Story chapters

// The most characters the story window's label shows: three lines of about
// seventy characters in its font.
constexpr size_t kStoryLabelCharacters = 210;
// What a [break] costs on a page: a whole line of the label, so three of them use up the 210
// characters.
constexpr size_t kStoryLineCharacters = 70;

// Splits at each single space and keeps at most five words, dropping the rest. The list starts
// with one empty word, so words[0] exists even for an empty line. Two spaces in a row give an
// empty word between them.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words(1);
  for (char c : line) {
    if (c == ' ') {
      if (words.size() == 5) break;
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The cards a chapter may hand out, and in what order.
std::vector<int> ChapterCards(int chapter) {
  // The lists must stay in rising order, because CheckChapterCaps compares them with a sorted copy
  // of what the chapter handed out.
  if (chapter == 2) return {1154};
  if (chapter == 8) return {1155};
  if (chapter == 10) return {1153, 1156, 1157, 1158, 1159, 1160};
  return {};
}

// Filled by CheckChapter with the permitted cards each chapter really hands out, repeats included,
// and read by CheckChapterCaps, which must run later.
std::map<int, std::vector<int>> chapterCards;

// Walks the script line by line by its first word. It keeps a running length of the current page,
// and the commands that end a page set it back to 0. Words are compared without regard to
// capitals, while file names are compared as written.
void CheckChapter(int chapter, const fs::path& pictures) {
  auto it = resources.find(3000 + chapter);
  if (it == resources.end()) return;
  const Resource& r = it->second;
  const auto& lines = r.lines;
  if (lines.size() > 500) Fail(r.name, 501, "a chapter has at most 500 lines", std::to_string(lines.size()), "500");
  if (lines.empty() || lines.front() != "[Start Script]") Fail(r.name, 1, "a chapter begins with [Start Script]", lines.empty() ? "" : Quoted(lines.front()), "\"[Start Script]\"");
  if (lines.empty() || Lower(lines.back()) != "[end script]") Fail(r.name, static_cast<int>(lines.size()), "a chapter ends with [end script]", lines.empty() ? "" : Quoted(lines.back()), "\"[end script]\"");
  // The extension keeps to three characters: chapter 3 fights horseman.dk3 and chapter 10
  // horseman.d10.
  const std::string deckName = chapter < 10 ? "horseman.dk" + std::to_string(chapter) : "horseman.d10";
  int battles = 0, titles = 0;
  bool afterBattle = false;
  size_t pageLength = 0;
  const std::vector<int> allowed = ChapterCards(chapter);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i + 1);
    const std::vector<std::string> w = Words(lines[i]);
    const std::string key = Lower(w[0]);
    const std::string arg = w.size() > 1 ? w[1] : "";
    auto pageEnd = [&] { pageLength = 0; };
    // Words splits at the space, so "[Start Script]" arrives as "[start" and "[end script]" as
    // "[end". A comment is recognised only when "//" stands alone or is followed by a space;
    // "//text" counts as shown text.
    if (key == "//" || key == "[start") continue;
    if (key == "[end") {
      if (i + 1 != lines.size()) Fail(r.name, line, "[end script] is the last line", "lines after it", "none");
      break;
    }
    if (key == "[title]") {
      ++titles;
      if (i + 1 == lines.size() || lines[i + 1].empty()) Fail(r.name, line, "[title] is followed by the title", "nothing", "a title line");
      // Skips the title line, so it isn't read as a command and doesn't count towards a page.
      ++i;
    } else if (key == "[background]" || key == "[character1]" || key == "[character2]" || key == "[character3]") {
      if (Lower(arg) != "clear" && !fs::exists(pictures / arg))
        Fail(r.name, line, "every picture named exists", Quoted(arg), "a file of the character pictures");
    } else if (key == "[battle]") {
      ++battles;
      // Stays true for the rest of the chapter, so [points] may come at any distance after the
      // duel but not before it.
      afterBattle = true;
      if (arg != deckName) Fail(r.name, line, "the chapter fights its own story deck", Quoted(arg), Quoted(deckName));
      pageEnd();
    } else if (key == "[points]") {
      int points = 0;
      if (!afterBattle) Fail(r.name, line, "[points] only after the chapter's [battle]", "points before the duel", "no points before it");
      // The test for 0 also catches a [points] without an argument, since ParseNumber reads blank
      // text as 0.
      if (!ParseNumber(arg, points) || points <= 0) Fail(r.name, line, "[points] pays a number of points", Quoted(arg), "a number above 0");
      pageEnd();
    } else if (key == "[card]") {
      int card = 0;
      // The result can be ignored: card stays 0 when the text isn't a number, and no chapter's
      // list holds 0, so the next test reports it.
      ParseNumber(arg, card);
      if (std::find(allowed.begin(), allowed.end(), card) == allowed.end())
        Fail(r.name, line, "a chapter hands out only its own cards", "card " + Quoted(arg), "none of it in chapter " + std::to_string(chapter));
      else
        chapterCards[chapter].push_back(card);
      // The line after [card] must have "//" as its whole first word. The test for the last line
      // comes first so that lines[i + 1] is never read past the end.
      if (i + 1 == lines.size() || Words(lines[i + 1])[0] != "//")
        Fail(r.name, line, "[card] is followed by a \"//\" line", i + 1 < lines.size() ? Quoted(lines[i + 1]) : "", "a comment line");
      pageEnd();
    } else if (key == "###") {
      pageEnd();
    } else if (key == "[cleartext]") {
      pageEnd();
    } else if (key == "[break]") {
      pageLength += kStoryLineCharacters;
    } else if (key == "[player]") {
      pageLength += 12;  // room for a name
    } else if (key == "[align]") {
    } else {
      // Any other line is shown text, and an empty one still costs 1. Three lines of 69 characters
      // make exactly 210 and fit; one character more fails. Each further line of an overlong page
      // is reported again.
      pageLength += lines[i].size() + 1;
      if (pageLength > kStoryLabelCharacters)
        Fail(r.name, line, "a page fits the story window's label", std::to_string(pageLength) + " characters",
             "at most " + std::to_string(kStoryLabelCharacters));
    }
  }
  if (titles == 0) Fail(r.name, 0, "a chapter has a [title]", "none", "one");
  if (battles != 1) Fail(r.name, 0, "a chapter fights once", std::to_string(battles) + " battles", "1");
}

// Each card a chapter hands out is kept by the load's cap once the chapter is
// over and removed while it is running.
void CheckChapterCaps(Game& g) {
  for (const auto& [chapter, handed] : chapterCards) {
    for (int card : handed) {
      for (bool over : {false, true}) {
        // A fresh, zeroed state for each case, holding one copy of one card, so the result of
        // CapOwnedCards depends only on the story fields set below.
        collection::CampaignState state{};
        state.OwnedCount[static_cast<size_t>(card)] = 1;
        state.StoryActive = 1;
        // For chapter 2 the counter is 10 while it runs and 11 once it is over; for chapter 8 it
        // is 70 and 71.
        state.StoryChapterCounter = static_cast<int16_t>(10 * (chapter - 1) + (over ? 1 : 0));
        // Chapter 10 has no chapter after it, so its end is set up as a finished story: inactive,
        // counter back at 0 and the finished marker in StoryProgress.
        if (over && chapter == 10) {
          state.StoryActive = 0;
          state.StoryChapterCounter = 0;
          state.StoryProgress[1] = collection::StoryFinishedMarker;
        }
        collection::CapOwnedCards(g.CardLibrary, state);
        const int kept = state.OwnedCount[static_cast<size_t>(card)];
        if (kept != (over ? 1 : 0))
          Fail(std::to_string(3000 + chapter), 0, over ? "a chapter's card is kept after the chapter" : "a chapter's card is removed during it",
               "card " + std::to_string(card) + " owned " + std::to_string(kept), over ? "1" : "0");
      }
    }
  }
  // Runs over all ten numbers and not over the map, so a chapter that hands out nothing is
  // compared too.
  for (int chapter = 1; chapter <= 10; ++chapter) {
    std::vector<int> handed = chapterCards[chapter];
    std::vector<int> wanted = ChapterCards(chapter);
    std::sort(handed.begin(), handed.end());
    // Compares the full lists, so a card handed out twice fails as well as one left out.
    if (handed != wanted)
      Fail(std::to_string(3000 + chapter), 0, "a chapter hands out all of its cards", std::to_string(handed.size()) + " cards",
           std::to_string(wanted.size()));
  }
}

// ---------------------------------------------------------------------------
// The game's repeated draws and the password shop

void CheckDraws(Game& g) {
  // Runs a test over the whole card table and returns how many cards pass. The test gets both the
  // record and the card number, because some rules go by number.
  auto count = [&](auto&& test) {
    int n = 0;
    for (int card = 1; card <= cards::CardCount; ++card)
      if (test(g.CardLibrary[static_cast<int16_t>(card)], card)) ++n;
    return n;
  };
  // Only the not-programmed verdict matters here. A card JudgeDeckCard refuses for another reason
  // still counts as programmed.
  auto programmed = [&](int card) { return content::JudgeDeckCard(g, card, true) != content::DeckCardFault::NotProgrammed; };
  // Despite its name it looks only at SubKind and not at Kind, so the rare cards' group lets magic
  // and trap cards through it as well.
  auto plainMonster = [](const cards::CardRecord& c) {
    return c.SubKind != 2 && c.SubKind != 3 && c.SubKind != 10 && c.SubKind != 12;
  };
  struct Group {
    const char* what;
    // How many cards the draw takes for this group. The five groups add up to a deck: 3 + 16 + 6 +
    // 10 + 5 = 40.
    int positions;
    int found;
  };
  const Group groups[] = {
      {"the starter deck's rare cards", 3, count([&](const cards::CardRecord& c, int n) { return c.Rarity == 2 && plainMonster(c) && programmed(n); })},
      {"the starter deck's low monsters", 16, count([&](const cards::CardRecord& c, int n) { return c.Kind == 1 && c.Rarity == 1 && plainMonster(c) && c.Level <= 4 && programmed(n); })},
      {"the starter deck's high monsters", 6, count([&](const cards::CardRecord& c, int n) { return c.Kind == 1 && c.Rarity == 1 && plainMonster(c) && c.Level >= 5 && programmed(n); })},
      {"the starter deck's magic cards", 10, count([&](const cards::CardRecord& c, int n) { return c.Kind == 2 && c.Rarity == 1 && programmed(n); })},
      {"the starter deck's trap cards", 5, count([&](const cards::CardRecord& c, int n) { return c.Kind == 3 && c.Rarity == 1 && programmed(n); })},
  };
  // A gift card may be one of a group's candidates: one more is needed.
  for (const Group& group : groups)
    if (group.found < group.positions + 1)
      Fail("card table", 0, std::string("a draw of ") + group.what + " always finds a card, with or without a gift",
           std::to_string(group.found) + " candidates", "at least " + std::to_string(group.positions + 1));
  // Sets 1 to 6 each need at least one card of rarity 1 and one of rarity 2, so twelve counts are
  // made.
  for (int set = 1; set <= 6; ++set)
    for (int rarity : {1, 2})
      if (count([&](const cards::CardRecord& c, int) { return c.SetNumber == set && c.Rarity == rarity; }) == 0)
        Fail("card table", 0, "a pack of sets 1 to 6 finds cards of both rarities",
             "no card of rarity " + std::to_string(rarity) + " in set " + std::to_string(set), "one or more");
  // Cards 1096 to 1150 are left out of the count, so set 10 must still have a card of each rarity
  // without them.
  const bool kind1Normal = count([](const cards::CardRecord& c, int n) { return c.SetNumber == 10 && c.Rarity == 1 && (n < 1096 || n > 1150); }) > 0;
  const bool kind1Rare = count([](const cards::CardRecord& c, int n) { return c.SetNumber == 10 && c.Rarity == 2 && (n < 1096 || n > 1150); }) > 0;
  if (!kind1Normal || !kind1Rare) Fail("card table", 0, "a bonus pack of kind 1 finds both rarities without the story's cards", "none", "cards of set 10");
  for (int set : {8, 9})
    if (count([&](const cards::CardRecord& c, int) { return c.SetNumber == set; }) == 0)
      Fail("card table", 0, "a bonus pack of kinds 2 and 3 finds its set", "no card of set " + std::to_string(set), "one or more");

  static const char* const hiddenCodes[] = {"QEL_W3R5", "QEL_H8K2", "QEL_T6M3", "QEL_9JX4", "QEL_Z7C1",
                                            "QEL_D4V8", "QEL_S2F7", "QEL_N5Y3", "61927305"};
  // Each card's password is compared in full with each code. The card number goes out as the line
  // of the failure.
  for (int card = 1; card <= cards::CardCount; ++card)
    for (const char* code : hiddenCodes)
      if (g.CardLibrary[static_cast<int16_t>(card)].Password == code)
        Fail("card table", card, "no card's password is a hidden code", Quoted(code), "another password");
}

// ---------------------------------------------------------------------------
// Pictures and music beside the resources

void CheckAssets(const fs::path& assets) {
  std::vector<fs::path> wanted = {"CHAR_PIC/HOST.JPG", "CHAR_PIC/MAINMAP.JPG", "CARD_PIC/SHOP.JPG"};
  // Adds pack_a.jpg to pack_f.jpg. The names are looked up exactly as spelled here, which matters
  // on a file system that tells capitals from small letters.
  for (char pack = 'a'; pack <= 'f'; ++pack) wanted.push_back(std::string("CARD_PIC/pack_") + pack + ".jpg");
  for (const fs::path& file : wanted)
    if (!fs::exists(assets / file)) Fail(file.string(), 0, "the campaign's pictures exist", "no file", file.string());
  // The music: every track the game plays, each an MP3 stream (an ID3 tag or
  // a frame's sync bits first).
  for (const char* track : {"03", "06", "07", "10", "11", "12", "16", "19", "21", "27", "32", "VOICE"}) {
    const fs::path file = assets / "MUS_DAT" / (std::string(track) + ".MP3");
    const std::string bytes = fs::exists(file) ? ReadFile(file) : std::string();
    // The size test comes first and so makes bytes[0] and bytes[1] valid to read. A frame starts
    // with eleven set bits: 0xFF, then a byte whose top three bits are set, such as 0xFB, where
    // 0xFB & 0xE0 is 0xE0.
    const bool mp3 = bytes.size() > 1000 && (bytes.rfind("ID3", 0) == 0 ||
                                             (static_cast<unsigned char>(bytes[0]) == 0xFF && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0));
    if (!mp3) Fail("MUS_DAT/" + file.filename().string(), 0, "every music track ships as an MP3", bytes.empty() ? "no file" : "another file", "an MP3 stream");
  }
  // The characters without a picture have none in the folder either, so a
  // stray file cannot stand for a missing table entry.
  for (int n = 1; n <= campaign::CastSize; ++n)
    if (!IsPictured(n) && fs::exists(assets / "CHAR_PIC" / (CodeWord(n) + ".JPG")))
      Fail("cast " + std::to_string(n), 0, "only the 38 pictured characters have a picture", CodeWord(n) + ".JPG", "no picture");
}

// ---------------------------------------------------------------------------
// Summary

void PrintSummary(Game& g) {
  // Prints what the earlier checks collected, so it must run after the decks and dialogues. It
  // goes by the 64 characters, so resource 199 doesn't appear.
  for (int n = 1; n <= 64; ++n) {
    const campaign::CastMember& m = campaign::CastMemberOf(n);
    // The std::string temporaries give printf texts that end in a NUL, and they live until the
    // call has returned.
    std::printf("%2d %-9s area %2d  %s\n   plays %s\n   decks", n, std::string(m.name).c_str(), m.area,
                std::string(m.persona).c_str(), std::string(m.deckTheme).c_str());
    for (int k = 1; k <= 3; ++k) {
      auto it = decks.find(10 * n + 1000 + k);
      // A strength of 0 marks a deck that is missing or failed before its strength was worked out.
      std::printf(" %.0f", it == decks.end() ? 0.0 : it->second.strength);
    }
    // The lookup adds an empty entry when the dialogue left none, and the line then shows neither
    // trades nor a gift.
    const DialogueSummary& s = summaries[100 + n];
    if (s.trades) {
      std::printf("  trades: wants");
      for (int c : s.wants) std::printf(" %d", c);
      std::printf(", offers");
      for (int c : s.gives) std::printf(" %d", c);
    }
    if (s.gift) std::printf("  gives %d (%s)", s.gift, g.CardLibrary[static_cast<int16_t>(s.gift)].Name.c_str());
    std::printf("\n");
  }
  std::printf("story decks");
  for (int k = 1; k <= 10; ++k) {
    auto it = decks.find(4000 + k);
    std::printf(" %.0f", it == decks.end() ? 0.0 : it->second.strength);
  }
  std::printf("\n");
}

}  // namespace

// Reads the options, builds the card table and runs the checks in an order some of them depend on.
// The exit code is 1 when a check failed and 2 when the command line couldn't be used.
int main(int argc, char** argv) {
  bool summary = false;
  std::vector<std::string> folders;
  std::map<int, fs::path> replacements;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--summary") {
      summary = true;
    } else if ((a == "--replace" || a == "--code-word") && i + 1 < argc) {
      const std::string v = argv[++i];
      // Splits at the first equals sign, so a file name may contain further ones.
      const size_t eq = v.find('=');
      if (eq == std::string::npos) {
        std::cerr << "content_check: " << a << " wants N=VALUE\n";
        return 2;
      }
      const int id = std::atoi(v.substr(0, eq).c_str());
      if (a == "--replace") replacements[id] = v.substr(eq + 1);
      else codeWordOverrides[id] = v.substr(eq + 1);
    } else {
      folders.push_back(a);
    }
  }
  if (folders.size() != 2) {
    std::cerr << "usage: content_check [--summary] RESOURCES ASSETS [--replace ID=FILE]... [--code-word N=WORD]...\n";
    return 2;
  }
  // Declared before the game that is built with it, so it is destroyed after the game.
  forms::HeadlessUi ui;
  auto game = std::make_unique<Game>(ui, fs::temp_directory_path());
  Game& g = *game;
  // Must come before the checks, since the decks, dialogues, chapters and draws all read
  // g.CardLibrary.
  cards::BuildCardLibrary(g);
  const fs::path pictures = fs::path(folders[1]) / "CHAR_PIC";

  LoadResources(folders[0], replacements);
  CheckIds();
  CheckCast(pictures);
  CheckRestrictedList();
  const auto restricted = resources.find(300);
  // Uses the list as loaded, so a list given with --replace also changes the copy limits the decks
  // are judged by. Without resource 300 an empty text is passed and the decks are still checked.
  const content::CopyLimits limits = content::ReadCopyLimits(restricted == resources.end() ? std::string() : restricted->second.bytes);
  for (int n = 1; n <= 64; ++n)
    for (int k = 1; k <= 3; ++k) CheckDeck(g, 10 * n + 1000 + k, limits);
  for (int k = 1; k <= 10; ++k) CheckDeck(g, 4000 + k, limits);
  // Both strength checks read the decks map, so they follow the last CheckDeck call.
  CheckDeckStrengths();
  CheckStageStrengths();
  for (int n = 1; n <= 64; ++n) CheckDialogue(g, 100 + n);
  CheckDialogue(g, 199);
  for (int c = 1; c <= 10; ++c) CheckChapter(c, pictures);
  // Needs the cards that the ten CheckChapter calls collected.
  CheckChapterCaps(g);
  CheckDraws(g);
  CheckAssets(folders[1]);
  if (summary) PrintSummary(g);
  std::cout << (failures ? std::to_string(failures) + " content faults\n" : std::string("content checked: no faults\n"));
  // The summary doesn't affect the exit code, so --summary still returns 1 when something failed.
  return failures ? 1 : 0;
}
