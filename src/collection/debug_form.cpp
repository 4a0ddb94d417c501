/*
 * Runs a window of developer tools that edit the career, write lists of the card table to files
 * and open other windows. OnLoad copies the career's name, level and points into text boxes, and
 * what is typed there reaches the career when SetChanges gets a Yes; the unlock and card tools
 * write to it directly. The list functions just build lines from the card library, and WriteList
 * joins them and does the file work. OnClick ties the parts together by control name.
 */
#include "collection/debug_form.h"

#include <cmath>
#include <optional>

#include "base/files.h"
#include "base/numbers.h"
#include "campaign/cast.h"
#include "campaign/dialogue_files.h"
#include "campaign/duel_outcome.h"
#include "cards/card_text.h"
#include "collection/campaign_state.h"
#include "collection/save_game.h"
#include "core/card_names.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::collection {

namespace {

using kit::AddButton;

// The highest set number SetListLines walks to; a card with a set number outside 0 to 10 appears
// nowhere in that list.
constexpr int kLastSet = 10;

// The opponents the unlock questions free, for flags 2 to 11 in turn.
constexpr int16_t kHiddenOpponents[] = {25, 29, 30, 31, 32, 33, 34, 35, 36, 37};

// A name for which FormByName gives no form is passed over without a message.
void ShowWindow(Game& g, const char* name) {
  if (forms::Form* form = FormByName(g, name)) forms::Show(g, *form);
}

void Cant(Game& g, const std::string& text) { g.ui.MsgBox(text, forms::Exclamation, "Can't"); }

// A typed number: its leading number rounded to a whole number, kept within
// `low` to `high`; nothing when the text is empty or the number lies outside.
std::optional<int64_t> TypedNumber(const std::string& text, int64_t low, int64_t high) {
  if (base::Trim(text).empty()) return std::nullopt;
  const double value = base::LeadingNumber(text);
  // Half a unit more is allowed at both ends because such a number may still round into the range,
  // and the test also bounds the value before it becomes a whole number. The final range test
  // decides: for 1 to 1434, 0.6 becomes 1 and 1434.5 rounds to the even 1434, but 0.5 rounds to 0
  // and is refused.
  if (!std::isfinite(value) || value < static_cast<double>(low) - 0.5 || value > static_cast<double>(high) + 0.5)
    return std::nullopt;
  const int64_t whole = base::RoundHalfEven(value);
  if (whole < low || whole > high) return std::nullopt;
  return whole;
}

// A typed number of Duel Points, kept within 32 bits.
int32_t TypedPoints(const std::string& text) {
  double value = base::LeadingNumber(text);
  // A value that is not a number would fail both comparisons below and reach the rounding, so it
  // counts as 0.
  if (std::isnan(value)) value = 0;
  // Unlike TypedNumber, this refuses nothing and falls back to the nearest end: 3000000000 becomes
  // 2147483647. The ends are tested before rounding because a double far outside the range, or an
  // infinite one, has no whole number to convert to.
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return base::Saturate32(base::RoundHalfEven(value));
}

// The card number asked for by the card prompts, or nothing after a message.
std::optional<int16_t> AskCardNumber(Game& g) {
  // An empty answer counts as invalid too and brings the message. A number that is returned lies
  // within 1 to CardCount, so the callers index OwnedCount with it without another check.
  std::optional<int64_t> card = TypedNumber(g.ui.InputBox("Enter card number", "1", ""), 1, cards::CardCount);
  if (!card) {
    Cant(g, "That card number is invalid.");
    return std::nullopt;
  }
  return static_cast<int16_t>(*card);
}

void WriteList(Game& g, const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  std::filesystem::path file = ResolveForWriting(g, name);
  base::Written written;
  // The write is tried just when there is a path; the assignment inside the condition keeps its
  // result for the message. An empty path leaves written in its default state, and the same
  // message is shown with the reason that state gives.
  if (file.empty() || !(written = base::WriteFileReplacing(file, bytes))) SayNotWritten(g, name, written.Reason());
}

std::string ProgramFolderFile(Game& g, const std::string& name) { return g.programFolder.string() + "\\" + name; }

// An origin outside 1 to 3 gives an empty text, which SpoilerLines still adds as a line when the
// origin is above 0.
const char* OriginLine(int16_t origin) {
  switch (origin) {
    case 1: return "<Based on The Comic Card>";
    case 2: return "<Qel's PC Game Original Card>";
    case 3: return "<Based on the Animated Series Card>";
    default: return "";
  }
}

}  // namespace

std::string PrintedNumber(int64_t value) {
  return (value < 0 ? "-" + std::to_string(-value) : " " + std::to_string(value)) + " ";
}

