/*
 * Adds four commands to a script runner, two that write files and two that compare stored values
 * with expected ones. Their handlers work on the game of the runner that calls them, and report
 * wrong input or a mismatch through its Fail.
 */
#include "campaign/title_commands.h"

#include <vector>

#include "campaign/reading_record.h"
#include "campaign/settings.h"
#include "cards/card_record.h"
#include "script/runner.h"

namespace morvask::campaign {

void RegisterTitleCommands(script::Runner& runner) {
  // The count includes the command's own name in a[0], so 4 asks for three arguments and the
  // message says 3. The handlers copy this helper, since a reference to it would dangle once the
  // function returns.
  auto need = [](script::Runner& r, const script::Args& a, size_t n) {
    if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
  };
  runner.AddCommand("readcheck", [need](script::Runner& r, const script::Args& a) {
    need(r, a, 4);
    WriteReadingRecord(r.game(), {script::Runner::ParseInt(a[1]), script::Runner::ParseInt(a[2]),
                                  script::Runner::ParseInt(a[3])});
  });
  runner.AddCommand("expect-readcheck", [need](script::Runner& r, const script::Args& a) {
    need(r, a, 4);
    ReadingRecord want{script::Runner::ParseInt(a[1]), script::Runner::ParseInt(a[2]), script::Runner::ParseInt(a[3])};
    ReadingRecord found = ReadReadingRecord(r.game());
    if (found != want)
      r.Fail("readchek.dat holds " + std::to_string(found[0]) + " " + std::to_string(found[1]) + " " +
             std::to_string(found[2]) + ", expected " + a[1] + " " + a[2] + " " + a[3]);
  });
  runner.AddCommand("expect-session", [need](script::Runner& r, const script::Args& a) {
    need(r, a, 3);
    const SessionState& s = r.game().Session;
    // An unknown name reports the failure inside the expression, and the 0 after the comma only
    // gives that branch a value.
    int16_t found = a[1] == "DebugMode"             ? s.DebugMode
                    : a[1] == "MusicOn"             ? s.MusicOn
                    : a[1] == "LoadOpenedFromTitle" ? s.LoadOpenedFromTitle
                                                    : (r.Fail("no start-up value named " + a[1]), 0);
    if (found != script::Runner::ParseInt(a[2]))
      r.Fail(a[1] + " is " + std::to_string(found) + ", expected " + a[2]);
  });
  runner.AddCommand("picture-index", [need](script::Runner& r, const script::Args& a) {
    need(r, a, 4);
    bool cards = a[1] == "cards";
    if (!cards && a[1] != "characters") r.Fail("picture-index names cards or characters, not " + a[1]);
    // The same choice sets the number of entries and the file name, so the two must be kept in
    // step.
    int count = cards ? cards::CardCount : CharacterPictureCount;
    WriteIndexFile(r.game(), cards ? CardIndexFileName : CharacterIndexFileName, script::Runner::ParseInt(a[2]),
                   std::vector<int32_t>(count, script::Runner::ParseInt(a[3])));
  });
}

}  // namespace morvask::campaign
