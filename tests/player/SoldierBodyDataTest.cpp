// The soldier's body file: the shipped body, and broken files refused with the field named.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "player/SoldierBodyData.h"

using engine::DataError;
using nlohmann::json;
using HitBox = SoldierBodyData::HitBox;

namespace {

// The file is read and parsed afresh on each call, so a caller may edit the result freely. If it
// cannot be opened the text stays empty and json::parse throws, which fails the test at that
// point.
json ShippedJson() {
  std::ifstream in(engine::DataPath("soldier_body.json"));
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

}  // namespace

TEST(SoldierBodyData, TheShippedBodyHasItsSkeletonClipsAndRagdoll) {
  const SoldierBodyData& body = SoldierBodyData::Shipped();
  ASSERT_TRUE(body.controller());
  // FindParameter gives an index, so 0 is a valid answer and only a negative one means the
  // controller lacks the name.
  for (const char* p : {"Pistol", "Rifle", "Knife", "Vertical", "Horizontal", "Shot", "Reload"})
    EXPECT_GE(body.controller()->FindParameter(p), 0) << p;
  const auto spine2 = body.FindBone("Spine2");
  ASSERT_TRUE(spine2);
  // spine1() and spine2() are positions in bones(), not bone names, which is why they are cast and
  // used as subscripts below.
  EXPECT_EQ(body.spine2(), *spine2);
  EXPECT_EQ(body.bones()[static_cast<std::size_t>(body.spine2())].path, "Hips/Spine/Spine1/Spine2");
  EXPECT_EQ(body.bones()[static_cast<std::size_t>(body.spine1())].name, "Spine1");
  EXPECT_EQ(body.aimTarget(), engine::Vec3(0.f, 0.f, 10.f));

  // Each comparison adds 0 or 1. The sums 1 + 2 + 6 make up the 9 pieces, so no piece can carry
  // another hit box.
  int head = 0, torso = 0, limbs = 0;
  for (const SoldierBodyData::Piece& p : body.ragdoll()) {
    head += p.hitBox == HitBox::Head;
    torso += p.hitBox == HitBox::Torso;
    limbs += p.hitBox == HitBox::Limbs;
  }
  EXPECT_EQ(body.ragdoll().size(), 9u);
  EXPECT_EQ(head, 1);
  EXPECT_EQ(torso, 2);
  EXPECT_EQ(limbs, 6);
  // Each piece hangs from the nearest piece above its bone: the arm from the spine, the leg from the hips.
  const auto piece = [&](const std::string& bone) {
    // Turns a bone name into a position in ragdoll(), the numbering joinedTo uses, which differs
    // from the bone's own index. The names passed in must be bones that carry a piece, since the
    // callers use the result as a subscript.
    for (std::size_t i = 0; i < body.ragdoll().size(); ++i) {
      if (body.ragdoll()[i].bone == *body.FindBone(bone)) return static_cast<int>(i);
    }
    return -1;
  };
  // The first piece is the root of the ragdoll, and -1 marks that it hangs from nothing.
  EXPECT_EQ(body.ragdoll()[0].joinedTo, -1);
  EXPECT_EQ(body.ragdoll()[static_cast<std::size_t>(piece("LeftArm"))].joinedTo, piece("Spine1"));
  EXPECT_EQ(body.ragdoll()[static_cast<std::size_t>(piece("RightUpLeg"))].joinedTo, piece("Hips"));
  EXPECT_EQ(body.ragdoll()[static_cast<std::size_t>(piece("RightLeg"))].joinedTo, piece("RightUpLeg"));
  EXPECT_EQ(body.ragdoll()[static_cast<std::size_t>(piece("Head"))].joinedTo, piece("Spine1"));

  SoldierAnimation clips;
  body.ApplyClips(clips);
  // The pointers are asserted together because the checks below dereference them.
  ASSERT_TRUE(clips.reload && clips.jumpPose && clips.standingSet.walk_front_left &&
              clips.crouchSet.walk_front);
  EXPECT_EQ(clips.reload->name(), "reload");
  EXPECT_FALSE(clips.crouchSet.walk_front_left) << "the crouch walks forward only";
  EXPECT_EQ(clips.killedFalls.size(), 2u);
  EXPECT_EQ(clips.pistolSet.fire->name(), "pistol_fire");
}

TEST(SoldierBodyData, RefusesBrokenBodiesNamingTheField) {
  // `edit` breaks a good document in place; `message` is a part of the expected error text, not
  // the whole of it.
  struct Case {
    std::function<void(json&)> edit;
    const char* message;
  };
  // The subscripts count positions in the shipped file, so reordering its bones or ragdoll pieces
  // means updating the cases. Each edit should leave one thing wrong, or another check may refuse
  // the file first.
  const std::vector<Case> cases = {
      {[](json& j) { j["animations"] = "../weapons.json"; },
       "animations: must name a file inside the data folder"},
      {[](json& j) { j["controller"] = "Nobody"; }, "controller: names no controller"},
      {[](json& j) {
         // Both members change together: the controller has to exist in the named file for the
         // parameter check to be what refuses it.
         j["animations"] = "anim/enemy.json";
         j["controller"] = "MeleeEnemy";
       },
       "has no parameter \"Pistol\""},
      {[](json& j) { j["bones"][3]["parent"] = "Chest"; },
       "bones[3].parent: \"Chest\" is not a bone listed before"},
      {[](json& j) { j["bones"][5]["name"] = "Spine"; }, "bones[5].name: \"Spine\" appears twice"},
      {[](json& j) {
         // Bones 5, 7 and 10 hang from bone 4, so they follow its new name. Otherwise they would
         // name a parent that is gone and break the file in a second way.
         j["bones"][4]["name"] = "Torso";
         for (int child : {5, 7, 10}) j["bones"][child]["parent"] = "Torso";
       },
       "maps \"Chest\" to \"Hips/Spine/Spine1/Spine2/Chest\""},
      {[](json& j) { j["bones"][2].erase("parent"); }, "bones[2]: a second root"},
      {[](json& j) { j["spine2"] = "Hips"; }, "spine2: must be a bone below spine1"},
      {[](json& j) { j["spine1"] = "Tail"; }, "spine1: names no bone"},
      {[](json& j) { j["standingSet"].erase("walk_front_right"); },
       "standingSet: needs both side walks or neither"},
      {[](json& j) { j["crouchSet"]["walk_front"] = "crawl"; }, "crouchSet.walk_front: names no clip"},
      {[](json& j) { j["normalSet"].erase("idle"); }, "normalSet.idle"},
      {[](json& j) { j["killedFalls"].push_back("fly"); }, "killedFalls[2]: names no clip"},
      {[](json& j) { j["ragdoll"][1]["bone"] = "Hips"; }, "ragdoll[1].bone: has a ragdoll piece already"},
      {[](json& j) {
         // Pairs that start with a string make this an object with two members, not an array of
         // arrays.
         j["ragdoll"][0]["joint"] = {{"swing", 10}, {"twist", 10}};
       },
       "ragdoll[0].joint: the first piece"},
      {[](json& j) { j["ragdoll"][2].erase("joint"); }, "ragdoll[2]: needs a \"joint\""},
      {[](json& j) {
         j["ragdoll"][2]["box"] = {{"center", {0, 0, 0}}, {"size", {1, 1, 1}}};
       },
       "ragdoll[2]: needs exactly one"},
      {[](json& j) { j["ragdoll"][3]["capsule"]["height"] = 0.05; },
       "height: must be at least twice the radius"},
      {[](json& j) { j["ragdoll"][3]["hitBox"] = "tail"; }, "ragdoll[3].hitBox"},
      {[](json& j) {
         // The child bone and the ragdoll piece follow the rename, which leaves the clip's path
         // "Hips/LeftUpLeg" as the only thing that no longer matches.
         j["bones"][13]["name"] = "LeftThigh";
         j["bones"][14]["parent"] = "LeftThigh";
         j["ragdoll"][5]["bone"] = "LeftThigh";
       },
       "keys \"Hips/LeftUpLeg\", which the skeleton lacks"},
      {[](json& j) {
         j["offsetAim"] = {0, 400, 0};
       },
       "offsetAim: angles must be between"},
      {[](json& j) { j["spin"] = 1; }, "unknown member \"spin\""},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps one edit from leaking into the next.
    json j = ShippedJson();
    c.edit(j);
    try {
      // Reaching the line after Parse means the broken body was accepted. Only DataError is
      // caught; another exception type leaves the loop and fails the whole test.
      SoldierBodyData::Parse(j.dump(), "body.json");
      ADD_FAILURE() << "accepted; expected: " << c.message;
    } catch (const DataError& err) {
      EXPECT_NE(std::string(err.what()).find(c.message), std::string::npos) << err.what();
      // The second argument of Parse is the name the error must carry, so a message without its
      // file is a failure too.
      EXPECT_NE(std::string(err.what()).find("body.json"), std::string::npos) << err.what();
    }
  }
}
