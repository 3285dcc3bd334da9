#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace test {

// One int from the pipe; false at its end.
inline bool ReadInt(int fd, int& out) {
  char* p = reinterpret_cast<char*>(&out);
  size_t got = 0;
  while (got < sizeof out) {
    const ssize_t n = read(fd, p + got, sizeof out - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// Tells the parent that step `value` has returned (call it from the child).
inline void Report(int fd, int value) {
  if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
}

struct KilledChildResult {
  bool forked = false;
  // The child was still reporting when the kill came.
  bool alive = false;
  // waitpid's status: killed by SIGKILL unless the child stopped by itself.
  int status = 0;
  bool killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

// Runs `body` in a child process (it reports steps with Report and never
// returns), waits for `reportsBeforeKill` reports, lets `sleepUs` more pass so
// the kill lands anywhere inside the next step, kills the child with SIGKILL
// and reaps it. Every report read updates lastReported.
inline KilledChildResult RunAndKill(const std::function<void(int fd)>& body, int reportsBeforeKill,
                                    unsigned sleepUs, int& lastReported) {
  KilledChildResult r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return r;
  }
  if (pid == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(4);
  }
  r.forked = true;
  close(fds[1]);
  int value = 0;
  r.alive = true;
  for (int n = 0; n < reportsBeforeKill && r.alive; ++n) {
    r.alive = ReadInt(fds[0], value);
    if (r.alive) lastReported = value;
  }
  usleep(sleepUs);
  kill(pid, SIGKILL);
  waitpid(pid, &r.status, 0);
  while (ReadInt(fds[0], value)) lastReported = value;
  close(fds[0]);
  return r;
}

}  // namespace test
