// The campaign level's small pieces on a bare level: the registry's delayed zone start and reset, the
// end point, the pickup pool, the trap's sound and the tutorial trigger.
#include "ai/Checkpoint.h"
#include "ai/CheckpointManager.h"
#include "ai/ProbsPoolManager.h"
#include "ai/TrapSound.h"
#include "ai/TutorBox.h"
#include "platform/audio/AudioRecorder.h"
#include "services/KilnAds.h"
#include "tests/ai/CampaignWorld.h"

using namespace campaigntest;

namespace {

// Checkpoint spots 0..2 (1 and 2 armed) and the end point 3, the registry, and one zone per start.
struct Level : CampaignWorld {
  // The base constructor has already made the SaveManager, so the saved checkpoint can be written
  // before the registry exists.
  explicit Level(int saved) {
    SaveManager::SetInt("Tutor", 1);
    SaveManager::SetInt("Checkpoint", saved);
    Engine::ConstructionScope scope(e);
    for (int id = 0; id <= 3; ++id) {
      GameObject* go = e.CreateGameObject("Checkpoint " + std::to_string(id));
      auto* spot = go->AddComponent<Checkpoint>();
      spot->checkpointID = id;
      spot->endGamePoint = id == 3;
      if (id > 0) go->AddComponent<physics::BoxCollider>()->setTrigger(true);
      spots.push_back(spot);
    }
    enemies = AddEnemies(Kind::Skeleton_0, 6);
    zones = AddRegistry();
    for (int id = 0; id <= 2; ++id) {
      // The zones share the origin and spawn one enemy each, so one player position serves
      // whichever zone is on.
      SpawnerProximity* z = AddZone("zone" + std::to_string(id), {0, 0, 0}, {Kind::Skeleton_0}, 1, 1);
      zones->spawners.push_back(z);
      zones->allSpawners.push_back(z);
    }
    registry = e.CreateGameObject("CheckpointManager")->AddComponent<CheckpointManager>();
    e.Step(kFrame);
  }
  bool On(int zone) const {
    return zones->spawners[static_cast<std::size_t>(zone)]->gameObject().activeSelf();
  }

  std::vector<Checkpoint*> spots;
  std::vector<GameObject*> enemies;
  MonsterSpawnerManager* zones = nullptr;
  CheckpointManager* registry = nullptr;
};

}  // namespace

// Runs a start from the save, a start after a newly applied checkpoint, and a reset, in that order
// on one level. Each delay is tested from both sides or waited out.
TEST(CheckpointManager, StartCheckpointsWakesTheSavedZoneHalfASecondLaterAndResetEmptiesTheLevel) {
  Level w(2);
  w.registry->StartCheckpoints();
  // 0.45 s falls short of the half second and the next 0.1 s passes it, so a zone that wakes too
  // early or too late fails.
  w.StepFor(0.45f);
  EXPECT_FALSE(w.On(2));
  w.StepFor(0.1f);
  EXPECT_TRUE(w.On(2));
  EXPECT_FALSE(w.On(0) || w.On(1));

  // Paid at checkpoint 1 and respawned there.
  w.registry->ApplyNewCheckPoint(1);
  // The new start must switch zone 1 on and also switch zone 2, left on by the first start, off
  // again.
  w.registry->StartCheckpoints();
  w.StepFor(0.6f);
  EXPECT_TRUE(w.On(1));
  EXPECT_FALSE(w.On(2));

  // The player stands 1 unit from zone 1, within the default proximity of 5, so the zone spawns
  // its single enemy.
  w.PlayerAt({0, 0, 1});
  w.StepFor(1.f);
  EXPECT_EQ(CampaignWorld::Active(w.enemies), 1);
  // Moving the player 100 units away keeps zone 0 from spawning once it is switched on by hand.
  // That zone is on so that the reset has more than the current zone to clear.
  w.PlayerAt({0, 0, 100});
  w.zones->spawners[0]->gameObject().SetActive(true);
  w.registry->Reset();
  w.StepFor(0.45f);
  EXPECT_TRUE(w.On(0)) << "the reset waits 0.5 s";
  w.StepFor(0.1f);
  EXPECT_EQ(CampaignWorld::Active(w.enemies), 0);
  EXPECT_FALSE(w.On(0) || w.On(1) || w.On(2));
}

// Passes if both calls return and the registry still has a last checkpoint, with neither an enemy
// pool nor a zone registry in the level.
TEST(CheckpointManager, ALevelWithoutZonesOrPoolIgnoresStartAndReset) {
  CampaignWorld w;
  w.e.Destroy(&w.pool->gameObject());
  CheckpointManager* registry;
  {
    Engine::ConstructionScope scope(w.e);
    w.e.CreateGameObject("Checkpoint 0")->AddComponent<Checkpoint>();
    registry = w.e.CreateGameObject("CheckpointManager")->AddComponent<CheckpointManager>();
  }
  w.e.Step(kFrame);
  // Confirms the premise: if either object were still there, the calls below would not test its
  // absence.
  ASSERT_EQ(Enemy_Pooling::Instance(), nullptr);
  ASSERT_EQ(MonsterSpawnerManager::instance(), nullptr);
  registry->StartCheckpoints();
  registry->Reset();
  w.StepFor(1.f);
  EXPECT_TRUE(registry->lastCheckPoint);
}

