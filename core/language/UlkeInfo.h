// The country table: names and flag sprite names by country index, loaded from data/countries.json.
//
// Callers may rely on: a loaded table has at least kMinCountries entries (every index the game can
// store has a flag, 105 included, which the touch-layout editor writes) and sprite name i is i in
// decimal, the flag atlas's naming. IndexOrZero turns a stored index into one that names a country.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Atlas.h"

class UlkeInfo {
 public:
  std::vector<std::string> name;
  std::vector<std::string> spriteName;

  static constexpr std::size_t kMinCountries = 106;

  std::size_t count() const { return name.size(); }
  // The index itself when it names a country, else 0.
  int IndexOrZero(int index) const;
  // An atlas holding every flag sprite of the table.
  std::shared_ptr<ui::Atlas> FlagAtlas() const;

  // Reads and checks a table file; engine::DataError names the file and the field on a problem.
  static UlkeInfo Load(const std::string& path);
  static UlkeInfo Parse(const std::string& text, const std::string& fileName);
  // The shipped table (data/countries.json), loaded once per client thread; an empty table, with the
  // error logged, when the file is broken.
  static std::shared_ptr<const UlkeInfo> Shipped();
};
