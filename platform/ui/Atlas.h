// A named set of sprite pictures (the flag atlas, the HUD atlas). Sprites refer to pictures by name.
#pragma once

#include <set>
#include <string>
#include <utility>

namespace ui {

class Atlas {
 public:
  explicit Atlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void Add(const std::string& sprite) { sprites_.insert(sprite); }
  bool Has(const std::string& sprite) const { return sprites_.count(sprite) != 0; }
  std::size_t size() const { return sprites_.size(); }

 private:
  std::string name_;
  std::set<std::string> sprites_;
};

}  // namespace ui