// Builds a block of lines for each card: number and name, then the kind, then whichever of the
// statistics, materials, effect and origin lines apply. A blank line stands between blocks, so the
// last card has none after it.
std::vector<std::string> SpoilerLines(Game& g) {
  std::vector<std::string> lines;
  for (int16_t card = 1; card <= cards::CardCount; ++card) {
    const cards::CardRecord r = g.CardLibrary[card];
    lines.push_back(std::to_string(card) + " - " + base::ToUpper(r.Name));
    lines.push_back(core::CardKindName(g, card, r.SubKind));
    if (r.Kind == cards::KindMonster)
      lines.push_back(core::AttributeOrTypeName(1, r.MainType) + "/" + core::AttributeOrTypeName(2, r.SubType) + "/" +
                      std::to_string(r.Level) + "/" + std::to_string(r.Attack) + "/" + std::to_string(r.Defense));
    if (r.SubKind == 2 || r.SubKind == 12) {
      auto name = [&g](int16_t material) {
        // A material number outside the library prints as empty brackets instead of reading past
        // the table.
        return material >= 0 && material <= cards::CardCount ? g.CardLibrary[material].Name : std::string();
      };
      std::string line = "[" + name(r.Material1) + "]" + " + [" + name(r.Material2) + "]";
      // The first two materials are printed in any case and the third when it is above 0, as in
      // "[A] + [B] + [C]".
      if (r.Material3 > 0) line += " + [" + name(r.Material3) + "]";
      lines.push_back(line);
    }
    if (r.EffectCode > 0) lines.push_back(cards::BuildEffectText(g, card));
    if (r.Origin > 0) lines.push_back(OriginLine(r.Origin));
    if (card < cards::CardCount) lines.push_back("");
  }
  return lines;
}

// Lists a card when the text built for it equals EffectNotProgrammedText exactly. Its EffectCode
// is not looked at here, unlike in SpoilerLines, so the result depends wholly on what
// BuildEffectText returns.
std::vector<std::string> NoEffectLines(Game& g) {
  std::vector<std::string> lines;
  for (int16_t card = 1; card <= cards::CardCount; ++card)
    if (cards::BuildEffectText(g, card) == cards::EffectNotProgrammedText) lines.push_back(g.CardLibrary[card].Name);
  return lines;
}

// Walks the whole library once per set number, which groups the lines by set and keeps them in
// card order within a set. Set 0 comes first.
std::vector<std::string> SetListLines(const Game& g) {
  std::vector<std::string> lines;
  for (int set = 0; set <= kLastSet; ++set)
    for (int card = 1; card <= cards::CardCount; ++card)
      if (g.CardLibrary[card].SetNumber == set) lines.push_back(std::to_string(set) + "- " + g.CardLibrary[card].Name);
  return lines;
}

std::vector<std::string> CardCodeLines(const Game& g) {
  std::vector<std::string> lines;
  for (int card = 1; card <= cards::CardCount; ++card) {
    lines.push_back(g.CardLibrary[card].Name);
    lines.push_back(g.CardLibrary[card].Password);
  }
  return lines;
}

// A monster gets a second line such as " 4 / 1200 / 800 ", the blanks coming from PrintedNumber.
// Other kinds have a name line alone, so a reader of the list cannot count on pairs of lines.
std::vector<std::string> CardDataLines(const Game& g) {
  std::vector<std::string> lines;
  for (int card = 1; card <= cards::CardCount; ++card) {
    const cards::CardRecord& r = g.CardLibrary[card];
    lines.push_back(r.Name);
    if (r.Kind == cards::KindMonster)
      lines.push_back(PrintedNumber(r.Level) + "/" + PrintedNumber(r.Attack) + "/" + PrintedNumber(r.Defense));
  }
  return lines;
}

// Tests whether the library names a picture file for the card; it does not look on the disk for
// that file.
std::vector<std::string> NoPictureLines(const Game& g) {
  std::vector<std::string> lines;
  for (int card = 1; card <= cards::CardCount; ++card)
    if (g.CardLibrary[card].PictureFile.empty()) lines.push_back(g.CardLibrary[card].Name);
  return lines;
}

// Keeps the cards whose rarity equals the number given, in card order. OnClick calls it with 1, 2,
// 3 and 0 and writes a separate file for each.
std::vector<std::string> RarityLines(const Game& g, int16_t rarity) {
  std::vector<std::string> lines;
  for (int card = 1; card <= cards::CardCount; ++card)
    if (g.CardLibrary[card].Rarity == rarity) lines.push_back(g.CardLibrary[card].Name);
  return lines;
}

