/*
 * Drives a Monster frame by frame on a flat navigation mesh and reads back its state string, agent
 * speed and destination. World sets up the engine, the player and a monster built through the map
 * kind; MonsterTest leaves out the player's trigger, so coming near starts no chase. Several tests
 * write the state by hand and step one frame, which skips long walks. The last two tests do
 * without World.
 */
#include "ai/Monster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match/MapMonsterKind.h"
#include "match/MapObjectKinds.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerForAI.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;

// The mesh is built on the first call and shared by later ones, so no test may change it. The box
// reaches 80 m from the origin in x and z, which keeps the positions used below on the floor.
std::shared_ptr<nav::NavMesh> OpenFloor() {
  static std::shared_ptr<nav::NavMesh> mesh = [] {
    nav::NavMeshSource s;
    s.AddBox({0.f, -0.25f, 0.f}, {160.f, 0.5f, 160.f});  // top at y = 0
    return nav::NavMesh::Build(s);
  }();
  return mesh;
}

float Flat(const Vec3& a, const Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// An open floor, the player standing at (8, 0, 0) (with its sighting trigger unless told otherwise),
// and a monster from its map kind 20 m to the other side, outside the trigger.
struct World {
  explicit World(bool sighting = true) {
    nav::NavWorld::Current().SetNavMesh(OpenFloor());
    player = e.CreateGameObject("Player");
    player->transform().setPosition({8.f, 0.f, 0.f});
    player->AddComponent<physics::BoxCollider>()->setSize({1.f, 4.f, 1.f});
    if (sighting) {
      auto* trigger = player->AddComponent<physics::BoxCollider>();
      // Centred on the player at x = 8, the trigger covers x from -7 to 23, so the monster starts
      // outside at -20 and is inside once a test puts it at -2.
      trigger->setSize({30.f, 6.f, 30.f});
      trigger->setTrigger(true);
      player->AddComponent<PlayerForAI>();
    }

    MapObject object;
    object.kind = "Monster";
    object.name = "Beast";
    object.fieldsJson = {{"regularSpeed", 2.f}, {"runSpeed", 5.f}};
    engine::GameObject* go = e.CreateGameObject("Beast");
    go->transform().setPosition({-20.f, 0.f, 0.f});
    MapObjectKinds::Build(object, *go);
    monster = go->GetComponent<Monster>();
    monster->growl->clip = audio::MakeClip("growl", 2.f);
    e.Step(kFrame);
  }

  void Wall(const Vec3& at, const Vec3& size) {
    engine::GameObject* wall = e.CreateGameObject("Wall");
    wall->transform().setPosition(at);
    wall->AddComponent<physics::BoxCollider>()->setSize(size);
  }

  engine::Engine e;
  engine::GameObject* player = nullptr;
  Monster* monster = nullptr;
};

// Without the sighting trigger: only the end of a hunt checks the sight.
class MonsterTest : public ::testing::Test, public World {
 protected:
  MonsterTest() : World(false) {}
};

TEST(Monster, EnteringThePlayersTriggerStartsAChaseOnlyWithAClearLine) {
  struct Case {
    const char* what;
    bool wall;
    std::string before;
    bool alive;
    std::string after;
    bool growl;
  };
  for (const Case& c : std::vector<Case>{
           {"clear line", false, "walk", true, "chase", true},
           {"blocked line", true, "walk", true, "walk", false},
           {"killing", false, "kill", true, "kill", false},
           {"not alive", false, "walk", false, "walk", false},
       }) {
    SCOPED_TRACE(c.what);
    World w;
    Monster* monster = w.monster;
    // The wall's x range, 3.75 to 4.25, lies between the monster at -2 and the player at 8, so it
    // cuts the line of sight but not the trigger overlap.
    if (c.wall) w.Wall({4.f, 1.f, 0.f}, {0.5f, 6.f, 6.f});
    monster->alive = c.alive;
    monster->state = c.before;
    monster->nav->speed = 2.f;
    // The monster steps into the trigger: its eyes enter, the player's trigger asks for a sight check.
    monster->transform().setPosition({-2.f, 0.f, 0.f});
    w.e.Step(kFrame);
    w.e.Step(kFrame);
    EXPECT_EQ(monster->state, c.after);
    EXPECT_EQ(monster->growl->isPlaying(), c.growl);
    if (c.growl) {
      EXPECT_EQ(monster->nav->speed, 5.f);
      EXPECT_EQ(monster->anim->speed(), 1.5f);
      EXPECT_FLOAT_EQ(monster->growl->pitch, 1.2f);
      EXPECT_EQ(w.e.log().Count("Hit Player"), 1);
    }
  }
}

TEST_F(MonsterTest, ItRoamsWithin50AndStandsStillTwoSecondsBeforeTheNextPoint) {
  for (int pick = 0; pick < 20; ++pick) {
    monster->state = "idle";
    const Vec3 from = monster->transform().position();
    e.Step(kFrame);
    ASSERT_EQ(monster->state, "walk");
    EXPECT_LE(Flat(monster->nav->destination(), from), 50.001f);
  }

  // Only the last of the 20 points is walked to. The cap is 3600 frames, or 60 s, while 50 m at
  // speed 2 takes about 25 s; running out leaves the state at walk and fails the assertion.
  int frames = 0;
  while (monster->state == "walk" && frames++ < 60 * 60) e.Step(kFrame);
  ASSERT_EQ(monster->state, "search");
  const Vec3 stand = monster->transform().position();
  e.StepFor(1.9f, kFrame);
  EXPECT_EQ(monster->state, "search");
  EXPECT_LT(Flat(monster->transform().position(), stand), 0.05f) << "it stands still while searching";
  e.StepFor(0.2f, kFrame);
  EXPECT_EQ(monster->state, "walk") << "a new roaming point after 2 s";
}

TEST_F(MonsterTest, ALostChaseSearchesAroundThePlayerWithRadii5To25ThenCalmsDown) {
  monster->takipteKal = true;
  monster->state = "chase";
  // The player is about 28 m away, already past the distance of 10 named below, so the flag alone
  // keeps the chase going.
  e.StepFor(0.5f, kFrame);
  EXPECT_EQ(monster->state, "chase") << "with takipteKal a chase never ends";

  monster->takipteKal = false;
  // The chase was set by hand, so the run speed must be too; the alert phase below is expected to
  // keep it.
  monster->nav->speed = monster->runSpeed;
  player->transform().setPosition({30.f, 0.f, 0.f});  // beyond 10 and outside the trigger's reach
  e.Step(kFrame);
  ASSERT_EQ(monster->state, "hunt");
  // The player slips away behind a wall: the sight check at the hunt's end sees nothing.
  player->transform().setPosition({0.f, 0.f, 60.f});
  // Seen from (30, 0, 0), the line to the player crosses z = 57 at x = 1.5, inside the wall's -3
  // to 3.
  Wall({0.f, 1.f, 57.f}, {6.f, 6.f, 0.5f});
  int frames = 0;
  while (monster->state == "hunt" && frames++ < 60 * 60) e.Step(kFrame);
  ASSERT_EQ(monster->state, "search");
  EXPECT_TRUE(monster->highAlert);
  EXPECT_EQ(monster->alertless, 5.f);

  const Vec3 around = player->transform().position();
  // alertless holds the radius of the next search: each pick uses it and then adds 5, so 5, 10, 15
  // and 20 are used and the value ends at 25, where the alert is over.
  for (float radius : {5.f, 10.f, 15.f, 20.f}) {
    SCOPED_TRACE(radius);
    ASSERT_TRUE(monster->highAlert);
    // Checked before the pick, since the pick with radius 20 also ends the alert and drops the
    // speed to 2.
    EXPECT_EQ(monster->nav->speed, 5.f) << "the chase speed is kept while alert";
    monster->state = "idle";
    e.Step(kFrame);
    EXPECT_LE(Flat(monster->nav->destination(), around), radius + 0.001f);
    EXPECT_EQ(monster->alertless, radius + 5.f);
  }
  EXPECT_FALSE(monster->highAlert);
  EXPECT_EQ(monster->nav->speed, 2.f);
  EXPECT_EQ(monster->anim->speed(), 1.f);
}

TEST(Monster, WithoutItsAgentAnimatorOrPlayerItDoesNothingAndSaysSoOnce) {
  for (const char* missing : {"navigation agent", "animator", "player"}) {
    SCOPED_TRACE(missing);
    engine::Engine e;
    nav::NavWorld::Current().SetNavMesh(OpenFloor());
    if (std::string(missing) != "player") e.CreateGameObject("Player");
    engine::GameObject* go = e.CreateGameObject("Beast");
    if (std::string(missing) != "navigation agent") go->AddComponent<nav::NavMeshAgent>();
    if (std::string(missing) != "animator") go->AddComponent<anim::Animator>();
    auto* monster = go->AddComponent<Monster>();
    // Ten frames and a direct sight check give many chances to complain, yet the log must hold one
    // line.
    e.StepFrames(10, kFrame);
    monster->CheckSight();
    EXPECT_EQ(monster->state, "idle");
    EXPECT_EQ(e.log().Count(std::string("Monster has no ") + missing), 1);
  }
}

TEST(Monster, TheMapKindRejectsOutOfRangeAndUnknownFields) {
  // The first three values are out of range, speed is not a known field, and takipteKal is given a
  // number instead of a boolean.
  for (const char* bad : {R"({"runSpeed": 60})", R"({"maxNavDistance": 0})", R"({"eyeHeight": -1})",
                          R"({"speed": 2})", R"({"takipteKal": 1})"}) {
    SCOPED_TRACE(bad);
    const nlohmann::json j = nlohmann::json::parse(bad);
    EXPECT_ANY_THROW(MapMonsterKind::Check(engine::DataNode(j, "m.json", "objects[0].fields")));
  }
  const nlohmann::json good = {{"regularSpeed", 1.5}, {"takipteKal", false}};
  EXPECT_NO_THROW(MapMonsterKind::Check(engine::DataNode(good, "m.json", "objects[0].fields")));
  EXPECT_TRUE(MapObjectKinds::IsKnown("Monster"));
}

}  // namespace
