/*
 * Feeds small in-memory maps to MapData::Parse and checks both the values read and the errors for
 * broken ones. ValidMap is the shared base, and AddCampaignPieces adds what an "Offline" map needs
 * on top of its checkpoints. Each broken case changes a fresh copy of a map already shown to be
 * valid, so the error can come only from that change. ErrorOf turns the thrown DataError into
 * text, which is then searched for the expected message.
 */
#include <gtest/gtest.h>

#include <functional>

#include "match/MapData.h"
#include "match/MapObjectKinds.h"

using nlohmann::json;

namespace {

// The smallest map that passes every check; each case below breaks one thing in it.
json ValidMap() {
  // One spawn point per team is just enough: "TDM" needs one for team B and "FFA" needs two in
  // all. The cases address parts by index, so the order matters: objects[0] is the manager and
  // objects[1] is checkpoint 0, geometry[0] is the box and geometry[1] the mesh. The mesh and the
  // ladder have no name, so that the default names can be checked.
  return json::parse(R"({
    "MapName": "Test Yard", "buildIndex": 7, "modes": ["TDM", "FFA"],
    "welcomeCamera": {"position": [0, 10, -10], "rotation": [30, 0, 0]},
    "geometry": [
      {"name": "Ground", "box": {"center": [0, -0.5, 0], "size": [20, 1, 20]}, "tag": "Tas"},
      {"mesh": {"vertices": [[0, 0, 0], [0, 1, 2], [2, 1, 2]], "triangles": [0, 1, 2]}, "tag": "Metal"}
    ],
    "spawnPointsA": [{"position": [0, 0, -5]}],
    "spawnPointsB": [{"position": [0, 0, 5], "rotation": [0, 180, 0]}],
    "ladders": [{"center": [3, 2, 3], "size": [1, 4, 0.4]}],
    "objects": [
      {"kind": "CheckpointManager", "fields": {"sonLevel": true}},
      {"kind": "Checkpoint", "name": "Start", "position": [0, 0, -5], "fields": {"checkpointID": 0}}
    ]
  })");
}

// What a campaign level holds besides its checkpoints: a pool with one wolf, the zone registry, zones
// for checkpoints 0 to 2 (zone 0 ends at a door that wakes zone 1), the pickup pool and a trap.
void AddCampaignPieces(json& j) {
  // Makes a zone that passes on its own. numberToSpawn may not exceed the number of kinds listed
  // in enemy, so with one kind 1 is the most it can be.
  const auto zone = [](const char* name, int checkpoint) {
    return json{{"kind", "SpawnerProximity"},
                {"name", name},
                {"fields",
                 {{"enemy", {"Wolf_0"}},
                  {"numberToSpawn", 1},
                  {"repeatTime", 1},
                  {"proximity", 5},
                  {"minDelay", 0},
                  {"maxDelay", 1},
                  {"spawnPoints", {{0, 0, 1}}},
                  {"checkpoint", checkpoint}}}};
  };
  // The zones ask for "Wolf_0", and a kind that no placed Enemy has is refused, so this object has
  // to be there for them.
  j["objects"].push_back(
      {{"kind", "Enemy"}, {"name", "Wolf"}, {"fields", {{"template", "LocalEnemy"}, {"type", "Wolf_0"}}}});
  j["objects"].push_back({{"kind", "Enemy_Pooling"}, {"name", "Pool"}});
  j["objects"].push_back({{"kind", "MonsterSpawnerManager"}, {"name", "Zones"}});
  json z0 = zone("Zone 0", 0);
  // A zone marked as a door must also name its doorScript, so the two fields are set together.
  z0["fields"]["isDoor"] = true;
  z0["fields"]["doorScript"] = "Door";
  j["objects"].push_back(z0);
  // Links go by object name: Zone 0 names this door, and the door names Zone 1. Both names are
  // used before their object is in the list, so they can be resolved only against the whole map
  // and not while reading in order.
  j["objects"].push_back({{"kind", "DoorManager"},
                          {"name", "Door"},
                          {"fields", {{"size", {2, 2, 1}}, {"nextToActive", "Zone 1"}, {"sound", "door"}}}});
  j["objects"].push_back(zone("Zone 1", 1));
  j["objects"].push_back(zone("Zone 2", 2));
  // The same values serve all four kinds of pickup. A count of 0 is refused, so 1 is the smallest
  // that passes.
  const json box = {{"count", 1}, {"amount", 10}};
  j["objects"].push_back(
      {{"kind", "ProbsPoolManager"},
       {"name", "Pickups"},
       {"fields", {{"ammoBoxs", box}, {"healtBoxs", box}, {"armorBoxs", box}, {"moneyBoxs", box}}}});
  // soundAt has to fall within the clip: 1 fits a length of 2, while the 5 tried in a later case
  // does not.
  j["objects"].push_back({{"kind", "Trap"},
                          {"name", "Trap"},
                          {"fields",
                           {{"size", {1, 1, 1}},
                            {"clip", {{"name", "Swing"}, {"length", 2}, {"soundAt", 1}}},
                            {"sound", "trap"}}}});
}

