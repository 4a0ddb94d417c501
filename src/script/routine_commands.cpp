#include "script/routine_commands.h"

#include <memory>

#include "forms/windows.h"

namespace morvask::script {

void AddRoutineCommands(Runner& runner, const std::string& word, const std::string& resultWord,
                        const RoutineTable& table) {
  auto lastResult = std::make_shared<int>(0);
  const RoutineTable* routines = &table;

  runner.AddCommand(word, [word, routines, lastResult](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail(word + " needs a routine");
    auto it = routines->find(a[1]);
    if (it == routines->end()) r.Fail("no routine named " + a[1] + " for " + word);
    if (a.size() - 2 != it->second.first)
      r.Fail(a[1] + " takes " + std::to_string(it->second.first) + " argument(s)");
    RoutineValues args;
    for (size_t i = 2; i < a.size(); ++i) args.push_back(static_cast<int16_t>(Runner::ParseInt(a[i])));
    Game& g = r.game();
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
