#pragma once
// Real processes for tests of what two copies of the game do to one folder:
// a scratch folder, and a forked child that runs a body and tells the parent
// lines through a pipe while the parent listens, stops or kills it.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvask::testing {

// A fresh folder, in memory where the system offers it (these tests save
// often, and a save syncs what it writes). Empty when none can be made.
std::filesystem::path ScratchFolder(const std::string& prefix);

// Writes one line to the parent.
void Say(int report, const std::string& line);

class ChildProcess {
 public:
  ChildProcess() = default;
  // A child still running is killed.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Runs `body` in a forked child. The body says lines with Say(report, ...)
  // and may poll `stop` (non-blocking): a byte there asks it to end. The
  // child ends with status 0 when the body returns.
  void Start(const std::function<void(int report, int stop)>& body);

  // Reads what the child said, waiting at most `ms` for the first line.
  // False once the child has closed its end.
  bool Listen(int ms);
  // Listens until the child said a line starting with `start`, at most `ms`.
  bool WaitFor(const std::string& start, int ms);
  // The lines said so far.
  const std::vector<std::string>& Lines() const { return lines_; }
  // Forgets the lines said so far.
  void ClearLines() { lines_.clear(); }
  // The last line said that starts with `start`, or "".
  std::string Last(const std::string& start) const;

  // Writes bytes to the child's `stop` end (a command, or a stop).
  void Send(const std::string& bytes);

  // Asks the child to end (or kills it), reads its last words and returns
  // its wait status.
  int End(bool kill);
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int report_ = -1;
  int stop_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
};

// Makes the calling (child) process another account than the test's own, so
// that the rights of files and folders bind it: nobody's ids. Only root can;
// false elsewhere.
bool BecomeAnotherAccount();

}  // namespace morvask::testing
