// The earlier attack on the test floor, on templates built to carry it: its hit-chance table, the full
// damage record from the first moment of each life, and an online bot's shot without an aiming gate.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack1_Backup.h"
#include "core/save/SaveManager.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {

constexpr const char* kBot = "SoldierA_Earlier";
constexpr const char* kLocal = "LocalEnemy_Earlier";

// Registers both variants and hands back the same rig, so the call can be chained. It has to run
// before a fighter is created under either name.
FighterRig& Rig(FighterRig& rig) {
  rig.EarlierVariants("SoldierA", kBot);
  rig.EarlierVariants("LocalEnemy", kLocal);
  return rig;
}

// Expects the variants to be registered already, so callers run Rig first. It returns the attack
// rather than the bot; the bot is reached through the component's gameObject.
Enemy_Attack1_Backup* Shooter(FighterRig& rig) {
  GameObject* bot = rig.Bot(kBot, 0, Vec3(0.f));
  rig.Step();
  return FighterRig::OnlyShoots<Enemy_Attack1_Backup>(bot);
}

}  // namespace

TEST(Enemy_Attack1_Backup, TheHitChanceTableKeepsTheSkillHandicapUpClose) {
  struct Case {
    float distance;
    int iq;
    int chance;
  };
  // Up to 100 m the handicap is subtracted from a base that falls with distance, and a limit
  // belongs to the nearer band. At 3 m that is 100 - 15 = 85, at 10 m 80 - 0 = 80, at 10.01 m 70 -
  // 15 = 55. Beyond 100 m the chance is 20 whatever the handicap.
  const Case cases[] = {{3.f, 15, 85},    {0.f, 0, 100},   {5.f, 10, 90},   {5.01f, 10, 70}, {10.f, 0, 80},
                        {10.01f, 15, 55}, {20.f, 0, 70},   {20.01f, 0, 60}, {40.f, 10, 50},  {60.f, 0, 50},
                        {80.f, 15, 20},   {100.f, 10, 15}, {101.f, 15, 20}, {120.f, 0, 20}};
  FighterRig rig;
  auto* attack = FighterRig::Of<Enemy_Attack1_Backup>(Rig(rig).Bot(kBot, 0, Vec3(0.f)));
  ASSERT_NE(attack, nullptr);
  for (const Case& c : cases) {
    attack->iqSeviye = c.iq;
    attack->HitChanceHesapla(c.distance);
    EXPECT_EQ(attack->hitChance, c.chance) << c.distance << " m, iq " << c.iq;
  }
}

TEST(Enemy_Attack1_Backup, TheDamageRecordIsTheFullDamageAtOnceWithoutTheDifficulty) {
  for (const char* templateName : {kBot, kLocal}) {
    SCOPED_TRACE(templateName);
    FighterRig rig;
    {
      Engine::ConstructionScope scope(rig.e);
      rig.e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    }
    // A high difficulty is saved on purpose: the record must come out the same with it, for the
    // online bot as well as for the local enemy.
    SaveManager::SetInt("zorlukLevel", 9);
    GameObject* go = templateName == std::string(kBot) ? Rig(rig).Bot(kBot, 2, Vec3(0.f))
                                                       : Rig(rig).Local(kLocal, Vec3(0.f));
    auto* attack = FighterRig::Of<Enemy_Attack1_Backup>(go);
    ASSERT_NE(attack, nullptr);
    // The damage is changed while the object is off, so the enable that follows builds the record
    // from 101 as a new life would. No step comes between that enable and the checks.
    go->SetActive(false);
    attack->AttackDamage = 101;
    go->SetActive(true);
    EXPECT_EQ(attack->AttackDamage, 101) << "no difficulty factor";
    EXPECT_EQ(attack->ghostMessage[0], 101.f) << "the whole damage, before any frame";
    // An online bot signs its record with its player id, here the base plus slot 2, while a local
    // enemy signs with 0.
    EXPECT_EQ(attack->ghostMessage[1], templateName == std::string(kBot) ? AIPlayerIDBase + 2.f : 0.f);
    EXPECT_EQ(attack->readyToFireTimer, 0.f) << "no trigger delay a perception could hold on to";
  }
}

TEST(Enemy_Attack1_Backup, AnOnlineBotFiresAtTheFirstRayThatMeetsAFighterAndDropsATargetBehindAWall) {
  for (const bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "behind a wall" : "in the open");
    FighterRig rig;
    Rig(rig);
    auto* attack = Shooter(rig);
    // The wall stands at 5 m, between the bot and the foe at 12 m, so it is the first thing the
    // ray meets.
    if (wall) rig.Wall("Cover", Vec3(0.f, 1.f, 5.f), Vec3(4.f, 3.f, 0.5f));
    GameObject* foe = rig.Soldier("foe", 2, Vec3(0.f, 0.f, 12.f));
    FighterRig::Hub(&attack->gameObject())->CallEventEnemySetNavTarget(foe);
    const int full = attack->bulletClip;
    rig.Step(2);
    if (wall) {
      EXPECT_EQ(attack->bulletClip, full);
      EXPECT_EQ(FighterRig::Hub(&attack->gameObject())->myTarget.get(), nullptr);
      continue;
    }
    EXPECT_EQ(attack->bulletClip, full - 1) << "no aiming first";
    EXPECT_EQ(attack->hitChance, 70 - attack->iqSeviye) << "12 m";
    // One shot was fired in the first two frames, and the next ones fall about 0.3 s and 0.6 s
    // later, which makes three in all by 0.7 s.
    rig.StepFor(0.7f);
    EXPECT_EQ(attack->bulletClip, full - 3) << "one shot per decision, every 0.3 s";
  }
}