std::vector<std::string> SetTotalLines(const Game& g) {
  std::vector<std::string> lines;
  // The total counts the cards of the set whatever their rarity, so it can exceed normals plus
  // rares: three cards of rarity 1, one of rarity 2 and one of rarity 3 give 3, 1 and 5.
  auto totals = [&](int set) {
    int normals = 0, rares = 0, total = 0;
    for (int card = 1; card <= cards::CardCount; ++card) {
      const cards::CardRecord& r = g.CardLibrary[card];
      if (r.SetNumber != set) continue;
      ++total;
      if (r.Rarity == 1) ++normals;
      if (r.Rarity == 2) ++rares;
    }
    lines.push_back("Normals:  " + std::to_string(normals));
    lines.push_back("Rares:    " + std::to_string(rares));
    lines.push_back("Total Cards::::: " + std::to_string(total));
  };
  for (int set = 1; set <= 6; ++set) {
    lines.push_back("Set " + std::to_string(set));
    totals(set);
  }
  // Set number 0 means that a card belongs to no set, so it is totalled last under a heading of
  // its own.
  lines.push_back("Cards Without a Set");
  totals(0);
  return lines;
}

std::vector<std::string> CardListLines(const Game& g) {
  std::vector<std::string> lines;
  for (int card = 1; card <= cards::CardCount; ++card)
    lines.push_back(std::to_string(card) + " - " + g.CardLibrary[card].Name);
  return lines;
}

void DebugForm::Design() {
  kit::StyleDuelWindow(*this, "Debug Your Character", 9360, 6480);
  controlBox = false;
  minButton = false;

  forms::Control& name = Add(forms::ControlKind::TextBox, "NameBox");
  name.left = 120;
  name.top = 120;
  name.width = 4335;
  name.height = 315;
  KeepToSaveText(name);
  struct Boxed {
    const char* frame;
    const char* box;
    const char* caption;
    int top;
  };
  const Boxed boxed[] = {
      {"Frame1", "DuelLevelBox", "Duel Level:", 600},
      {"Frame2", "TotalDuelPointsBox", "Total Duel Points:", 1320},
      {"Frame3", "CurrentDuelPointsBox", "Current Duel Points:", 2040},
  };
  for (const Boxed& b : boxed) {
    forms::Control& frame = Add(forms::ControlKind::Frame, b.frame);
    frame.caption = b.caption;
    frame.left = 120;
    frame.top = b.top;
    frame.width = 4335;
    frame.height = 615;
    frame.foreColor = forms::colors::White;
    frame.backColor = forms::colors::Black;
    forms::Control& box = Add(forms::ControlKind::TextBox, b.box);
    // With the frame as container, the box's position is measured from the frame's corner. That is
    // why the three boxes can share 120 and 240 although their frames stand at different heights.
    box.container = b.frame;
    box.left = 120;
    box.top = 240;
    box.width = 4095;
    box.height = 285;
  }
  struct Button {
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
  };
  // OnClick tells the buttons apart by the names in this table, so a name changed here must change
  // there too; the captions play no part. The buttons share a height of 435, so rows 540 apart
  // leave a gap of 105.
  const Button buttons[] = {
      {"Command3D1", "Set Changes", 120, 2760, 4335},
      {"UnlockButton", "Unlock Hidden Characters", 120, 3300, 4335},
      {"SpecificCardButton", "Specific Card", 120, 3840, 2115},
      {"EveryCardButton", "One of Every Card", 120, 4380, 2115},
      {"reduceCardButton", "Reduce Card", 120, 4920, 2115},
      {"CreditsButton", "Show Credits", 120, 5460, 2115},
      {"cmdDIAConvert", "DIA Convert", 2340, 3840, 2115},
      {"cmdDIAEdit", "DIA Editor", 2340, 4380, 2115},
      {"cmdDeckMake", "Deck Maker", 2340, 4920, 2115},
      {"cmdDeckConvert", "Deck Convert", 2340, 5460, 2115},
      {"Command3D2", "Dump Card Codes", 4680, 120, 4455},
      {"Command3D3", "Test Card Codes", 4680, 660, 4455},
      {"Command3D4", "Dump Card Data", 4680, 1200, 4455},
      {"cmdCardSpoiler", "Card Spoiler", 4680, 1740, 4455},
      {"cmdNoEffects", "Cards With No Eff.", 4680, 2280, 4455},
      {"cmdSetList", "Set List", 4680, 2820, 4455},
      {"Command3D5", "Cards With No Pictures", 4680, 3360, 4455},
      {"Command3D6", "Card Rarities", 4680, 3900, 4455},
      {"Command3D7", "Card Set Totals", 4680, 4440, 4455},
      {"ListCardsButton", "Card Listing", 4680, 4980, 4455},
      {"cmdDeckEdit", "Deck Edit", 4680, 5460, 4455},
  };
  for (const Button& b : buttons) AddButton(*this, b.name, b.left, b.top, b.width, 435, b.caption);
}

