// The campaign's spawn zones, their doors and the zone registry, with scripted draws.
#include "platform/engine/Random.h"
#include "tests/ai/CampaignWorld.h"

using namespace campaigntest;

// A zone's whole run in three shapes: it polls for the player, releases its number of enemies per
// batch for the given repeats, then either switches the next zone on or arms its door, and
// switches itself off.
TEST(SpawnerProximity, ReleasesItsBatchesThenHandsOverAndSwitchesOff) {
  struct Case {
    const char* name;
    int number, repeat;
    bool door;
    int released;    // enemies out at the end
    // For three kinds twice this is 2 x 0.9 s of slot waits, 2 x 0.4 s after the batches and 0.1
    // s, so 2.7 s plus six frames.
    float handOver;  // seconds after the player came in range
  };
  // Each slot: one frame and a scripted 0.3 s wait; each batch then 0.4 s.
  const Case cases[] = {
      {"no batch", 3, 0, false, 0, 0.1f},
      {"three kinds twice", 3, 2, false, 6, 2 * (3 * (0.3f + kFrame) + 0.4f) + 0.1f},
      {"a door zone", 1, 1, true, 1, 0.3f + kFrame + 0.4f + 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignWorld w;
    const auto s0 = w.AddEnemies(Kind::Skeleton_0, 2);
    const auto s1 = w.AddEnemies(Kind::Skeleton_1, 2);
    const auto s2 = w.AddEnemies(Kind::Skeleton_2, 2);
    SpawnerProximity* zone = w.AddZone(
        "zone", {0, 0, 0}, {Kind::Skeleton_0, Kind::Skeleton_1, Kind::Skeleton_2}, c.number, c.repeat);
    zone->minDelay = 0.2f;
    zone->maxDelay = 0.6f;
    zone->nextActiveDelay = 0.4f;
    SpawnerProximity* next = w.AddZone("next", {0, 0, 50}, {Kind::Skeleton_0}, 1, 1);
    DoorManager* door = w.AddDoor("door");
    zone->nextToActive = &next->gameObject();
    zone->isDoor = c.door;
    if (c.door) zone->doorScript = door;
    // Six draws cover the largest case, two batches of three slots; 0.3 lies between minDelay and
    // maxDelay.
    w.e.random().ScriptFloatDraws(std::vector<float>(6, 0.3f));

    zone->gameObject().SetActive(true);
    w.StepFor(1.f);
    EXPECT_TRUE(zone->gameObject().activeSelf()) << "the player is far away";
    EXPECT_EQ(zone->originrepeatTime, c.repeat);
    w.PlayerAt({0, 0, 4});
    w.StepFor(0.5f);  // the next poll sees the player
    // With no batch this is 0 s, so the zone is looked at right after the poll; the 0.6 s that
    // follows ends 0.5 s past the expected hand-over.
    w.StepFor(c.handOver - 0.1f);
    EXPECT_TRUE(zone->gameObject().activeSelf()) << "still releasing";
    w.StepFor(0.6f);
    EXPECT_FALSE(zone->gameObject().activeSelf());
    EXPECT_EQ(CampaignWorld::Active(s0) + CampaignWorld::Active(s1) + CampaignWorld::Active(s2), c.released);
    if (c.released == 6) {
      for (const auto* kind : {&s0, &s1, &s2}) EXPECT_EQ(CampaignWorld::Active(*kind), 2);
    }
    EXPECT_EQ(next->gameObject().activeSelf(), !c.door) << "the next zone comes on unless a door is armed";
    EXPECT_EQ(door->enabled(), c.door);
    EXPECT_EQ(door->collider->enabled(), c.door);
  }
}

TEST(SpawnerProximity, APlayerExactlyAtTheRadiusDoesNotWakeTheZone) {
  CampaignWorld w;
  const auto wolves = w.AddEnemies(Kind::Wolf_1, 1);
  SpawnerProximity* zone = w.AddZone("zone", {0, 0, 0}, {Kind::Wolf_1}, 1, 1, 5.f);
  // The distance test is strict: 5 is not below the radius of 5, while 4.99 is.
  w.PlayerAt({0, 0, 5});
  zone->gameObject().SetActive(true);
  w.StepFor(2.f);
  EXPECT_EQ(CampaignWorld::Active(wolves), 0);
  w.PlayerAt({0, 0, 4.99f});
  w.StepFor(1.f);
  EXPECT_EQ(CampaignWorld::Active(wolves), 1);
  EXPECT_EQ(wolves[0]->transform().position(), (Vec3{0, 0, 1})) << "at the zone's spawn point";
}

TEST(MonsterSpawnerManager, ARespawnRestartsTheCheckpointsZoneAndClosesEveryDoor) {
  CampaignWorld w;
  // Ten are enough for both zones in full, 2 x 2 and 2 x 3, so an empty pool cannot hide a missing
  // release.
  const auto minotaurs = w.AddEnemies(Kind::Minotaur_0, 10);
  SpawnerProximity* one = w.AddZone("zone1", {0, 0, 0}, {Kind::Minotaur_0, Kind::Minotaur_0}, 2, 2);
  SpawnerProximity* two = w.AddZone("zone2", {0, 0, 0}, {Kind::Minotaur_0, Kind::Minotaur_0}, 2, 3);
  for (SpawnerProximity* z : {one, two}) z->minDelay = z->maxDelay = 0.3f;
  DoorManager* door = w.AddDoor("door");
  MonsterSpawnerManager* zones = w.AddRegistry();
  // spawners is indexed by checkpoint number, so slot 0 is left null; allSpawners lists the zones
  // without that gap.
  zones->spawners = {nullptr, one, two};
  zones->allSpawners = {one, two};
  zones->doors = {door};
  w.PlayerAt({0, 0, 1});

  zones->ActivateSpawner(2);
  w.StepFor(0.5f);  // zone 2's first enemies are out
  // The exact number out at this moment does not matter; it is kept so that zone 1's 2 x 2 can be
  // added to it below.
  const int out = CampaignWorld::Active(minotaurs);
  EXPECT_GT(out, 0);
  door->setEnabled(true);
  door->collider->setEnabled(true);

  zones->ActivateSpawner(1);  // the respawn at checkpoint 1
  EXPECT_FALSE(two->gameObject().activeSelf()) << "zone 2 stops mid-batch";
  EXPECT_TRUE(one->gameObject().activeSelf());
  EXPECT_EQ(one->originrepeatTime, 2);
  EXPECT_FALSE(door->enabled() || door->collider->enabled());
  w.StepFor(5.f);
  EXPECT_EQ(CampaignWorld::Active(minotaurs), out + 4) << "zone 1's full batches; zone 2's enemies stay";

  // Below the array, the null slot and one past the end: each must switch the zones off and start
  // none. Zone 1 is put on first so that the switching off shows.
  for (const int bad : {-1, 0, 3}) {
    SCOPED_TRACE(bad);
    one->gameObject().SetActive(true);
    zones->ActivateSpawner(bad);
    EXPECT_FALSE(one->gameObject().activeSelf() || two->gameObject().activeSelf());
  }
}

TEST(DoorManager, OpensOncePerArmingForThePlayerOnly) {
  CampaignWorld w;
  DoorManager* door = w.AddDoor("door");
  SpawnerProximity* behind = w.AddZone("behind", {0, 0, 0}, {}, 0, 0);
  door->nextToActive = &behind->gameObject();
  physics::BoxCollider* stranger;
  {
    Engine::ConstructionScope scope(w.e);
    stranger = w.e.CreateGameObject("stranger")->AddComponent<physics::BoxCollider>();
  }
  // The handler is called directly, not through physics, so a disabled collider does not hold the
  // call back and the door itself must refuse it.
  door->OnTriggerStay(*w.playerVolume);  // closed: nothing
  EXPECT_FALSE(door->animator->GetBool("open"));
  door->setEnabled(true);
  door->collider->setEnabled(true);
  door->OnTriggerStay(*stranger);
  EXPECT_FALSE(door->animator->GetBool("open"));
  door->OnTriggerStay(*w.playerVolume);
  EXPECT_TRUE(door->animator->GetBool("open"));
  EXPECT_TRUE(behind->gameObject().activeSelf());
  EXPECT_FALSE(door->collider->enabled()) << "a second visit finds the volume off";
  // The animator's open flag is already true after the first visit, so the zone behind is switched
  // off to make a second opening visible.
  behind->gameObject().SetActive(false);
  door->OnTriggerStay(*w.playerVolume);
  EXPECT_FALSE(behind->gameObject().activeSelf());
}
