/*
 * Turns a JSON list file into one Names per country and gives up on the whole file at the first
 * bad field. Load and Parse differ only in where the text comes from, and both let the DataError
 * reach their caller. Shipped catches it and keeps the result for later calls.
 */
#include "lobby/Names.h"

#include "platform/engine/DataChecks.h"
#include "platform/engine/DataFile.h"
#include "platform/engine/Debug.h"

namespace {

// Works on unsigned bytes because UTF-8 letters outside ASCII use bytes from 0x80 up; as signed
// values those would be negative and fail the 0x20 test.
bool Printable(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::vector<Names> FromFile(const engine::DataFile& file) {
  const engine::DataNode countries = file.root()["countries"];
  if (countries.size() < Names::kMinCountries) {
    countries.Fail("must list at least " + std::to_string(Names::kMinCountries) + " countries, has " +
                   std::to_string(countries.size()));
  }
  std::vector<Names> out;
  for (std::size_t i = 0; i < countries.size(); ++i) {
    const engine::DataNode c = countries[i];
    engine::data::OnlyKeys(c, {"country", "names"});
    // Read only for its check; the value is dropped because a country is known by its position.
    c["country"].String();
    const engine::DataNode list = c["names"];
    if (list.size() < Names::kMinNames) {
      list.Fail("must hold at least " + std::to_string(Names::kMinNames) + " names, has " +
                std::to_string(list.size()));
    }
    Names n;
    for (std::size_t k = 0; k < list.size(); ++k) {
      std::string name = list[k].String();
      if (name.empty() || name.size() > Names::kMaxNameLength || !Printable(name)) {
        list[k].Fail("must be 1 to " + std::to_string(Names::kMaxNameLength) + " printable characters");
      }
      n.names.push_back(std::move(name));
    }
    out.push_back(std::move(n));
  }
  return out;
}

}  // namespace

std::vector<Names> Names::Load(const std::string& path) {
  return FromFile(engine::DataFile::Load(path));
}

std::vector<Names> Names::Parse(const std::string& text, const std::string& fileName) {
  return FromFile(engine::DataFile::Parse(text, fileName));
}

const std::vector<Names>& Names::Shipped() {
  // One copy per thread, so no lock is needed, but the returned reference ends with its thread.
  static thread_local std::unique_ptr<const std::vector<Names>> lists;
  if (!lists) {
    try {
      lists = std::make_unique<const std::vector<Names>>(Load(engine::DataPath("names.json")));
    } catch (const engine::DataError& e) {
      engine::Debug::LogError(e.what());
      // Storing an empty list makes the pointer non-null, so a broken file is read and logged once
      // per thread and not on every call.
      lists = std::make_unique<const std::vector<Names>>();
    }
  }
  return *lists;
}