// The boxes hold a copy taken at load. SetChanges writes the four of them back together, edited or
// not, so a value that changed elsewhere while the window stayed open is replaced by what its box
// shows.
void DebugForm::OnLoad() {
  const CampaignState& c = game().Campaign;
  C("NameBox").text = c.PlayerName;
  C("DuelLevelBox").text = std::to_string(c.DuelistLevel);
  C("TotalDuelPointsBox").text = std::to_string(c.TotalDuelPoints);
  C("CurrentDuelPointsBox").text = std::to_string(c.DuelPoints);
}

void DebugForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "Command3D1") {
    SetChanges();
  } else if (name == "UnlockButton") {
    UnlockHiddenCharacters();
  } else if (name == "Frame3") {
    // A click on the frame around the current points, which is no button, sets flags 14 and 15
    // without asking. Flag 15 goes with a marker in companion entry 5, so the two are set
    // together.
    CampaignState& c = g.Campaign;
    c.UnlockFlags[14] = 1;
    c.UnlockFlags[15] = 1;
    c.FlagCompanionValues[5] = Flag15Marker;
  } else if (name == "SpecificCardButton") {
    SpecificCard();
  } else if (name == "EveryCardButton") {
    OneOfEveryCard();
  } else if (name == "reduceCardButton") {
    ReduceCard();
  } else if (name == "Command3D2" || name == "Command3D4") {
    // One test picks both the file name and the list, which keeps the codes and the card data each
    // in their own file.
    const bool codes = name == "Command3D2";
    const std::string file = codes ? "TAVRIN.COD" : "TAVRIN.CAR";
    WriteList(g, file, codes ? CardCodeLines(g) : CardDataLines(g));
    g.ui.MsgBox("The codes for the cards have been dumped to " + ProgramFolderFile(g, file), forms::OkOnly,
                "File Dump");
  } else if (name == "Command3D3") {
    ShowWindow(g, "CodeForm");
  } else if (name == "cmdCardSpoiler") {
    WriteList(g, "SPOILER.TXT", SpoilerLines(g));
    g.ui.MsgBox("Finished writing spoiler to " + ProgramFolderFile(g, "SPOILER.TXT"), forms::OkOnly, "");
  } else if (name == "cmdNoEffects") {
    WriteList(g, "noeffect.dat", NoEffectLines(g));
  } else if (name == "cmdSetList") {
    WriteList(g, "SETLIST.DAT", SetListLines(g));
  } else if (name == "Command3D5") {
    WriteList(g, "NOPIC.LIS", NoPictureLines(g));
  } else if (name == "Command3D6") {
    WriteList(g, "NORMALS.LIS", RarityLines(g, 1));
    WriteList(g, "RARES.LIS", RarityLines(g, 2));
    WriteList(g, "THREES.LIS", RarityLines(g, 3));
    WriteList(g, "OTHERS.LIS", RarityLines(g, 0));
  } else if (name == "Command3D7") {
    WriteList(g, "SETS.LIS", SetTotalLines(g));
  } else if (name == "ListCardsButton") {
    WriteList(g, "CARDLIST.LIS", CardListLines(g));
  } else if (name == "cmdDIAConvert") {
    DiaConvert();
  } else if (name == "cmdDIAEdit") {
    ShowWindow(g, "frmDIAEdit");
  } else if (name == "cmdDeckMake") {
    ShowWindow(g, "frmDeckMake");
  } else if (name == "CreditsButton") {
    ShowWindow(g, "CreditsForm");
  }
}