TEST(Checkpoint, TheEndPointSavesItsNumberOnceAndSpotsStayArmed) {
  Level w(1);
  physics::BoxCollider* stranger;
  {
    Engine::ConstructionScope scope(w.e);
    stranger = w.e.CreateGameObject("stranger")->AddComponent<physics::BoxCollider>();
  }
  Checkpoint* end = w.spots[3];
  // The stranger lacks the "Player" tag, so the save must stay at 1.
  end->OnTriggerEnter(*stranger);
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 1);
  end->OnTriggerEnter(*w.playerVolume);
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 3);
  EXPECT_FALSE(end->GetComponent<physics::Collider>()->enabled()) << "the end point acts once";
  // Putting the save back to 1 makes a second write of 3 visible. The handler is called directly,
  // so it must refuse by itself; the disabled collider cannot block this call.
  SaveManager::SetInt("Checkpoint", 1);
  end->OnTriggerEnter(*w.playerVolume);
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 1);

  w.spots[2]->OnTriggerEnter(*w.playerVolume);  // the dialog's spot: declining leaves it armed
  EXPECT_TRUE(w.spots[2]->GetComponent<physics::Collider>()->enabled());
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 1);
}

TEST(ProbsPoolManager, DropsTheFirstFreeBoxAndTheVideoPickupsOnlyWhileAVideoIsReady) {
  CampaignWorld w;
  ProbsPoolManager* pool;
  KilnAds* ads;
  std::vector<GameObject*> health;
  {
    Engine::ConstructionScope scope(w.e);
    ads = w.e.CreateGameObject("KilnAds")->AddComponent<KilnAds>();
    pool = w.e.CreateGameObject("ProbsPoolManager")->AddComponent<ProbsPoolManager>();
    for (int i = 0; i < 2; ++i) {
      health.push_back(w.e.CreateGameObject("health" + std::to_string(i)));
      pool->healtBoxs.push_back(health.back());
    }
    pool->moneyBags = w.e.CreateGameObject("moneyBag");
    pool->healthKit = w.e.CreateGameObject("healthKit");
    // Both video pickups start off, so being active later can come from a drop.
    pool->moneyBags->SetActive(false);
    pool->healthKit->SetActive(false);
  }
  w.e.Step(kFrame);
  ASSERT_EQ(ProbsPoolManager::Instance(), pool);
  ASSERT_EQ(KilnAds::Static(), ads);
  health[1]->SetActive(false);  // box 0 already lies in the level
  // With box 0 in use, the first drop must take box 1. The second finds no free box, so box 1 must
  // stay at x = 1 and box 0 at the origin.
  pool->DropHealthBox({1, 0, 0});
  pool->DropHealthBox({2, 0, 0});
  EXPECT_TRUE(health[1]->activeSelf());
  EXPECT_EQ(health[1]->transform().position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(health[0]->transform().position(), (Vec3{})) << "the second death drops nothing";
  pool->DropAmmoBox({});  // an empty list

  // With the ready flag false, neither video pickup may appear; the same calls are repeated below
  // with it true.
  ads->gostermeyeHazir = false;
  pool->DropMoneyBagVideo({3, 0, 0});
  pool->DropHealthKit({3, 0, 0});
  EXPECT_FALSE(pool->moneyBags->activeSelf() || pool->healthKit->activeSelf());
  ads->gostermeyeHazir = true;
  pool->DropMoneyBagVideo({4, 0, 0});
  // Unlike the health boxes, the bag is moved even while it is active, so it ends at x = 5 and not
  // 4.
  pool->DropMoneyBagVideo({5, 0, 0});
  pool->DropHealthKit({6, 0, 0});
  EXPECT_TRUE(pool->moneyBags->activeSelf());
  EXPECT_EQ(pool->moneyBags->transform().position(), (Vec3{5, 0, 0})) << "the same bag moves";
  EXPECT_EQ(pool->healthKit->transform().position(), (Vec3{6, 0, 0}));
}

TEST(TrapSound, TheAnimationEventPlaysTheSoundFromItsStart) {
  CampaignWorld w;
  TrapSound* trap;
  {
    Engine::ConstructionScope scope(w.e);
    GameObject* go = w.e.CreateGameObject("Trap");
    trap = go->AddComponent<TrapSound>();
    trap->audioSource = go->AddComponent<audio::AudioSource>();
    trap->audioSource->clip = audio::MakeClip("trapHit", 1.f);
  }
  w.e.Step(kFrame);
  // Called by name, as an animation event would do it, so the test also covers the method's
  // registration.
  ASSERT_TRUE(trap->Methods().Call(*trap, "PlayTrapSound"));
  w.StepFor(0.5f);
  ASSERT_TRUE(trap->Methods().Call(*trap, "PlayTrapSound"));
  EXPECT_EQ(audio::AudioRecorder::Current().CountClip("trapHit"), 2);
  w.StepFor(0.7f);
  // The clip lasts 1 s and the second play began at 0.5 s. At 1.2 s the first play would have
  // ended, but the restarted one runs until 1.5 s.
  EXPECT_TRUE(trap->audioSource->isPlaying()) << "the second play started the clip over";
}

TEST(TutorBox, OnlyThePlayersFirstEntrySwitchesTheTriggerOff) {
  CampaignWorld w;
  TutorBox* box;
  physics::BoxCollider* stranger;
  {
    Engine::ConstructionScope scope(w.e);
    GameObject* go = w.e.CreateGameObject("TutorBox");
    box = go->AddComponent<TutorBox>();
    box->boxColider = go->AddComponent<physics::BoxCollider>();
    stranger = w.e.CreateGameObject("stranger")->AddComponent<physics::BoxCollider>();
  }
  // The stranger goes first, while the trigger is still on, so a box that reacts to any collider
  // is caught here.
  box->OnTriggerEnter(*stranger);
  EXPECT_TRUE(box->boxColider->enabled());
  box->OnTriggerEnter(*w.playerVolume);
  EXPECT_FALSE(box->boxColider->enabled());
}
