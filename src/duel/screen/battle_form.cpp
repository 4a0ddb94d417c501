/*
 * Builds the duel window, then turns the player's clicks and mouse presses into calls on the duel
 * routines. Design creates the controls under fixed names and ends by having TakeBoard collect
 * pointers to the painted ones. OnLoad and OnActivate prepare and start the duel; OnUnload closes
 * its side windows before the duel is cleared. OnClick and OnMouseDown choose their branch by
 * control name, so a renamed control must be renamed in the handlers and in TakeBoard too. The
 * zone menus work in two steps: the mouse press stores a slot in g.Targeting, and the later menu
 * click reads it back from there.
 */
#include "duel/screen/battle_form.h"

#include <string>
#include <typeinfo>

#include "base/paths.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/drawing.h"
#include "core/duel_end.h"
#include "core/duel_setup.h"
#include "core/turn_flow.h"
#include "core/piles.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/screen/board_refresh.h"
#include "duel/actions/change_mode.h"
#include "duel/actions/play_commands.h"
#include "duel/actions/targeting.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "window_kit/card_pictures.h"
#include "duel/screen/cemetery_form.h"
#include "duel/screen/duel_window_parts.h"
#include "duel/screen/zone_pictures.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using forms::ControlKind;

// Zone columns (the frames' left edges) and the rows' tops.
constexpr int kColumns[5] = {1680, 2880, 4080, 5280, 6480};
// Two rows of one side lie 1200 apart while a frame is 1215 high, so neighbouring frames overlap
// by 15 and share a border: the opponent's at 0 and 1200, the player's at 4920 and 6120.
constexpr int kOppMagicTrapRow = 0;
constexpr int kOppMonsterRow = 1200;
constexpr int kOppStatRow = 2640;
constexpr int kYourStatRow = 4440;
constexpr int kYourMonsterRow = 4920;
constexpr int kYourMagicTrapRow = 6120;
constexpr int kPileColumn = 7800;

// A zone image and the pile pictures sit in a black frame of 855 x 1215.
constexpr int kFrameWidth = 855;
constexpr int kFrameHeight = 1215;
// The picture leaves 120 free at the left, right and bottom of its frame and 240 at the top: 120 +
// 615 + 120 = 855 and 240 + 855 + 120 = 1215. Change these together with the frame size.
constexpr int kCardWidth = 615;
constexpr int kCardHeight = 855;
constexpr int kCardLeftInFrame = 120;
constexpr int kCardTopInFrame = 240;

forms::Font Bold(double size) {
  forms::Font f;
  f.bold = true;
  f.size = size;
  return f;
}

// Control arrays count from 0 and duel slots from 1, so control index 4 is slot 5. A control made
// with index -1 gives 0, which is no zone slot.
int16_t SlotOf(const forms::Control& c) { return static_cast<int16_t>(c.index + 1); }

}  // namespace

// Only area 6 looks at the opponent. An area outside 1 to 6 gives an empty name, which OnLoad
// takes as the order to stop the music.
std::string_view DuelMusicTrack(int16_t area, int16_t opponentCharacter) {
  switch (area) {
    case 1: return "21.MP3";
    case 2: return "03.MP3";
    case 3: return "10.MP3";
    case 4:
    case 5: return "19.MP3";
    case 6: return opponentCharacter == 28 ? "VOICE.MP3" : "12.MP3";
    default: return "";
  }
}

forms::Control* BattleControl(Game& g, std::string_view name, int index) {
  return DuelControl(g, std::string(name), index);
}

// The result points either into the form itself or into `scratch`, so the caller must keep
// `scratch` alive as long as it uses the board. A board taken into `scratch` has a null `shown`,
// which makes the painters write without comparing.
BattleForm::Board* LoadedBoard(Game& g, std::optional<BattleForm::Board>& scratch) {
  forms::Form* f = g.windows.Find("BattleForm");
  if (f == nullptr || !f->loaded) return nullptr;
  // The board asks on every refresh: the duel window's exact class is told
  // apart without a cast's walk of the class tree (a class made from it is
  // painted as a stand-in).
  if (typeid(*f) == typeid(BattleForm)) return &static_cast<BattleForm*>(f)->board();
  // emplace replaces whatever board an earlier call left in `scratch`, so no pointer from a former
  // look-up survives.
  BattleForm::TakeBoard(*f, scratch.emplace());
  return &*scratch;
}

