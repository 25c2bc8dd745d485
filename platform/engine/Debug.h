// The debug log of one client: a sink that keeps every line so tests can read it, and optionally
// echoes lines to stderr. The game's exact log texts go here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  void Write(LogLevel level, std::string text);
  const std::vector<LogEntry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // True when some line of the given level (any level when omitted) contains `fragment`.
  bool Contains(const std::string& fragment) const;
  bool Contains(LogLevel level, const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void setEcho(bool echo) { echo_ = echo; }
  // Called for every line after it is stored (the headless game prints some of them).
  void setListener(std::function<void(const LogEntry&)> fn) { listener_ = std::move(fn); }

 private:
  std::vector<LogEntry> entries_;
  std::function<void(const LogEntry&)> listener_;
  bool echo_ = false;
};

// The game's static log calls. Without a current engine the line goes to stderr.
class Debug {
 public:
  static void Log(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);
};

}  // namespace engine
