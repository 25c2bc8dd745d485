// A child process of a test: started with fork and exec, its stdin and stdout (and, when asked, its
// stderr) on pipes, read line by line without ever blocking, killed and reaped when the object goes.
// The child gets SIGTERM should the test process die first, so no server outlives a crashed test.
// Without captureStderr the child's stderr stays the test's, where sanitizer reports show.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace roomtest {

class Child {
 public:
  explicit Child(const std::vector<std::string>& args, bool captureStderr = false) {
    ::signal(SIGPIPE, SIG_IGN);  // a child that died must not take the test with it
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int in[2], out[2], err[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    if (captureStderr && ::pipe2(err, O_CLOEXEC) != 0) return;
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(127);
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      if (err[1] >= 0) ::dup2(err[1], 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    ::fcntl(stdout_, F_SETFL, ::fcntl(stdout_, F_GETFL) | O_NONBLOCK);
    if (err[0] >= 0) {
      ::close(err[1]);
      stderr_ = err[0];
      ::fcntl(stderr_, F_SETFL, ::fcntl(stderr_, F_GETFL) | O_NONBLOCK);
    }
  }
  ~Child() {
    if (running()) Kill(SIGKILL);
    WaitExit(10.0);
    if (stdin_ >= 0) ::close(stdin_);
    if (stdout_ >= 0) ::close(stdout_);
    if (stderr_ >= 0) ::close(stderr_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() const { return pid_ > 0 && !status_; }

  void Send(const std::string& line) {
    const std::string text = line + '\n';
    if (stdin_ >= 0 && ::write(stdin_, text.data(), text.size()) < 0) {
      ::close(stdin_);
      stdin_ = -1;
    }
  }

  // Takes what the child has printed so far.
  void Poll() {
    Drain(stdout_, partial_, lines_);
    Drain(stderr_, errPartial_, errLines_);
    if (running()) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    }
  }
  const std::vector<std::string>& lines() const { return lines_; }
  // Its stderr lines, when captured.
  const std::vector<std::string>& errorLines() const { return errLines_; }
  bool SawLine(const std::string& line) const {
    for (const std::string& l : lines_) {
      if (l == line) return true;
    }
    return false;
  }
  // The first line that starts with `prefix`, without it; nullopt when none yet.
  std::optional<std::string> LineAfter(const std::string& prefix) const {
    for (const std::string& l : lines_) {
      if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
    }
    return std::nullopt;
  }

  void Kill(int sig) {
    if (running()) ::kill(pid_, sig);
  }
  // The exit code once the child has exited normally within `seconds`; nullopt otherwise.
  std::optional<int> WaitExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running() && std::chrono::steady_clock::now() < deadline) {
      Poll();
      if (running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Poll();
    if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
  }

 private:
  static void Drain(int fd, std::string& partial, std::vector<std::string>& lines) {
    char buf[4096];
    for (;;) {
      const ssize_t n = fd >= 0 ? ::read(fd, buf, sizeof buf) : -1;
      if (n <= 0) break;
      partial.append(buf, static_cast<std::size_t>(n));
    }
    for (std::size_t nl; (nl = partial.find('\n')) != std::string::npos;) {
      lines.push_back(partial.substr(0, nl));
      partial.erase(0, nl + 1);
    }
  }

  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  std::optional<int> status_;
  std::string partial_, errPartial_;
  std::vector<std::string> lines_, errLines_;
};

}  // namespace roomtest