// Lays out the whole window from nothing. The small lambdas set the common look and most return
// the control, so that a caller can override single properties such as font or alignment
// afterwards.
void BattleForm::Design() {
  caption = "Tavrin! Morvask";
  // 11850 x 8310 with the bottom row (Done, Duel Statistics, the debug
  // counts) inside the window: the frame and title bar take their share.
  width = 11850;
  height = 8640;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
  font = Bold(8.25);
  borderStyle = 1;
  centered = true;
  maxButton = false;
  controlBox = false;

  auto label = [&](const std::string& name, int index, int left, int top, int w, int h) -> forms::Control& {
    forms::Control& c = Add(ControlKind::Label, name, index);
    c.left = left;
    c.top = top;
    c.width = w;
    c.height = h;
    c.foreColor = forms::colors::White;
    c.backColor = forms::colors::Black;
    c.font = Bold(8.25);
    return c;
  };
  auto frame = [&](const std::string& name, int index, int left, int top, int w, int h,
                   const std::string& text) -> forms::Control& {
    forms::Control& c = Add(ControlKind::Frame, name, index);
    c.left = left;
    c.top = top;
    c.width = w;
    c.height = h;
    c.caption = text;
    c.foreColor = forms::colors::White;
    c.backColor = forms::colors::Black;
    c.font = Bold(8.25);
    return c;
  };
  auto button = [&](const std::string& name, int left, int top, int w, int h, const std::string& text) -> forms::Control& {
    forms::Control& c = Add(ControlKind::Button, name);
    c.left = left;
    c.top = top;
    c.width = w;
    c.height = h;
    c.caption = text;
    c.font = Bold(8.25);
    return c;
  };
  // A card picture in its frame: zone images are bordered images, piles
  // black picture boxes.
  auto card = [&](ControlKind kind, const std::string& name, int index, const std::string& frameName, int left,
                  int top) -> forms::Control& {
    // The frame and its picture get the same index, and containerIndex ties them together: picture
    // 3 of an array lies in frame 3. From here on the picture's left and top count from the
    // frame's corner, not the window's.
    frame(frameName, index, left, top, kFrameWidth, kFrameHeight, "");
    forms::Control& c = Add(kind, name, index);
    c.container = frameName;
    c.containerIndex = index;
    c.left = kCardLeftInFrame;
    c.top = kCardTopInFrame;
    c.width = kCardWidth;
    c.height = kCardHeight;
    c.backColor = forms::colors::Black;
    c.stretch = true;
    if (kind == ControlKind::Image) c.borderStyle = 1;
    return c;
  };

  // ---- Both sides' zones ----
  for (int i = 0; i < 5; ++i) {
    // Index i stands for slot i + 1 in all six arrays filled here, which is what SlotOf and
    // TakeBoard rely on.
    int x = kColumns[i];
    card(ControlKind::Image, "OppMTPic", i, "OppMTFrame", x, kOppMagicTrapRow);
    card(ControlKind::Image, "OppMonPic", i, "OppMonFrame", x, kOppMonsterRow);
    // The stat panel is 975 wide and the frame 855, so starting 60 further left centres it on the
    // column: (975 - 855) / 2 = 60.
    forms::Control& opp = label("OppMonStatPanel", i, x - 60, kOppStatRow, 975, 375);
    opp.caption = "Label" + std::to_string(i + 1);
    opp.font = Bold(9.75);
    opp.alignment = forms::AlignCenter;
    forms::Control& yours = label("YourMonStatPanel", i, x - 60, kYourStatRow, 975, 375);
    // Starting text until the first refresh: the opponent's panels read Label1 to Label5, the
    // player's Label6 to Label10.
    yours.caption = "Label" + std::to_string(i + 6);
    yours.font = Bold(9.75);
    yours.alignment = forms::AlignCenter;
    card(ControlKind::Image, "YourMonPic", i, "YourMonFrame", x, kYourMonsterRow);
    card(ControlKind::Image, "YourMTPic", i, "YourMTFrame", x, kYourMagicTrapRow);
  }
  // Index -1 marks a single control that belongs to no array; TakeBoard's look-up uses the same -1
  // as its default.
  card(ControlKind::Image, "FieldCardPic", -1, "FieldCardFrame", 360, 3000);

  // ---- The piles, with a white line beside each side's rows ----
  card(ControlKind::PictureBox, "picOppCemetery", -1, "OppCemeteryFrame", kPileColumn, 0);
  card(ControlKind::PictureBox, "picOppDeck", -1, "OppDeckFrame", kPileColumn, 1200);
  card(ControlKind::PictureBox, "picYourDeck", -1, "YourDeckFrame", kPileColumn, kYourMonsterRow);
  card(ControlKind::PictureBox, "picYourCemetery", -1, "YourCemeteryFrame", kPileColumn, kYourMagicTrapRow);
  for (int i = 0; i < 2; ++i) {
    forms::Control& line = Add(ControlKind::Line, "PileLine", i);
    int top = i == 0 ? 0 : kYourMonsterRow;
    line.left = 7560;
    line.top = top;
    line.width = 7560;  // x2
    // A line keeps its second end point in width and height, so these are coordinates and not
    // sizes. The first line runs from 0 to 2430 and the second from 4920 to 7350, both at x 7560.
    line.height = top + 2 * kFrameHeight;  // y2
    line.foreColor = forms::colors::White;
  }

  // ---- The two text lines ----
  auto textLine = [&](const std::string& name, int top, const std::string& initial) {
    // Both boxes are locked, so their text changes through code alone: Text1 receives the names of
    // the player's hand, and DialogueBox the opponent's card numbers in debug mode.
    forms::Control& c = Add(ControlKind::TextBox, name);
    c.left = 1680;
    c.top = top;
    c.width = 6975;
    c.height = 495;
    c.text = initial;
    c.multiLine = true;
    c.locked = true;
    c.scrollBars = forms::ScrollVertical;
    c.backColor = forms::colors::Window;
    c.foreColor = forms::colors::WindowText;
    c.font = Bold(8.25);
  };
  textLine("Text1", 3120, "Text1");
  textLine("DialogueBox", 3720, "");

  // ---- Left column: life points, field card, debug buttons ----
  auto lifePanel = [&](const std::string& frameName, const std::string& text, int top, const std::string& name,
                       const std::string& initial) {
    // The card viewer opened over the duel leaves the life points in sight.
    frame(frameName, -1, 120, top, 1335, 855, text).keepInSight = true;
    // The label is first placed as if on the window; naming the container below makes 120, 300 a
    // position inside the life point frame. Its black on white replaces the colours the label
    // lambda set.
    forms::Control& c = label(name, -1, 120, 300, 1095, 375);
    c.container = frameName;
    c.caption = initial;
    c.foreColor = forms::colors::Black;
    c.backColor = forms::colors::White;
    c.font = Bold(12);
    c.alignment = forms::AlignCenter;
  };
  lifePanel("OppLPFrame", "Opponent LP:", 1320, "OppLPPanel", "Opp LP");
  lifePanel("YourLPFrame", "Your LP:", 4920, "YourLPPanel", "Your LP");
  // These three buttons are laid out in every mode; OnLoad hides them outside debug mode.
  button("ListDeckButton", 240, 6000, 1215, 495, "List Deck");
  button("QuitGameButton", 240, 6720, 1215, 495, "Quit Game");
  button("cmdQuickWin", 240, 7440, 1215, 375, "Quick Win");

  // ---- Right column: the hand browser, the phase and Done ----
  forms::Control& name = label("CardNamePanel", -1, 8880, 120, 2655, 855);
  name.caption = "Monster Name";
  name.font = Bold(12);
  name.alignment = forms::AlignCenter;
  frame("HandPictureFrame", -1, 8880, 960, 2655, 3855, "");
  forms::Control& picture = Add(ControlKind::PictureBox, "PictureBox");
  picture.container = "HandPictureFrame";
  picture.left = 120;
  picture.top = 240;
  picture.width = 2415;
  picture.height = 3495;
  picture.backColor = forms::colors::Black;
  picture.stretch = true;
  button("LeftCardButton", 9120, 4920, 1095, 495, "<<");
  button("RightCardButton", 10320, 4920, 1095, 495, ">>");
  // Both captions are starting texts. UpdatePlayButtons rewrites them to fit the kind of the
  // selected hand card.
  button("PlayButton", 9120, 5520, 2295, 495, "Play Card");
  button("PlayButton2", 9120, 6120, 2295, 495, "Place Card");
  frame("PhaseFrame", -1, 9120, 6840, 2295, 735, "Current Phase:");
  forms::Control& phase = label("CurrentPhasePanel", -1, 120, 240, 2055, 375);
  phase.container = "PhaseFrame";
  phase.caption = "Phase Name";
  phase.font = Bold(12);
  phase.alignment = forms::AlignCenter;
  button("DoneButton", 9120, 7680, 2295, 375, "Done");

  // ---- Bottom row ----
  forms::Control& debugCount = label("lblDebugCount", -1, 1680, 7680, 1455, 495);
  debugCount.alignment = forms::AlignCenter;
  button("Command3", 3240, 7680, 1695, 375, "Duel Statistics");

  // The player is kept out of sight; OnLoad reaches it by its name to start or stop the area's
  // track.
  forms::Control& player = Add(ControlKind::MediaPlayer, "MediaPlayer1");
  player.visible = false;

  // ---- The zones' popup menus ----
  auto menu = [&](const std::string& menuName, const std::string& parent, const std::string& text) {
    // An entry without a parent is the root of a popup. It is hidden so that it shows up only when
    // ZoneMenu opens it at a zone; its entries refer to it by name.
    forms::Control& c = Add(ControlKind::Menu, menuName);
    c.parentMenu = parent;
    c.caption = text;
    if (parent.empty()) c.visible = false;
  };
  menu("mnuPlayerMon", "", "PlayerMon");
  menu("mnuPlayerChangeMode", "mnuPlayerMon", "Change Mode");
  menu("mnuPlayerDisplay", "mnuPlayerMon", "Display");
  menu("mnuOppMon", "", "OppMon");
  menu("mnuOppDisplay", "mnuOppMon", "Display");
  menu("mnuPlayerMT", "", "PlayerMT");
  menu("mnuPlayerMTDisplay", "mnuPlayerMT", "Display");
  menu("mnuOppMT", "", "OppMT");
  menu("mnuOppMTDisplay", "mnuOppMT", "Display");
  // Has to come after the last control is added, because the board is filled by name and a control
  // added later would stay null in it.
  TakeBoard(*this, board_);
  // The new controls show none of what was painted before, so the record must be emptied too. With
  // old values kept, the painters would find nothing changed and leave the starting texts
  // standing.
  shown_ = Shown{};
  // Set after TakeBoard, which resets the whole board and with it this pointer. Without it the
  // window would be painted in full at each refresh.
  board_.shown = &shown_;
}

