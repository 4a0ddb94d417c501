/*
 * Joins a forked child to its parent by two pipes: newline-ended lines come up one, command bytes
 * go down the other. Start sets both up. Listen is the one reader and cuts the bytes into whole
 * lines; WaitFor and End call it, and Last searches just what has been read so far. End reads the
 * line pipe to its end before it reaps the child, then resets the fields so that the object counts
 * as ended.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace morvask::testing {

std::filesystem::path ScratchFolder(const std::string& prefix) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string and holds the
  // real folder name afterwards.
  return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

void Say(int report, const std::string& line) {
  std::string text = line + "\n";
  (void)!::write(report, text.data(), text.size());
}

void ChildProcess::Start(const std::function<void(int report, int stop)>& body) {
  int lines[2], stops[2];
  if (::pipe(lines) != 0) return;
  if (::pipe2(stops, O_NONBLOCK) != 0) {
    ::close(lines[0]);
    ::close(lines[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(lines[0]);
    ::close(stops[1]);
    // The child leaves by _exit after this, so the exit handlers and unflushed output it copied
    // from the test runner don't run a second time.
    body(lines[1], stops[0]);
    ::_exit(0);
  }
  ::close(lines[1]);
  ::close(stops[0]);
  report_ = lines[0];
  stop_ = stops[1];
}

bool ChildProcess::Listen(int ms) {
  if (report_ < 0) return false;
  pollfd p{report_, POLLIN, 0};
  while (::poll(&p, 1, ms) > 0) {
    char buffer[4096];
    ssize_t n = ::read(report_, buffer, sizeof buffer);
    // Zero bytes means every write end is closed. A last piece without a newline stays in pending_
    // and never becomes a line.
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
    size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      lines_.push_back(pending_.substr(0, end));
      pending_.erase(0, end + 1);
    }
    // Just the first poll waits; later rounds take what is already there.
    ms = 0;
  }
  return true;
}

bool ChildProcess::WaitFor(const std::string& start, int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (true) {
    for (const std::string& line : lines_)
      if (line.rfind(start, 0) == 0) return true;
    if (std::chrono::steady_clock::now() >= until || !Listen(10)) break;
  }
  // The Listen that reported the end may have read lines first, so they get one more look.
  for (const std::string& line : lines_)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

std::string ChildProcess::Last(const std::string& start) const {
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
    if (line->rfind(start, 0) == 0) return *line;
  return "";
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) End(true);
}

void ChildProcess::Send(const std::string& bytes) {
  if (stop_ >= 0) (void)!::write(stop_, bytes.data(), bytes.size());
}

int ChildProcess::End(bool kill) {
  if (pid_ <= 0) return -1;
  if (kill) {
    ::kill(pid_, SIGKILL);
  } else {
    // A child that has ended already closed its end: no signal for that.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    (void)!::write(stop_, "x", 1);
    ::sigaction(SIGPIPE, &before, nullptr);
  }
  // Everything it said up to its end, so that it never waits on a full pipe.
  while (Listen(1000)) {
  }
  int status = 0;
  ::waitpid(pid_, &status, 0);
  ::close(report_);
  ::close(stop_);
  report_ = stop_ = -1;
  pid_ = -1;
  return status;
}

bool BecomeAnotherAccount() {
  if (::geteuid() != 0) return false;
  const gid_t nobodyGroup = 65534;
  const uid_t nobody = 65534;
  // The user id goes last: once it is given up, the process may no longer change its groups.
  return ::setgroups(0, nullptr) == 0 && ::setgid(nobodyGroup) == 0 && ::setuid(nobody) == 0;
}

}  // namespace morvask::testing
