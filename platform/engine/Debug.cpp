/*
 * Sends the static log calls to the log of the engine current on the calling thread, or to stderr
 * when there is none, and searches the stored lines. The Debug calls share WriteCurrent, which
 * ends in LogSink::Write. Nothing here locks, so a sink must be used by one thread at a time.
 */
#include "platform/engine/Debug.h"

#include <cstdio>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void WriteCurrent(LogLevel level, const std::string& text) {
  if (Engine* e = Engine::TryCurrent()) {
    e->log().Write(level, text);
  } else {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
  }
}
}  // namespace

void LogSink::Write(LogLevel level, std::string text) {
  // Printed before the text is moved into the entry.
  if (echo_) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
  entries_.push_back({level, std::move(text)});
  // The listener gets a reference into entries_, which a further Write to this sink could move.
  if (listener_) listener_(entries_.back());
}

bool LogSink::Contains(const std::string& fragment) const {
  for (const auto& e : entries_) {
    if (e.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool LogSink::Contains(LogLevel level, const std::string& fragment) const {
  for (const auto& e : entries_) {
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int LogSink::Count(const std::string& fragment) const {
  int n = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds 1.
  for (const auto& e : entries_) n += e.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

void Debug::Log(const std::string& text) {
  WriteCurrent(LogLevel::Info, text);
}
void Debug::LogWarning(const std::string& text) {
  WriteCurrent(LogLevel::Warning, text);
}
void Debug::LogError(const std::string& text) {
  WriteCurrent(LogLevel::Error, text);
}

}  // namespace engine
