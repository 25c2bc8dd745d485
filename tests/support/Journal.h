// Test helper: an ordered record of what happened ("a.Awake", "box.Enter(Soldier)"), compared as one
// line so a failing test shows the whole sequence.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  std::string Join() const {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
    return out;
  }
  void Clear() { lines.clear(); }
};

}  // namespace testsupport
