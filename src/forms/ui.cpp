/*
 * Splits a message box style number into the answers of its buttons, the answer it starts on and
 * the one Escape gives, and puts names to them. Everything is computed from the arguments, with no
 * state kept.
 */
#include "forms/ui.h"

namespace morvask::forms {

// The low three bits hold the buttons: 291 (YesNoCancel + Question + DefaultButton2) gives 3.
int ButtonsOf(int style) { return style & 7; }

const char* AnswerName(int answer) {
  switch (answer) {
    case AnswerOk: return "OK";
    case AnswerCancel: return "Cancel";
    case AnswerAbort: return "Abort";
    case AnswerRetry: return "Retry";
    case AnswerIgnore: return "Ignore";
    case AnswerYes: return "Yes";
    case AnswerNo: return "No";
  }
  return "?";
}

const char* ButtonsName(int buttons) {
  switch (buttons) {
    case OkOnly: return "OK";
    case OkCancel: return "OK/Cancel";
    case AbortRetryIgnore: return "Abort/Retry/Ignore";
    case YesNoCancel: return "Yes/No/Cancel";
    case YesNo: return "Yes/No";
    case RetryCancel: return "Retry/Cancel";
  }
  return "?";
}

std::vector<int> ButtonAnswers(int style) {
  switch (ButtonsOf(style)) {
    case OkCancel: return {AnswerOk, AnswerCancel};
    case AbortRetryIgnore: return {AnswerAbort, AnswerRetry, AnswerIgnore};
    case YesNoCancel: return {AnswerYes, AnswerNo, AnswerCancel};
    case YesNo: return {AnswerYes, AnswerNo};
    case RetryCancel: return {AnswerRetry, AnswerCancel};
    // Covers OkOnly and also 6 and 7, which the mask lets through but no style names.
    default: return {AnswerOk};
  }
}

int DefaultAnswer(int style) {
  const std::vector<int> answers = ButtonAnswers(style);
  // The third button wins when both default flags are set. Style 260 (YesNo + DefaultButton2)
  // gives index 1, so No.
  const size_t chosen = (style & DefaultButton3) ? 2 : (style & DefaultButton2) ? 1 : 0;
  // A default past the last button falls back to the first, as the old boxes did.
  return chosen < answers.size() ? answers[chosen] : answers.front();
}

int CancelAnswer(int style) {
  switch (ButtonsOf(style)) {
    case OkCancel:
    case YesNoCancel:
    case RetryCancel: return AnswerCancel;
    case YesNo:
    case AbortRetryIgnore: return 0;
    default: return AnswerOk;
  }
}

std::string ShownTitle(const std::string& title) { return title.empty() ? std::string(ApplicationTitle) : title; }

}  // namespace morvask::forms
