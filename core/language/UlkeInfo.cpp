/*
 * Builds the country table from a data file and checks it while reading. Load and Parse differ
 * only in where the text comes from; both end in FromFile. Shipped keeps one loaded table per
 * thread for its callers to share.
 */
#include "core/language/UlkeInfo.h"

#include "platform/engine/DataFile.h"
#include "platform/engine/Debug.h"

namespace {

UlkeInfo FromFile(const engine::DataFile& file) {
  const engine::DataNode countries = file.root()["countries"];
  const std::size_t n = countries.size();
  if (n < UlkeInfo::kMinCountries) {
    countries.Fail("must list at least " + std::to_string(UlkeInfo::kMinCountries) + " countries, has " +
                   std::to_string(n));
  }
  UlkeInfo info;
  info.name.reserve(n);
  info.spriteName.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const engine::DataNode c = countries[i];
    std::string countryName = c["name"].String();
    if (countryName.empty()) c["name"].Fail("must not be empty");
    std::string sprite = c["spriteName"].String();
    // The order of the file is part of its meaning: the entry at position 7 must carry "7", and
    // "07" is refused because texts are compared.
    if (sprite != std::to_string(i))
      c["spriteName"].Fail("must be \"" + std::to_string(i) + "\", the flag's index");
    info.name.push_back(std::move(countryName));
    info.spriteName.push_back(std::move(sprite));
  }
  return info;
}

}  // namespace

// On an empty table the result is still 0, which then names no entry, so check count() before
// using it as a subscript.
int UlkeInfo::IndexOrZero(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < count() ? index : 0;
}

std::shared_ptr<ui::Atlas> UlkeInfo::FlagAtlas() const {
  auto atlas = std::make_shared<ui::Atlas>("Flags");
  for (const std::string& s : spriteName) atlas->Add(s);
  return atlas;
}

UlkeInfo UlkeInfo::Load(const std::string& path) {
  return FromFile(engine::DataFile::Load(path));
}

UlkeInfo UlkeInfo::Parse(const std::string& text, const std::string& fileName) {
  return FromFile(engine::DataFile::Parse(text, fileName));
}

std::shared_ptr<const UlkeInfo> UlkeInfo::Shipped() {
  // Kept per thread, so the first use needs no lock.
  static thread_local std::shared_ptr<const UlkeInfo> table;
  if (!table) {
    try {
      table = std::make_shared<const UlkeInfo>(Load(engine::DataPath("countries.json")));
    } catch (const engine::DataError& e) {
      engine::Debug::LogError(e.what());
      // The empty table is kept too, so a broken file is reported once per thread and not read
      // again.
      table = std::make_shared<const UlkeInfo>();
    }
  }
  return table;
}
