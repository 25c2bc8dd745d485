// The reset on the test floor: an online bot's spawn protection timeline and its mesh by id, a campaign
// enemy's random mesh and its local reset that switches its thinking back on where it is sent.
#include <gtest/gtest.h>

#include <set>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_DestinationReached.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "ai/Enemy_Reset.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {
// Bots and campaign enemies are enabled, switched off and on, or reset, and their hit boxes,
// meshes and components are read back. The protection test samples fixed moments after an enable,
// the mesh test looks at the choice made at each enable, and the last test kills an enemy before
// resetting it. This helper is true only if every hit box is enabled, so one box left off is
// enough to fail a check for true; an empty list also gives true.
bool CollidersOn(const Enemy_Reset& reset) {
  bool on = true;
  for (const auto& c : reset.hitBox) on = on && c->enabled();
  return on;
}
}  // namespace

TEST(Enemy_Reset, AnOnlineBotIsProtectedForTwoPointSixSecondsAtEveryEnable) {
  FighterRig rig;
  GameObject* bot = rig.Bot("SoldierA", 1, Vec3(0.f));
  auto* reset = FighterRig::Of<Enemy_Reset>(bot);
  // The sample times lie about 0.05 s away from each change, so frame rounding cannot tip them
  // over. For example, 2.45 falls after step 20 at 2.4 (hidden) and 2.55 after step 21 at 2.5
  // (shown).
  struct Moment {
    float at;  // seconds since the enable
    bool colliders, mesh, effect;
  };
  // Blink steps at 0.5, 0.6, ...: shown on odd steps, hidden on even ones, shown from step 21 (2.5 s).
  const Moment moments[] = {{0.f, false, false, false},  {0.35f, false, false, false},
                            {0.45f, false, false, true}, {0.55f, false, true, true},
                            {0.65f, false, false, true}, {0.75f, false, true, true},
                            {2.45f, false, false, true}, {2.55f, false, true, true},
                            {2.65f, true, true, true},   {4.f, true, true, true}};
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life == 0 ? "the first enable" : "a respawn");
    if (life == 1) {
      bot->SetActive(false);
      bot->SetActive(true);
    }
    const float start = engine::Time::time();
    for (const Moment& m : moments) {
      // Steps only the time still missing up to this moment, measured from the start, so overshoot
      // from whole frames does not add up over the table.
      rig.StepFor(m.at - (engine::Time::time() - start));
      SCOPED_TRACE(m.at);
      EXPECT_EQ(CollidersOn(*reset), m.colliders);
      EXPECT_EQ(reset->characterMesh->enabled(), m.mesh);
      if (life == 0 || m.effect) {  // once shown, the effect stays on
        EXPECT_EQ(reset->spawnEffectGO->activeSelf(), m.effect);
      }
    }
    // On a respawn the effect object is already active and its flag proves nothing. The play count
    // shows that it was started again.
    EXPECT_GE(reset->spawnEffectParticle->playCount(), life + 1);
  }
}

TEST(Enemy_Reset, AnOnlineBotWearsTheMeshOfItsIdModuloThreeACampaignEnemyARandomOne) {
  FighterRig rig;
  GameObject* bot = rig.Bot("SoldierA", 4, Vec3(0.f));
  auto* reset = FighterRig::Of<Enemy_Reset>(bot);
  EXPECT_EQ(reset->characterMesh.get(), reset->characterMeshesGO[0]->GetComponent<ui::MeshRenderer>())
      << "enabled before its id came: the template's id 0";
  // The mesh is chosen on enable, so the id that arrived after the first one takes effect only
  // with this switch off and on.
  bot->SetActive(false);
  bot->SetActive(true);
  EXPECT_EQ(reset->characterMesh.get(),
            reset->characterMeshesGO[(AIPlayerIDBase + 4) % 3]->GetComponent<ui::MeshRenderer>());
  int shown = 0;
  for (const auto& mesh : reset->characterMeshesGO) shown += mesh->activeSelf();
  EXPECT_EQ(shown, 1);

  // Local: one uniform draw over the meshes at every enable; across a few enemies both come up.
  std::set<int> seen;
  // Kept outside the loop because the collider check at the end uses the last enemy created.
  GameObject* enemy = nullptr;
  for (int i = 0; i < 20; ++i) {
    // Switched on anew for each enemy, so that the count below covers one enemy's draws.
    rig.random().RecordDraws(true);
    enemy = rig.Local("LocalEnemy", Vec3(5.f + i, 0.f, 0.f));
    const auto* local = FighterRig::Of<Enemy_Reset>(enemy);
    const int meshes = static_cast<int>(local->characterMeshesGO.size());
    int draws = 0;
    // A draw counts only if its range is the number of meshes and its result is the id in use,
    // which ties the shown mesh to that draw.
    for (const auto& d : rig.random().intDraws())
      draws += d.min == 0 && d.max == meshes && d.result == local->characterMeshID;
    EXPECT_EQ(draws, 1);
    for (int m = 0; m < meshes; ++m)
      EXPECT_EQ(local->characterMeshesGO[m]->activeSelf(), m == local->characterMeshID);
    seen.insert(local->characterMeshID);
  }
  // Twenty even draws between two meshes would all agree with a chance of 2 in 2^20, about one in
  // 524,000.
  EXPECT_EQ(seen.size(), 2u);
  auto* local = FighterRig::Of<Enemy_Reset>(enemy);
  EXPECT_TRUE(CollidersOn(*local)) << "no protection for a campaign enemy";
}

TEST(Enemy_Reset, ALocalResetSwitchesTheThinkingOnAndWarpsTheAgent) {
  FighterRig rig;
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
  rig.Step();
  Enemy_Master* hub = FighterRig::Hub(enemy);
  hub->CallEventEnemyDie();
  // Set by hand after the death, so that the cleared flag below can only come from the reset.
  hub->isNavPaused = true;
  for (engine::Component* c : std::initializer_list<engine::Component*>{
           FighterRig::Of<Enemy_Attack>(enemy), FighterRig::Of<Enemy_Detection>(enemy),
           FighterRig::Of<Enemy_NavPursue>(enemy), FighterRig::Of<Enemy_NavWander>(enemy),
           FighterRig::Of<Enemy_DestinationReached>(enemy), FighterRig::Of<nav::NavMeshAgent>(enemy)})
    EXPECT_FALSE(c->enabled()) << "off at the death";
  FighterRig::Of<Enemy_Reset>(enemy)->EnemyReset(Vec3(10.f, 0.f, -5.f));
  EXPECT_FALSE(hub->isNavPaused);
  for (engine::Component* c : std::initializer_list<engine::Component*>{
           FighterRig::Of<Enemy_Attack>(enemy), FighterRig::Of<Enemy_Detection>(enemy),
           FighterRig::Of<Enemy_NavPursue>(enemy), FighterRig::Of<Enemy_NavWander>(enemy),
           FighterRig::Of<Enemy_DestinationReached>(enemy), FighterRig::Of<nav::NavMeshAgent>(enemy)})
    EXPECT_TRUE(c->enabled());
  // No frame is stepped after the reset, so the enemy must already be there: it was moved at once
  // and did not walk. Height is not compared.
  EXPECT_NEAR(enemy->transform().position().x, 10.f, 0.01f);
  EXPECT_NEAR(enemy->transform().position().z, -5.f, 0.01f);
}
