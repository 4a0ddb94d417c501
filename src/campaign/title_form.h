#pragma once
// The title screen, the program's first window. Its load runs the whole
// start-up (settings, folders, card table, picture indexes). New Game and
// Continue first pass the reading gate: they are refused until README.TXT,
// HISTORY.TXT and QELPCFAQ.TXT were each opened from here for this revision
// and ten timer ticks passed. A hidden menu and a hidden key switch debug
// mode on; in debug mode New Game starts the test duel at once.

#include <cstdint>

#include "campaign/reading_record.h"
#include "forms/form.h"

namespace morvask::campaign {

class TitleForm : public forms::Form {
 public:
  explicit TitleForm(Game& g) : Form(g, "TitleForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
  void OnKeyDown(forms::Control* control, int keyCode, int shift) override;
  void OnTimer(forms::Control& control) override;
  // Closing the title screen from its title bar ends the program as Quit
  // does: no other window is open then to go on with.
  bool OnQueryUnload(bool fromCode) override;
  // The documents opened from here close with the title screen.
  void OnUnload() override;

  // True when all three documents are marked read for this revision;
  // otherwise shows the notice for the first unread one, arms the reading
  // timer's interval and returns false.
  bool CheckReadingGate();
  static bool ReturningReader(const ReadingRecord& record);

  // The reading gate's state, kept while the window is loaded.
  int16_t DocumentBeingRead = 0;  // 0 none, 1 README, 2 HISTORY, 3 FAQ
  int16_t TicksLeft = 0;
  int32_t ArmedTickInterval = 0;  // 0 until the gate has refused once
  int32_t LongTickInterval = 0;
  int32_t ShortTickInterval = 0;

 private:
  void NewGame();
  void ContinueGame();
  void OpenDocument(int16_t document);
  void ReadingTick();
};

}  // namespace morvask::campaign
