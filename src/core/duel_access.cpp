/*
 * Holds the message boxes and number helpers that the duel's routines share.
 */
#include "core/duel_access.h"

#include "base/numbers.h"
#include "forms/ui.h"

namespace morvask::core {

void Say(Game& g, const std::string& text, const std::string& title) { g.ui.MsgBox(text, forms::OkOnly, title); }

bool AskYesNo(Game& g, const std::string& text, const std::string& title, bool defaultNo) {
  // With defaultNo the second button, No, is preselected, so simply confirming the box answers No.
  int style = forms::YesNo | (defaultNo ? forms::DefaultButton2 : 0);
  return g.ui.MsgBox(text, style, title) == forms::AnswerYes;
}

std::string Num(int64_t value) { return std::to_string(value); }

int16_t StoreClamped(int64_t value) { return base::Saturate16(value); }

}  // namespace morvask::core
