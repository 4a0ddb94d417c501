#pragma once
// The dialogue editor: loads a dialogue file of the character data folder
// as plain text or in its fixed-record form into the shared dialogue
// buffer, shows it 80 characters a line, and saves the edited text as text
// or converted to the fixed-record form.

#include "campaign/dialogue_files.h"
#include "forms/form.h"

namespace morvask::campaign {

class frmDIAEdit : public forms::Form {
 public:
  explicit frmDIAEdit(Game& g) : Form(g, "frmDIAEdit"), DialogueText(BlankDialogueBuffer()) {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // The dialogue buffer shared with the debug screen's converter; it keeps
  // its texts while the window is closed.
  DialogueBuffer DialogueText;

 private:
  void LoadFile();
  void SaveFile();
  void ShowBuffer();
};

}  // namespace morvask::campaign