void BattleForm::TakeBoard(forms::Form& form, Board& board) {
  board = Board{};
  auto find = [&](std::string_view name, int index = -1) { return form.Find(name, index); };
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    const bool own = side == core::PlayerSide;
    for (int slot = 1; slot <= core::ZoneSlots; ++slot) {
      // Board slots count from 1 and the control arrays from 0: slot 5 takes the control with
      // index 4.
      board.monsterPicture[side][slot] = find(own ? "YourMonPic" : "OppMonPic", slot - 1);
      board.monsterStats[side][slot] = find(own ? "YourMonStatPanel" : "OppMonStatPanel", slot - 1);
      board.magicTrapPicture[side][slot] = find(own ? "YourMTPic" : "OppMTPic", slot - 1);
    }
    board.deck[side] = find(own ? "picYourDeck" : "picOppDeck");
    board.cemetery[side] = find(own ? "picYourCemetery" : "picOppCemetery");
    board.lifePoints[side] = find(own ? "YourLPPanel" : "OppLPPanel");
  }
  board.fieldCard = find("FieldCardPic");
  board.handText = find("Text1");
  board.dialogueBox = find("DialogueBox");
  board.playButton = find("PlayButton");
  board.placeButton = find("PlayButton2");
  board.debugCount = find("lblDebugCount");
}