// Index of the first object named `name`.
std::size_t ObjectNamed(const json& j, const std::string& name) {
  // Objects without a name are read as "" and passed over. When nothing matches the result is 0,
  // the same as for a match on the first object, so callers must give a name that is in the map.
  for (std::size_t i = 0; i < j["objects"].size(); ++i) {
    if (j["objects"][i].value("name", "") == name) return i;
  }
  return 0;
}

// Returns the error text, or "" when the map is accepted. "m.json" is only the name put in front
// of messages; the text comes from memory. An exception other than DataError is not caught and
// fails the test.
std::string ErrorOf(const json& j) {
  try {
    MapData::Parse(j.dump(), "m.json");
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(MapData, ReadsEveryPartOfAMap) {
  const MapData m = MapData::Parse(ValidMap().dump(), "m.json");
  EXPECT_EQ(m.file, "m.json");
  EXPECT_EQ(m.MapName, "Test Yard");
  EXPECT_EQ(m.buildIndex, 7);
  EXPECT_FALSE(m.online);
  // The map lists "TDM" and "FFA" only, so "Offline" must be denied although it is a valid mode
  // name.
  EXPECT_TRUE(m.SupportsMode("FFA"));
  EXPECT_FALSE(m.SupportsMode("Offline"));
  ASSERT_EQ(m.geometry.size(), 2u);
  EXPECT_EQ(m.geometry[0].shape, MapGeometry::Shape::Box);
  EXPECT_EQ(m.geometry[1].shape, MapGeometry::Shape::Mesh);
  // A part without a name is called after its list and its index in it, here 1 for the second
  // geometry entry and 0 for the first ladder below.
  EXPECT_EQ(m.geometry[1].name, "Geometry 1");
  EXPECT_EQ(m.geometry[1].WorldVertices().size(), 3u);
  // A box is turned into its eight corners, while the mesh above keeps the three vertices it
  // lists.
  EXPECT_EQ(m.geometry[0].WorldVertices().size(), 8u);
  EXPECT_EQ(m.spawnPointsB[0].euler.y, 180.f);
  ASSERT_EQ(m.ladders.size(), 1u);
  EXPECT_EQ(m.ladders[0].name, "Ladder 0");
  ASSERT_EQ(m.ObjectsOfKind("Checkpoint").size(), 1u);
  const MapObject& start = *m.ObjectsOfKind("Checkpoint")[0];
  EXPECT_EQ(start.name, "Start");
  EXPECT_EQ(start.fields()["checkpointID"].Int(), 0);
  // A later reader of a field gets errors that still point into the map file.
  try {
    // Checkpoint 0 has no size and is still a valid map object, so the error appears only on this
    // read. The index in the message is the place in the whole objects list, 1, and not the place
    // among the checkpoints, 0.
    start.fields()["size"].Vec3Value();
    FAIL();
  } catch (const engine::DataError& e) {
    EXPECT_STREQ(e.what(), "m.json: objects[1].fields.size: is missing");
  }
}

TEST(MapData, MalformedFilesAreReportedByFileAndField) {
  struct Case {
    std::function<void(json&)> breakIt;
    std::string message;
  };
  // Numbers out of range sit just past a limit where the limit itself is the point: buildIndex 1
  // against 2, checkpointID 100 against 99. Some messages stop before a list of allowed values,
  // since a partial match is enough.
  const std::vector<Case> cases = {
      {[](json& j) { j.erase("MapName"); }, "m.json: MapName: is missing"},
      {[](json& j) { j["MapName"] = ""; }, "m.json: MapName: must be 1 to 64 characters long"},
      {[](json& j) { j["buildIndex"] = 1; }, "m.json: buildIndex: must be between 2 and 999"},
      {[](json& j) { j["modes"] = json::array({"CTF"}); },
       "m.json: modes[0]: must be one of \"TDM\", \"FFA\", \"Offline\""},
      {[](json& j) {
         j["modes"] = json::array({"TDM", "TDM"});
       },
       "m.json: modes[1]: \"TDM\" is listed twice"},
      {[](json& j) { j["modes"] = json::array(); }, "m.json: modes: must name at least one mode"},
      {[](json& j) { j["spawnPointsB"] = json::array(); },
       "m.json: spawnPointsB: \"TDM\" needs at least one spawn point for team B"},
      {[](json& j) {
         // The mode has to change as well: with "TDM" still listed, an empty team B would break
         // that mode's own rule. With "FFA" alone only the total counts, and the one point left
         // for team A is short of two.
         j["modes"] = json::array({"FFA"});
         j["spawnPointsB"] = json::array();
       },
       "m.json: spawnPointsA: \"FFA\" needs at least two spawn points in all"},
      {[](json& j) {
         // The list is emptied first, so the loop leaves exactly 17 points, one over the limit.
         j["spawnPointsA"] = json::array();
         for (int i = 0; i < 17; ++i) j["spawnPointsA"].push_back({{"position", {0, 0, 0}}});
       },
       "m.json: spawnPointsA: holds more than 16 spawn points"},
      {[](json& j) {
         j["spawnPointsA"][0]["position"] = {0, 0};
       },
       "m.json: spawnPointsA[0].position: must be [x, y, z]"},
      {[](json& j) {
         j["spawnPointsA"][0]["position"] = {0, 1e6, 0};
       },
       "m.json: spawnPointsA[0].position: must lie within 10000 of the origin"},
      {[](json& j) {
         j["welcomeCamera"]["rotation"] = {720, 0, 0};
       },
       "m.json: welcomeCamera.rotation: angles must be between -360 and 360 degrees"},
      {[](json& j) { j.erase("geometry"); }, "m.json: geometry: is missing"},
      {[](json& j) { j["geometry"][0]["mesh"] = j["geometry"][1]["mesh"]; },
       "m.json: geometry[0]: needs exactly one of \"box\" and \"mesh\""},
      {[](json& j) {
         j["geometry"][0]["box"]["size"] = {20, -1, 20};
       },
       "m.json: geometry[0].box.size: must be positive in x, y and z"},
      {[](json& j) { j["geometry"][0]["tag"] = "Metl"; },
       "m.json: geometry[0].tag: must be one of \"Untagged\""},
      {[](json& j) { j["geometry"][0]["layer"] = 40; },
       "m.json: geometry[0].layer: must be between 0 and 31"},
      {[](json& j) { j["geometry"][0]["navigaton"] = false; },
       "m.json: geometry[0]: has an unknown member \"navigaton\""},
      {[](json& j) {
         // The mesh has three vertices, so the valid indices are 0 to 2. The bad 3 is the third
         // entry, which is why the message points at triangles[2].
         j["geometry"][1]["mesh"]["triangles"] = {0, 1, 3};
       },
       "m.json: geometry[1].mesh.triangles[2]: must be between 0 and 2"},
      {[](json& j) {
         // Both indices are in range, so only the rule that they come in threes can refuse them.
         j["geometry"][1]["mesh"]["triangles"] = {0, 1};
       },
       "m.json: geometry[1].mesh.triangles: must hold vertex indices in threes"},
      {[](json& j) { j["ladders"][0].erase("size"); }, "m.json: ladders[0].size: is missing"},
      {[](json& j) { j["objects"][0]["kind"] = "Door"; },
       "m.json: objects[0].kind: \"Door\" is not a known kind of object"},
      {[](json& j) { j["objects"][1]["fields"].erase("checkpointID"); },
       "m.json: objects[1].fields.checkpointID: is missing"},
      {[](json& j) { j["objects"][1]["fields"]["checkpointID"] = 100; },
       "m.json: objects[1].fields.checkpointID: must be between 0 and 99"},
      {[](json& j) { j["objects"][1]["fields"] = json::array(); },
       "m.json: objects[1].fields: must be an object"},
      {[](json& j) { j["objects"].erase(0); }, "m.json: objects: has checkpoints but no CheckpointManager"},
      {[](json& j) { j["objects"].push_back(j["objects"][0]); },
       "m.json: objects: holds more than one CheckpointManager"},
      {[](json& j) { j["objects"].push_back(j["objects"][1]); },
       "m.json: objects[2].fields.checkpointID: checkpoint 0 appears twice"},
      {[](json& j) { j["objects"][1]["fields"]["checkpointID"] = 1; },
       "m.json: objects: checkpoint 0 is missing (checkpoints count up from 0)"},
      {[](json& j) { j["modes"] = json::array({"Offline"}); },
       "m.json: objects: a campaign level needs checkpoints 0, 1 and 2"},
  };
  // Checked before the cases run: if the base map had an error of its own, it could hide the one a
  // case is meant to cause.
  ASSERT_EQ(ErrorOf(ValidMap()), "");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case gets a new map, so changes do not add up from one case to the next.
    json j = ValidMap();
    cases[i].breakIt(j);
    const std::string err = ErrorOf(j);
    EXPECT_NE(err.find(cases[i].message), std::string::npos)
        << "case " << i << "\n got: " << err << "\nwanted: " << cases[i].message;
  }
  // Text that is not JSON at all must arrive as the same exception type as a wrong field.
  EXPECT_THROW(MapData::Parse("{", "m.json"), engine::DataError);
}

TEST(MapData, CampaignLevelsNeedTheirCheckpointsAndAnEnd) {
  // The map is completed in steps, and each step must move the error on to the next requirement.
  // With checkpoints 0, 1 and 2 present, the end point is the first thing still lacking.
  json j = ValidMap();
  j["modes"] = json::array({"Offline"});
  for (int id = 1; id <= 2; ++id) {
    j["objects"].push_back({{"kind", "Checkpoint"},
                            {"position", {0, 0, id}},
                            {"fields", {{"checkpointID", id}, {"size", {2, 2, 2}}}}});
  }
  EXPECT_NE(ErrorOf(j).find("a campaign level needs an end point"), std::string::npos) << ErrorOf(j);
  // Checkpoint 3 follows on from 2, as numbering may have no gaps, and serves as the end point.
  // The next complaint is then about the enemy pool.
  j["objects"].push_back({{"kind", "Checkpoint"}, {"fields", {{"checkpointID", 3}, {"endGamePoint", true}}}});
  EXPECT_NE(ErrorOf(j).find("a campaign level needs a Enemy_Pooling"), std::string::npos) << ErrorOf(j);
  AddCampaignPieces(j);
  EXPECT_EQ(ErrorOf(j), "");
  // Kind names are matched with their case: "checkpoint" is unknown although "Checkpoint" is used
  // throughout.
  EXPECT_TRUE(MapObjectKinds::IsKnown("TutorBox"));
  EXPECT_FALSE(MapObjectKinds::IsKnown("checkpoint"));
}

TEST(MapData, CampaignPiecesAreCheckedAndTheirLinksResolve) {
  json valid = ValidMap();
  valid["modes"] = json::array({"Offline"});
  // Checkpoint 0 is already in the base map. Only the last one, 3, is the end point, and the map
  // passes with zones for 0 to 2 alone, so the end point needs no zone.
  for (int id = 1; id <= 3; ++id) {
    valid["objects"].push_back(
        {{"kind", "Checkpoint"},
         {"fields", {{"checkpointID", id}, {"endGamePoint", id == 3}, {"size", {2, 2, 2}}}}});
  }
  AddCampaignPieces(valid);
  ASSERT_EQ(ErrorOf(valid), "");
  // Returns a reference into the map it is given, so an assignment through it changes the case's
  // own copy. Finding the object by name keeps the cases independent of the order in which the
  // pieces were added.
  const auto zoneFields = [](json& j, const char* zone) -> json& {
    return j["objects"][ObjectNamed(j, zone)]["fields"];
  };
  struct Case {
    std::function<void(json&)> breakIt;
    std::string message;
  };
  // A link can fail in two ways: "Nowhere" matches no object, while "Zone 2" exists but is not a
  // door. Enemy kinds differ too: "Wolf_Boss" is refused because none is placed, "Dragon" at its
  // entry in the list. Moving Zone 2 to checkpoint 1 clashes with Zone 1, and erasing its
  // checkpoint leaves 2 without a zone.
  const std::vector<Case> cases = {
      {[&](json& j) { zoneFields(j, "Zone 1")["numberToSpawn"] = 2; },
       "numberToSpawn: must be at most the 1 kinds"},
      {[&](json& j) { zoneFields(j, "Zone 1")["spawnPoints"] = json::array(); },
       "spawnPoints: must hold at least one"},
      {[&](json& j) { zoneFields(j, "Zone 1")["enemy"] = {"Wolf_Boss"}; },
       "no enemy of kind \"Wolf_Boss\" is placed"},
      {[&](json& j) { zoneFields(j, "Zone 1")["enemy"] = {"Dragon"}; }, "enemy[0]"},
      {[&](json& j) { zoneFields(j, "Zone 0")["doorScript"] = "Nowhere"; },
       "names no object of the map (\"Nowhere\")"},
      {[&](json& j) { zoneFields(j, "Zone 0")["doorScript"] = "Zone 2"; }, "\"Zone 2\" is not a DoorManager"},
      {[&](json& j) { zoneFields(j, "Zone 0").erase("doorScript"); }, "a door zone names its doorScript"},
      {[&](json& j) { zoneFields(j, "Zone 1")["nextToActive"] = "Trap"; },
       "\"Trap\" is not a SpawnerProximity"},
      {[&](json& j) { zoneFields(j, "Door")["nextToActive"] = "Zone 9"; }, "names no object of the map"},
      {[&](json& j) { zoneFields(j, "Zone 2")["checkpoint"] = 1; }, "two zones start at checkpoint 1"},
      {[&](json& j) { zoneFields(j, "Zone 2").erase("checkpoint"); }, "needs a spawn zone for checkpoint 2"},
      {[&](json& j) { zoneFields(j, "Zone 1")["maxDelay"] = -1; }, "maxDelay"},
      {[&](json& j) { j["objects"].push_back(j["objects"][ObjectNamed(j, "Pool")]); },
       "holds more than one Enemy_Pooling"},
      {[&](json& j) { j["objects"].erase(ObjectNamed(j, "Pickups")); },
       "a campaign level needs a ProbsPoolManager"},
      {[&](json& j) { j["objects"].erase(ObjectNamed(j, "Zones")); }, "needs a MonsterSpawnerManager"},
      {[&](json& j) { zoneFields(j, "Pickups")["ammoBoxs"]["count"] = 0; }, "ammoBoxs.count"},
      {[&](json& j) { zoneFields(j, "Trap")["clip"]["soundAt"] = 5; }, "clip.soundAt"},
      {[&](json& j) { zoneFields(j, "Wolf")["type"] = "wolf_0"; }, "type"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Copied from the completed campaign map, since most of these rules concern objects that
    // ValidMap alone does not have.
    json j = valid;
    cases[i].breakIt(j);
    const std::string err = ErrorOf(j);
    EXPECT_NE(err.find(cases[i].message), std::string::npos)
        << "case " << i << "\n got: " << err << "\nwanted: " << cases[i].message;
  }
}
