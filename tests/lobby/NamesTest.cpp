// The per-country name lists: the shipped file and the checks of a broken one.
#include <gtest/gtest.h>

#include "lobby/Names.h"
#include "platform/engine/DataFile.h"

namespace {

// Builds the list file as JSON text with names "N0", "N1" and so on. A non-empty oddName replaces
// the name at countries[1].names[3], so it shows up only with at least two countries and four
// names. It goes in unescaped, so an escape in it is left for the parser to decode.
std::string File(int countries, int names, const std::string& oddName = "") {
  std::string s = "{\"countries\":[";
  for (int c = 0; c < countries; ++c) {
    s += std::string(c ? "," : "") + "{\"country\":\"C\",\"names\":[";
    for (int k = 0; k < names; ++k)
      s += std::string(k ? "," : "") + "\"" +
           (c == 1 && k == 3 && !oddName.empty() ? oddName : "N" + std::to_string(k)) + "\"";
    s += "]}";
  }
  return s + "]}";
}

}  // namespace

TEST(Names, ShippedListsHoldSixteenCountriesOfTwentyNames) {
  const std::vector<Names> lists = Names::Load(engine::DataPath("names.json"));
  ASSERT_GE(lists.size(), Names::kMinCountries);
  for (const Names& n : lists) EXPECT_GE(n.names.size(), Names::kMinNames);
}

TEST(Names, BrokenFilesAreRefusedNamingTheField) {
  // An empty error marks a file that must be accepted. 15 countries and 19 names are each one
  // short of the limit, and 33 characters is one too many.
  const std::pair<std::string, std::string> cases[] = {
      {File(15, 20), "names.json: countries: must list at least 16 countries, has 15"},
      {File(16, 19), "names.json: countries[0].names: must hold at least 20 names, has 19"},
      {File(16, 20, ""), ""},
      {File(16, 20, std::string(33, 'x')), "names.json: countries[1].names[3]: must be 1 to 32 printable"},
      {File(16, 20, "a\\u0001b"), "names.json: countries[1].names[3]: must be 1 to 32 printable"},
      {"{\"countries\":[{\"names\":[]}]}", "names.json: countries"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(error);
    if (error.empty()) {
      EXPECT_EQ(Names::Parse(text, "names.json").size(), 16u);
      continue;
    }
    // Returning normally is the failure here; an exception of another type would escape and fail
    // the test too.
    try {
      Names::Parse(text, "names.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
  }
}