void BattleForm::OnLoad() {
  Game& g = game();
  bool debug = g.Session.DebugMode > 0;
  // The four names are looked up among the controls Design has just made. YourLPPanel also has a
  // debug use but must stay visible, so OnClick checks the mode for it instead.
  for (const char* name : {"ListDeckButton", "QuitGameButton", "cmdQuickWin", "lblDebugCount"}) C(name).visible = debug;

  // While the duel has no result, the flag is cleared so that the next activation can start it.
  // With a result already set, the flag keeps its value.
  if (g.Duel.DuelResult == 0) g.Duel.DuelStarted = 0;

  if (g.Session.MusicOn == 1) {
    std::string_view track = DuelMusicTrack(g.Session.CurrentArea, g.Session.OpponentCharacter);
    // An area without a track plays nothing.
    if (track.empty()) forms::StopMusic(g, *this, "MediaPlayer1");
    else forms::PlayMusic(g, *this, "MediaPlayer1", base::JoinGamePath(g.Session.MusDatFolder, track));
  }
}

void BattleForm::OnActivate() {
  // The first activation of a duel starts it (when the opponent begins, its
  // whole first turn runs inside); later activations find it started.
  core::RunDuelStart(game());
}

void BattleForm::OnUnload() {
  Game& g = game();
  // The duel's own windows left open beside it (a cemetery viewer, the duel
  // statistics, the deck list, the card viewer) close with it, while the
  // duel they show is still there; a blocking one closes by its own choice.
  for (const char* name : {"ShowDiscardForm", "DuelStatsForm", "DeckListForm", "DisplayForm"})
    if (forms::Form* open = g.windows.Find(name); open != nullptr && open->loaded && !open->modal)
      forms::Unload(g, *open);
  core::ClearClosedDuel(g);
}

