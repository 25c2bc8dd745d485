// Prints the game's log lines as "log: <text>", a run of the same line once with its count: the
// loading screen and the result phase log every frame, which would bury everything else.
//
// Callers may rely on: Install() prints every line of the client's log from then on; a run of
// repeats is reported ("(the line above N more times)") when another line comes, when the repeats
// have stopped for half a second of frames, at Flush(), or when the printer goes with its engine.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
struct LogEntry;
}  // namespace engine

class LogPrinter {
 public:
  // Sets the printer as the log's listener and reports stopped runs at each end of frame.
  static std::shared_ptr<LogPrinter> Install(engine::Engine& game);
  ~LogPrinter() { Flush(); }

  void Print(const engine::LogEntry& e);
  void EndFrame();
  void Flush();

 private:
  std::string last_;
  int repeats_ = 0;
  int quietFrames_ = 0;
};
