// A font of the immediate-mode GUI, by name and default size.
#pragma once

#include <string>
#include <utility>

namespace ui {

struct Font {
  std::string name;
  int size = 16;
  Font() = default;
  explicit Font(std::string n, int s = 16) : name(std::move(n)), size(s) {}
};

}  // namespace ui