void BattleForm::OnClick(forms::Control& c) {
  Game& g = game();
  // A reference into the control, not a copy. Some branches unload this window, so the name is
  // read only while choosing the branch and not after a call that may close it.
  const std::string& n = c.name;
  if (n == "PlayButton") {
    PlayCardCommand(g);
  } else if (n == "PlayButton2") {
    PlaceCardCommand(g);
  } else if (n == "DoneButton") {
    core::AdvancePhase(g);
  } else if (n == "LeftCardButton") {
    BrowseHand(-1);
  } else if (n == "RightCardButton") {
    BrowseHand(+1);
  } else if (n == "mnuPlayerChangeMode") {
    // The slot the menu was opened on (a copy: the card viewer clears
    // DisplaySlot when it closes, which the change may cause).
    int16_t slot = g.Targeting.DisplaySlot;
    ChangeMonsterMode(g, slot);
  } else if (n == "mnuPlayerDisplay" || n == "mnuOppDisplay" || n == "mnuPlayerMTDisplay" || n == "mnuOppMTDisplay") {
    const bool own = n == "mnuPlayerDisplay" || n == "mnuPlayerMTDisplay";
    const bool monster = n == "mnuPlayerDisplay" || n == "mnuOppDisplay";
    int16_t side = own ? core::PlayerSide : core::OpponentSide;
    // Magic/trap slots were stored with 5 added, to tell them from monster slots: a stored 8 is
    // magic/trap slot 3. A monster slot is stored as it is.
    int slot = monster ? g.Targeting.DisplaySlot : g.Targeting.DisplaySlot - 5;
    // DisplaySlot can have been reset since the menu opened, or hold the -1 of the field card.
    // Such values must not index the slot arrays below.
    if (slot < 1 || slot > core::ZoneSlots) return;
    int16_t cardNumber = monster ? g.Duel.MonsterSlots[side][slot].CardNumber : g.Duel.MagicTrapSlots[side][slot].CardNumber;
    int16_t faceDown = monster ? g.Duel.MonsterSlots[side][slot].FaceDown : g.Duel.MagicTrapSlots[side][slot].FaceDown;
    // The player sees the own face-down cards; the opponent's stay hidden.
    core::ShowCard(g, !own && faceDown != 0 ? -1 : cardNumber);
  } else if (n == "Command3") {
    // The window stands beside the duel and may still be open when the duel window goes; OnUnload
    // then closes it, unless it is modal.
    if (forms::Form* stats = FormByName(g, "DuelStatsForm")) forms::Show(g, *stats, false);
  } else if (n == "ListDeckButton") {
    if (forms::Form* list = FormByName(g, "DeckListForm")) forms::Show(g, *list, false);
  } else if (n == "QuitGameButton") {
    forms::EndProgram(g);
  } else if (n == "cmdQuickWin") {
    // Sets just the total and leaves the ending to the same check the duel uses, rather than
    // writing a result here.
    g.Duel.LifePoints[core::OpponentSide] = 0;
    core::CheckDuelEnd(g);
  } else if (n == "YourLPPanel") {
    // This panel is part of the normal board and can be clicked in any mode, so the debug check
    // has to be made here.
    if (g.Session.DebugMode <= 0) return;
    // Here the result is written directly, without CheckDuelEnd, and before the unload, because
    // unloading runs OnUnload and clears the closed duel.
    g.Duel.DuelResult = 1;
    g.ui.MsgBox("ZOLMAR HAS BEEN SUMMONED!  YOU WIN!", forms::OkOnly, "End");
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    // Uses the local g and nothing of this form, which has just been unloaded.
    if (forms::Form* win = FormByName(g, "ZolmarWinForm")) forms::Show(g, *win, false);
  }
}

