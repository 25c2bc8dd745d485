/*
 * Folds consecutive equal log lines into one line and a count; the hooks' shared pointers keep the
 * printer alive.
 */
#include "app/play/LogPrinter.h"

#include <cstdio>

#include "platform/engine/Engine.h"

std::shared_ptr<LogPrinter> LogPrinter::Install(engine::Engine& game) {
  auto printer = std::make_shared<LogPrinter>();
  game.log().setListener([printer](const engine::LogEntry& e) { printer->Print(e); });
  game.AddHook(engine::Phase::EndOfFrame, [printer] { printer->EndFrame(); });
  return printer;
}

void LogPrinter::Print(const engine::LogEntry& e) {
  if (e.text == last_) {
    ++repeats_;
    quietFrames_ = 0;
    return;
  }
  Flush();
  std::printf("log: %s\n", e.text.c_str());
  last_ = e.text;
}

void LogPrinter::EndFrame() {
  // Print zeroes quietFrames_ at each repeat, so the count goes out only after 30 frame ends in a
  // row without one.
  if (repeats_ > 0 && ++quietFrames_ >= 30) Flush();
}

void LogPrinter::Flush() {
  if (repeats_ > 0) std::printf("log: (the line above %d more times)\n", repeats_);
  repeats_ = 0;
  last_.clear();
}
