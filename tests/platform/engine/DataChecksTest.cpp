/*
 * Runs a table of small JSON texts through the data:: checks and compares the error with an
 * expected message. Each row is parsed under the name t.json and read through its own function,
 * and a DataError from either step is kept as text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/DataChecks.h"

using namespace engine;

TEST(DataChecks, ReportBadValuesByField) {
  struct Case {
    std::string text;
    std::function<void(const DataNode&)> read;
    std::string message;  // empty: accepted
  };
  const std::string longName(65, 'x');
  // Several rows sit just past a limit: 65 characters against 64, or -361 degrees against -360.
  // The value 1e39 is too large for a float and must still get the ordinary position message.
  const std::vector<Case> cases = {
      {R"({"a":1,"b":2})",
       [](const DataNode& r) {
         data::OnlyKeys(r, {"a", "b"});
       },
       ""},
      {R"({"a":1,"c":2})",
       [](const DataNode& r) {
         data::OnlyKeys(r, {"a", "b"});
       },
       "t.json: (root): has an unknown member \"c\""},
      {R"({"p":[1,-9999,3]})", [](const DataNode& r) { data::Position(r["p"]); }, ""},
      {R"({"p":[1,2,1e39]})", [](const DataNode& r) { data::Position(r["p"]); },
       "t.json: p: must lie within 10000 of the origin"},
      {R"({"s":[1,0,1]})", [](const DataNode& r) { data::Size(r["s"]); },
       "t.json: s: must be positive in x, y and z"},
      {R"({"e":[0,-361,0]})", [](const DataNode& r) { data::Euler(r["e"]); },
       "t.json: e: angles must be between -360 and 360 degrees"},
      {R"({"n":"Ice Town"})", [](const DataNode& r) { data::Name(r["n"]); }, ""},
      {R"({"n":""})", [](const DataNode& r) { data::Name(r["n"]); },
       "t.json: n: must be 1 to 64 characters long"},
      {R"({"n":")" + longName + "\"}", [](const DataNode& r) { data::Name(r["n"]); },
       "must be 1 to 64 characters long"},
      {R"({"n":"a\tb"})", [](const DataNode& r) { data::Name(r["n"]); },
       "t.json: n: must not contain control characters"},
      {R"({"t":[1,2,3]})", [](const DataNode& r) { data::IntTable(r["t"], 3, 0, 5); }, ""},
      {R"({"t":[1,2]})", [](const DataNode& r) { data::IntTable(r["t"], 3, 0, 5); },
       "t.json: t: must hold 3 entries"},
      {R"({"t":[1,2,9]})", [](const DataNode& r) { data::IntTable(r["t"], 3, 0, 5); },
       "t.json: t[2]: must be between 0 and 5"},
      {R"({"t":[0.5,"x"]})", [](const DataNode& r) { data::FloatTable(r["t"], 2, 0.f, 1.f); },
       "t.json: t[1]: must be a number"},
  };
  for (const Case& c : cases) {
    // Stays empty when neither parsing nor reading throws, which is what an accepted row expects.
    std::string err;
    try {
      DataFile f = DataFile::Parse(c.text, "t.json");
      c.read(f.root());
    } catch (const DataError& e) {
      err = e.what();
    }
    // An empty text would be found in any string, so accepted rows need an exact comparison
    // instead of a search.
    if (c.message.empty()) {
      EXPECT_EQ(err, "") << c.text;
    } else {
      // A search is enough here, as a row may give only part of the message; the long name does.
      EXPECT_NE(err.find(c.message), std::string::npos) << c.text << "\n got: " << err;
    }
  }
}
