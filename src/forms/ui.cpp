#include "forms/ui.h"

namespace morvask::forms {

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

}  // namespace morvask::forms
