// The display names of one country, by country index: the fake opponent's card and the bots' names draw
// from these lists. The shipped lists are data/names.json.
//
// Callers may rely on: a loaded list set holds at least kMinCountries countries, entry i being the
// country of index i in the country table, and every country at least kMinNames names, each 1 to
// kMaxNameLength printable characters. A broken file gives an empty set from Shipped(), with the error
// logged, so the draws have nothing to pick and name nobody.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Names {
 public:
  static constexpr std::size_t kMinCountries = 16;
  static constexpr std::size_t kMinNames = 20;
  static constexpr std::size_t kMaxNameLength = 32;

  std::vector<std::string> names;

  // Reads and checks a list file; engine::DataError names the file and the field on a problem.
  static std::vector<Names> Load(const std::string& path);
  static std::vector<Names> Parse(const std::string& text, const std::string& fileName);
  // The shipped lists, loaded once per client thread.
  static const std::vector<Names>& Shipped();
};
