/*
 * Adds pairs of script words, one that finds a routine by name and runs it with number arguments,
 * and one that checks the answer the last run left.
 */
#include "script/routine_commands.h"

#include <memory>

#include "forms/windows.h"

namespace morvask::script {

// a[0] is the command word, so i is also the number of arguments the line must have at least.
int16_t NumberArgument(Runner& r, const Args& a, size_t i) {
  if (a.size() <= i) r.Fail(a[0] + " needs " + std::to_string(i) + " argument(s)");
  return static_cast<int16_t>(Runner::ParseInt(a[i]));
}

int16_t SlotArgument(Runner& r, const Args& a, size_t i) {
  const int16_t slot = NumberArgument(r, a, i);
  if (slot < 1 || slot > 5) r.Fail("a zone slot is 1 to 5, got " + a[i]);
  return slot;
}

void AddRoutineCommands(Runner& runner, const std::string& word, const std::string& resultWord,
                        const RoutineTable& table) {
  AddRoutineCommands(runner, word, resultWord, std::vector<const RoutineTable*>{&table});
}

// The command keeps the table pointers, not copies, so the tables must live as long as the runner
// can run the word.
void AddRoutineCommands(Runner& runner, const std::string& word, const std::string& resultWord,
                        std::vector<const RoutineTable*> tables) {
  // Both commands share this value, which outlives the call through the shared pointer. It starts
  // at 0 and is separate for each pair of words.
  auto lastResult = std::make_shared<int>(0);

  runner.AddCommand(word, [word, tables, lastResult](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail(word + " needs a routine");
    RoutineTable::const_iterator it;
    bool found = false;
    for (const RoutineTable* routines : tables) {
      // The first table holding the name wins.
      it = routines->find(a[1]);
      if (it != routines->end()) {
        found = true;
        break;
      }
    }
    if (!found) r.Fail("no routine named " + a[1] + " for " + word);
    if (a.size() - 2 != it->second.first)
      r.Fail(a[1] + " takes " + std::to_string(it->second.first) + " argument(s)");
    RoutineValues args;
    for (size_t i = 2; i < a.size(); ++i) args.push_back(static_cast<int16_t>(Runner::ParseInt(a[i])));
    Game& g = r.game();
    // Opened after the checks, so a malformed line fails without starting an event.
    forms::EventScope scope(g);
    *lastResult = it->second.second(g, args);
  });

  runner.AddCommand(resultWord, [resultWord, lastResult](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail(resultWord + " needs a value");
    const int expected = Runner::ParseInt(a[1]);
    if (*lastResult != expected)
      r.Fail("the routine answered " + std::to_string(*lastResult) + ", expected " + std::to_string(expected));
  });
}

}  // namespace morvask::script