void BattleForm::OnMouseDown(forms::Control& c, int button, int shift) {
  (void)shift;
  Game& g = game();
  core::DuelState& d = g.Duel;
  const std::string& n = c.name;
  // Worked out for whichever control was pressed, but meaningful only in the branches for control
  // arrays. The piles, the field card and the hand picture don't use it.
  int16_t slot = SlotOf(c);
  if (n == "YourMonPic") {
    // An empty slot on the player's side ignores both buttons. On the opponent's side a left press
    // goes through even on an empty slot, and only the menu needs a card there.
    if (d.MonsterSlots[core::PlayerSide][slot].CardNumber == 0) return;
    if (button == forms::LeftButton) {
      ClickOwnMonster(g, slot);
      // The click may have changed what the monster zones show, so they are painted again at once.
      DrawMonsterZones(g);
    } else if (button == forms::RightButton) {
      ZoneMenu("mnuPlayerMon", 1, slot);
    }
  } else if (n == "OppMonPic") {
    if (button == forms::LeftButton) {
      ClickOpponentMonster(g, slot);
    } else if (button == forms::RightButton && d.MonsterSlots[core::OpponentSide][slot].CardNumber != 0) {
      ZoneMenu("mnuOppMon", 2, slot);
    }
  } else if (n == "YourMTPic" || n == "OppMTPic") {
    const bool own = n == "YourMTPic";
    if (button == forms::LeftButton) {
      if (own) ClickOwnMagicTrap(g, slot);
      else ClickOpponentMagicTrap(g, slot);
    } else if (button == forms::RightButton) {
      int16_t side = own ? core::PlayerSide : core::OpponentSide;
      int16_t cardNumber = d.MagicTrapSlots[side][slot].CardNumber;
      // Besides keeping the menu away from an empty slot, this makes sure the kind test below
      // looks at a real card.
      if (cardNumber == 0) return;
      // A monster card lying in a magic/trap slot shows its printed values.
      int16_t displaySide = core::CardOf(g, cardNumber).Kind == cards::KindMonster ? 0 : side;
      // Adding 5 turns magic/trap slots 1 to 5 into 6 to 10, so one DisplaySlot field serves both
      // rows. OnClick takes the 5 off again.
      ZoneMenu(own ? "mnuPlayerMT" : "mnuOppMT", displaySide, static_cast<int16_t>(slot + 5));
    }
  } else if (n == "FieldCardPic") {
    FieldCardDown(button);
  } else if (n == "YourMonStatPanel") {
    // Pressing a stat panel only notes the slot; DisplaySide stays as it was and no menu opens.
    g.Targeting.DisplaySlot = slot;
  } else if (n == "picYourCemetery") {
    CemeteryDown(core::PlayerSide, button);
  } else if (n == "picOppCemetery") {
    CemeteryDown(core::OpponentSide, button);
  } else if (n == "PictureBox") {
    HandPictureDown(button);
  }
}

