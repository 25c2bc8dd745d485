/*
 * Checks the map registry from two sides: the shipped list, reached through its shared instance,
 * and folders of small JSON maps written to disk for one check and then deleted. The failure cases
 * build map text, write it into a temporary folder, load that folder and search the error message
 * for the file and field at fault. Each folder lives in its own block, so it is gone before the
 * next case reuses the same path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "match/MapRegistry.h"

namespace fs = std::filesystem;

namespace {

// The name goes into the JSON unescaped, so it must hold no quote or backslash. The box is 1 high
// and centred at y -0.5, which puts its top at y 0, level with both spawn points.
std::string MapText(const std::string& name, int buildIndex) {
  return R"({"MapName": ")" + name + R"(", "buildIndex": )" + std::to_string(buildIndex) +
         R"(, "modes": ["FFA"], "welcomeCamera": {"position": [0, 5, 0]},
         "geometry": [{"box": {"center": [0, -0.5, 0], "size": [10, 1, 10]}}],
         "spawnPointsA": [{"position": [1, 0, 1]}], "spawnPointsB": [{"position": [-1, 0, -1]}]})";
}

// The path comes from the seed and the running test's name, so create it only inside a test and
// keep one alive at a time: a second would wipe the first.
class TempFolder {
 public:
  TempFolder()
      : path_(fs::temp_directory_path() /
              ("maps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(path_ / file) << text; }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// A load that succeeds gives an empty string, so the callers' searches fail; other exception types
// pass through.
std::string ErrorOf(const std::string& folder) {
  try {
    MapRegistry::LoadDirectory(folder);
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(MapRegistry, ShippedMapsAreTheLobbysAllowList) {
  const MapRegistry& r = MapRegistry::Shipped();
  for (const char* name : {"Ice Town", "Tutor", "Single1"}) EXPECT_TRUE(r.Contains(name)) << name;
  EXPECT_FALSE(r.Contains("ice town"));  // names are exact, as rooms carry them
  EXPECT_FALSE(r.Contains("../Ice Town"));
  EXPECT_FALSE(r.Contains(""));

  // The lobby's map tables index this list, so its order is part of the contract. Ice Town is the
  // offline one-against-one map and the rest belong to the tutorial and the campaign.
  EXPECT_EQ(r.OnlineMapNames(), (std::vector<std::string>{"Harbor", "Rail Yard", "Canal"}));
  for (const std::string& name : r.OnlineMapNames()) {
    EXPECT_TRUE(r.Find(name)->SupportsMode("TDM")) << name;
    EXPECT_TRUE(r.Find(name)->SupportsMode("FFA")) << name;
  }

  bool ladder = false, water = false;
  // Starting at 1 with a strict comparison makes 2 the lowest index accepted and also rules out
  // duplicates: 2, 3 passes, 2, 2 fails.
  int previousIndex = 1;
  for (const MapData& m : r.maps()) {
    SCOPED_TRACE(m.MapName);
    EXPECT_GT(m.buildIndex, previousIndex);  // above 1 and in build order
    previousIndex = m.buildIndex;
    // Compares addresses, so the lookup must return the registry's own element; the loop variable
    // has to stay a reference.
    EXPECT_EQ(r.FindByBuildIndex(m.buildIndex), &m);
    EXPECT_GE(m.spawnPointsA.size(), 4u);
    EXPECT_LE(m.spawnPointsA.size(), 6u);
    EXPECT_GE(m.spawnPointsB.size(), 4u);
    EXPECT_LE(m.spawnPointsB.size(), 6u);
    EXPECT_GE(m.geometry.size(), 10u);  // ground, four walls and cover
    if (m.SupportsMode("TDM") || m.SupportsMode("FFA")) {
      EXPECT_FALSE(m.buySpots.empty());
    }
    ladder = ladder || !m.ladders.empty();
    water = water || !m.water.empty();
  }
  EXPECT_TRUE(ladder);
  EXPECT_TRUE(water);
  EXPECT_TRUE(r.Find("Single1")->SupportsMode("Offline"));
  EXPECT_TRUE(r.Find("Ice Town")->SupportsMode("TDM"));
  EXPECT_EQ(r.Find("Nowhere"), nullptr);
  EXPECT_EQ(r.FindByBuildIndex(1), nullptr);
}

TEST(MapRegistry, ClashesAndEmptyFoldersAreReported) {
  {
    TempFolder f;
    f.Write("a.json", MapText("Yard", 2));
    f.Write("b.json", MapText("Yard", 3));
    const std::string err = ErrorOf(f.path());
    EXPECT_NE(err.find("b.json: MapName: \"Yard\" is already used by "), std::string::npos) << err;
    EXPECT_NE(err.find("a.json"), std::string::npos) << err;
  }
  {
    TempFolder f;
    f.Write("a.json", MapText("Yard", 2));
    f.Write("b.json", MapText("Dock", 2));
    EXPECT_NE(ErrorOf(f.path()).find("b.json: buildIndex: 2 is already used by "), std::string::npos);
  }
  {
    TempFolder f;
    // The text is not JSON either, yet the expected error is about an empty folder, so the file
    // must be skipped, not parsed.
    f.Write("notes.txt", "not a map");
    EXPECT_NE(ErrorOf(f.path()).find("holds no map"), std::string::npos);
  }
  {
    TempFolder f;
    f.Write("b.json", MapText("Dock", 3));
    f.Write("a.json", MapText("Yard", 2));
    f.Write("c.json", "{");
    EXPECT_NE(ErrorOf(f.path()).find("c.json: is not valid JSON"), std::string::npos);
  }
  EXPECT_NE(ErrorOf("/nonexistent/maps").find("cannot be listed"), std::string::npos);
}