void DebugForm::SetChanges() {
  Game& g = game();
  const int answer = g.ui.MsgBox(
      "Making any changes may have some unexpected effects on the game.  Are you sure you wish to continue?",
      forms::YesNoCancel | forms::Question, "Confirmation");
  // Cancel goes back to the window with the typed text still in the boxes, No closes it and drops
  // the text, and Yes goes on to write the career.
  if (answer == forms::AnswerCancel) return;
  if (answer == forms::AnswerNo) {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    return;
  }
  CampaignState& c = g.Campaign;
  c.PlayerName = C("NameBox").text;
  // The level is kept within 1 to 10, and comparing before rounding means the cast gets a small
  // number. Typing 12 gives 10, 2.5 rounds to the even 2, and 0.9 gives 1 through the last branch,
  // as does a value that is not a number since it fails both comparisons.
  const double level = base::LeadingNumber(C("DuelLevelBox").text);
  if (level > 10) c.DuelistLevel = 10;
  else if (level >= 1) c.DuelistLevel = static_cast<int16_t>(base::RoundHalfEven(level));
  else c.DuelistLevel = 1;  // below 1, or no number at all
  c.TotalDuelPoints = TypedPoints(C("TotalDuelPointsBox").text);
  c.DuelPoints = TypedPoints(C("CurrentDuelPointsBox").text);
  // Comes after the level and points are stored, so the check for a new level starts from the
  // values just entered.
  campaign::CheckLevelUp(g);
  // The boxes have been read by now. From here on the code works with g and local variables and
  // reads no control of this window, which is being unloaded; keep any new reading of a box above
  // this point.
  forms::Hide(g, *this);
  forms::Unload(g, *this);
  // The status screen and the map are rebuilt from the new values.
  forms::Form* status = FormByName(g, "StatusForm");
  // Both forms are looked up before either is closed. The status screen is closed first and shown
  // again last, so the map is rebuilt in between and the status screen opens after it. A form that
  // was not found is left out.
  forms::Form* map = FormByName(g, "GameMapForm");
  if (status != nullptr) {
    forms::Hide(g, *status);
    forms::Unload(g, *status);
  }
  if (map != nullptr) {
    forms::Hide(g, *map);
    forms::Unload(g, *map);
    forms::Show(g, *map);
  }
  if (status != nullptr) forms::Show(g, *status);
}

void DebugForm::UnlockHiddenCharacters() {
  Game& g = game();
  CampaignState& c = g.Campaign;
  for (int i = 0; i < 10; ++i) {
    // Flags and opponents are matched by position: i = 0 asks about opponent 25 for flag 2, and i
    // = 9 about opponent 37 for flag 11. The loop's 10, the offset of 2 and kHiddenOpponents must
    // therefore change together. Any answer but Yes moves on to the next question and leaves the
    // flag as it is, so this tool can set flags but not clear them.
    const int flag = 2 + i;
    const std::string prompt = "Unlock " + std::string(campaign::CharacterDisplayName(kHiddenOpponents[i])) + "?";
    if (g.ui.MsgBox(prompt, forms::YesNo | forms::Question, "Confirmation") != forms::AnswerYes) continue;
    c.UnlockFlags[flag] = 1;
    // Flag 11 has a companion marker in entry 1, set together with it just as the Frame3 click
    // does for flag 15.
    if (flag == 11) c.FlagCompanionValues[1] = Flag11Marker;
  }
}

void DebugForm::SpecificCard() {
  Game& g = game();
  std::optional<int16_t> card = AskCardNumber(g);
  if (!card) return;
  // Asked after the card number has been accepted, so an invalid card ends the tool with one
  // message. The count may be negative, which takes copies away.
  std::optional<int64_t> count = TypedNumber(g.ui.InputBox("Enter number to give", "1", ""), INT16_MIN, INT16_MAX);
  if (!count) {
    Cant(g, "That number of cards is invalid.");
    return;
  }
  // Added in 64 bits, since the sum can leave the range of int16_t before it is limited. The
  // result is kept within 0 to 99: 95 owned plus 10 gives 99, and 3 owned with -5 gives 0.
  int64_t owned = int64_t{g.Campaign.OwnedCount[*card]} + *count;
  if (owned >= 100) owned = 99;
  if (owned < 0) owned = 0;
  g.Campaign.OwnedCount[*card] = static_cast<int16_t>(owned);
}

// Takes away all copies of the card at once by setting its count to 0; it does not ask how many.
void DebugForm::ReduceCard() {
  Game& g = game();
  std::optional<int16_t> card = AskCardNumber(g);
  if (card) g.Campaign.OwnedCount[*card] = 0;
}

// Adds one copy of each card on every click. A card already at 99 stays there, the same upper
// limit SpecificCard keeps.
void DebugForm::OneOfEveryCard() {
  CampaignState& c = game().Campaign;
  for (int card = 1; card <= cards::CardCount; ++card)
    if (c.OwnedCount[card] < 99) ++c.OwnedCount[card];
}

// The answer goes to ConvertDialogueFile as typed, an empty one included.
void DebugForm::DiaConvert() {
  Game& g = game();
  campaign::ConvertDialogueFile(g, g.ui.InputBox("Which file to convert?", "", ""));
}

}  // namespace morvask::collection