// Slot and side are stored before the menu opens, because the chosen entry comes back through
// OnClick as a menu control that doesn't know which zone it was opened on.
void BattleForm::ZoneMenu(const char* menu, int16_t side, int16_t displaySlot) {
  Game& g = game();
  g.Targeting.DisplaySlot = displaySlot;
  g.Targeting.DisplaySide = side;
  forms::PopupMenu(g, *this, menu);
}

void BattleForm::BrowseHand(int step) {
  Game& g = game();
  auto& t = g.Targeting;
  int16_t count = g.Duel.HandCount[core::PlayerSide];
  // Browsing abandons a waiting effect: the selected card changes.
  DropWait(g);
  // The selection wraps at both ends. With five cards, going left from 1 gives 5 and going right
  // from 5 gives 1. Going left with nothing selected (0) also lands on the last card.
  if (step < 0) t.SelectedHandIndex = t.SelectedHandIndex < 2 ? count : static_cast<int16_t>(t.SelectedHandIndex - 1);
  else t.SelectedHandIndex = t.SelectedHandIndex < count ? static_cast<int16_t>(t.SelectedHandIndex + 1) : 1;
  int16_t index = t.SelectedHandIndex;
  // An index outside the hand array previews card 0 instead of reading past the array.
  core::ShowCardPreview(g, index >= 1 && index <= core::HandCapacity ? g.Duel.Hand[core::PlayerSide][index] : 0);
  // Comes last, since the buttons are set from the SelectedHandIndex just changed.
  UpdatePlayButtons(g);
}

void BattleForm::HandPictureDown(int button) {
  Game& g = game();
  core::DuelState& d = g.Duel;
  auto& t = g.Targeting;
  if (d.HandCount[core::PlayerSide] <= 0) return;
  int16_t index = t.SelectedHandIndex;
  int16_t card = index >= 1 && index <= core::HandCapacity ? d.Hand[core::PlayerSide][index] : 0;
  if (button == forms::RightButton) {
    core::ShowCard(g, card);
    return;
  }
  if (button != forms::LeftButton) return;
  // A hand card lies in no zone, so the slot and side left by an earlier zone click are cleared
  // before the effect or the viewer runs.
  t.DisplaySide = 0;
  t.DisplaySlot = 0;
  // The card's effect gets the first chance at a left press; the card is shown only when that call
  // reports false.
  if (!UseHandCardEffect(g, card)) core::ShowCard(g, card);
}

void BattleForm::FieldCardDown(int button) {
  Game& g = game();
  core::DuelState& d = g.Duel;
  auto& t = g.Targeting;
  if (d.FieldCardSlot.CardNumber <= 0) return;
  if (button == forms::RightButton) {
    // -1 is no zone slot, so the range test in OnClick turns it away if a zone's Display entry
    // were to read it.
    t.DisplaySlot = -1;
    core::ShowCard(g, d.FieldCardSlot.CardNumber);
    return;
  }
  if (button != forms::LeftButton) return;
  int16_t slot = core::FieldSlot;
  // A left press offers the field card as the choice for a waiting effect and does not open the
  // card viewer.
  CompletePendingEffect(g, SlotChoice::FieldCard, slot);
}

// Cards are stored from index 1 upwards, so the top of the pile is at index `count`. A left press
// opens the whole pile, a right press shows just that top card, and an empty pile ignores both.
void BattleForm::CemeteryDown(int16_t side, int button) {
  Game& g = game();
  core::DuelState& d = g.Duel;
  int16_t count = d.CemeteryCount[side];
  if (count <= 0) return;
  if (button == forms::LeftButton) {
    // Looking at a cemetery abandons a waiting effect.
    DropWait(g);
    // The side must be stored before the call, which is given only the game and no side.
    g.Targeting.CemeteryViewSide = side;
    ShowCemeteryViewer(g);
  } else if (button == forms::RightButton) {
    core::ShowCard(g, count <= core::CemeteryCapacity ? d.Cemetery[side][count] : 0);
  }
}

}  // namespace morvask::duel
