/*
 * Covers typed reads from parsed JSON and the errors raised when a value is missing, of the wrong
 * type or out of range. Nodes are reached by key or index from the file's root, and a read checks
 * the value before returning it. Failures arrive as a DataError.
 */
#include <gtest/gtest.h>

#include "platform/engine/DataFile.h"

using namespace engine;

namespace {
// Parses and reads inside one try block, so syntax errors and field errors come back the same way.
// An empty result means nothing was thrown; exceptions of other types pass through to the test.
std::string ErrorOf(const std::string& text, const std::function<void(const DataNode&)>& read) {
  try {
    DataFile f = DataFile::Parse(text, "test.json");
    read(f.root());
  } catch (const DataError& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(DataFile, ReadsCheckedValues) {
  DataFile f = DataFile::Parse(
      R"({"name":"AK","rate":0.1,"mag":30,"pos":[1,2,3],"tags":["a","b"],"on":true})", "w.json");
  DataNode r = f.root();
  EXPECT_EQ(r["name"].String(), "AK");
  EXPECT_FLOAT_EQ(r["rate"].Float(0.01f, 10.f), 0.1f);
  EXPECT_EQ(r["mag"].Int(1, 100), 30);
  EXPECT_EQ(r["pos"].Vec3Value(), Vec3(1, 2, 3));
  EXPECT_EQ(r["tags"].StringArray(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(r["on"].Bool());
  EXPECT_EQ(r.IntOr("missing", 4), 4);
  // Keys come back sorted, not in the order of the text, where name stands first.
  EXPECT_EQ(r.Keys(), (std::vector<std::string>{"mag", "name", "on", "pos", "rate", "tags"}));
}

TEST(DataFile, ErrorsNameTheFileAndTheField) {
  struct Case {
    std::string text;
    std::function<void(const DataNode&)> read;
    std::string message;
  };
  // The path grows as the reader descends: key w, index 0 and key rate give w[0].rate. A missing
  // key is reported under its own path, a.b, but a missing index under the array, w.
  const std::vector<Case> cases = {
      {"{", [](const DataNode&) {}, "test.json: is not valid JSON"},
      {R"({"a":{}})", [](const DataNode& r) { r["a"]["b"].Int(); }, "test.json: a.b: is missing"},
      {R"({"w":[{"rate":0}]})", [](const DataNode& r) { r["w"][0]["rate"].Float(0.01f, 5.f); },
       "test.json: w[0].rate: must be between 0.01 and 5"},
      {R"({"w":[1]})", [](const DataNode& r) { r["w"][3].Int(); }, "test.json: w: has no element 3"},
      {R"({"n":"x"})", [](const DataNode& r) { r["n"].Int(); }, "test.json: n: must be an integer"},
      {R"({"n":1.5})", [](const DataNode& r) { r["n"].Int(); }, "test.json: n: must be an integer"},
      {R"({"n":99999999999})", [](const DataNode& r) { r["n"].Int(); }, "out of the 32-bit range"},
      {R"({"m":"CTF"})",
       [](const DataNode& r) {
         r["m"].String({"TDM", "FFA"});
       },
       "test.json: m: must be one of \"TDM\", \"FFA\""},
      {R"({"p":[1,2]})", [](const DataNode& r) { r["p"].Vec3Value(); }, "test.json: p: must be [x, y, z]"},
      {R"([])", [](const DataNode& r) { r["x"]; }, "test.json: (root): must be an object"},
  };
  for (const auto& c : cases) {
    const std::string err = ErrorOf(c.text, c.read);
    // A read that wrongly succeeds leaves err empty and fails here too, since each row expects
    // some text.
    EXPECT_NE(err.find(c.message), std::string::npos) << "got: " << err << "\nwanted: " << c.message;
  }
}

TEST(DataFile, MissingFilesAreReported) {
  EXPECT_THROW(DataFile::Load("/nonexistent/nothing.json"), DataError);
  EXPECT_FALSE(DataRoot().empty());
}
