// The attack on the test floor: the hit-chance table, the damage record and the difficulty, the aiming
// gate of an online bot's shots, shots at other bots and at the level, the reload, a melee bot's strike,
// the chest's aim window, the timers that outlive the component, and a ghost bot's projectile.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_DestinationReached.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_NavPause.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "core/save/SaveManager.h"
#include "platform/audio/AudioRecorder.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {

// An online bot that only shoots: its target is what the test gives it, it does not move, it decides
// at every chance within 60 m.
GameObject* Shooter(FighterRig& rig, const std::string& templateName, int slot, const Vec3& at) {
  // The bot runs one frame before it is reduced to shooting, so its components have started by the
  // time OnlyShoots changes them.
  GameObject* bot = rig.Bot(templateName, slot, at);
  rig.Step();
  FighterRig::OnlyShoots(bot);
  return bot;
}

// Rounds left in the clip. The tests count shots by how far this number has fallen.
int Clip(GameObject* bot) {
  return FighterRig::Of<Enemy_Attack>(bot)->bulletClip;
}

}  // namespace

TEST(Enemy_Attack, TheHitChanceFallsWithTheDistanceAndTheSkillHandicap) {
  struct Case {
    float distance;
    int iq;
    int chance;
  };
  // Up to 10 m the handicap has no effect: 100 to 5 m, then 95. From there to 100 m it is
  // subtracted from the band's base, so 12 m with 15 gives 80 - 15 = 65 and 100 m with 15 gives 25
  // - 15 = 10. Beyond 100 m the chance is 15 for everyone. A limit belongs to the nearer band.
  const Case cases[] = {{0.f, 15, 100},  {5.f, 15, 100},   {5.01f, 15, 95}, {7.f, 0, 95},    {7.f, 15, 95},
                        {10.f, 10, 95},  {10.01f, 10, 70}, {12.f, 0, 80},   {12.f, 15, 65},  {15.f, 10, 70},
                        {15.5f, 10, 60}, {20.f, 0, 70},    {40.f, 10, 50},  {41.f, 15, 35},  {60.f, 0, 50},
                        {80.f, 10, 25},  {100.f, 15, 10},  {101.f, 0, 15},  {101.f, 15, 15}, {500.f, 10, 15}};
  FighterRig rig;
  auto* attack = FighterRig::Of<Enemy_Attack>(rig.Bot("SoldierA", 0, Vec3(0.f)));
  for (const Case& c : cases) {
    // Set before the call because the handicap goes into the chance while it is being worked out.
    attack->iqSeviye = c.iq;
    attack->HitChanceHesapla(c.distance);
    EXPECT_EQ(attack->hitChance, c.chance) << c.distance << " m, iq " << c.iq;
  }
}

TEST(Enemy_Attack, TheDamageRecordIsThreeQuartersOfTheDamageHalfASecondAfterEachEnable) {
  struct Case {
    const char* templateName;
    int saved;  // "zorlukLevel"; -99: none saved
    int damage;
    int scaled, record;
  };
  // Each level adds a tenth for a local enemy: level 3 turns 100 into 130, and three quarters of
  // that, 97.5, are cut to 97. Level -1 doubles the damage as level 10 does, so 7 becomes 14 and
  // the record 10. With nothing saved the damage stays as it is, and an online bot ignores the
  // level altogether.
  const Case cases[] = {{"SoldierA", 3, 100, 100, 75},     {"SoldierA", 3, 101, 101, 75},
                        {"LocalEnemy", -99, 100, 100, 75}, {"LocalEnemy", 3, 100, 130, 97},
                        {"LocalEnemy", 9, 100, 190, 142},  {"LocalEnemy", 10, 100, 200, 150},
                        {"LocalEnemy", -1, 7, 14, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.templateName) + " level " + std::to_string(c.saved));
    FighterRig rig;
    {
      Engine::ConstructionScope scope(rig.e);
      rig.e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    }
    if (c.saved != -99) SaveManager::SetInt("zorlukLevel", c.saved);
    GameObject* go = c.templateName == std::string("SoldierA") ? rig.Bot("SoldierA", 2, Vec3(0.f))
                                                               : rig.Local(c.templateName, Vec3(0.f));
    auto* attack = FighterRig::Of<Enemy_Attack>(go);
    go->SetActive(false);  // the fighter's damage is set before its next life, as a weapon's is
    attack->AttackDamage = c.damage;
    // Cleared so that the coming enable applies the difficulty to the damage just set.
    attack->difficultReady = false;
    go->SetActive(true);
    EXPECT_EQ(attack->AttackDamage, c.scaled);
    // The two waits bracket the half second: nothing is written at 0.48 s, and the record is there
    // at 0.52 s.
    rig.StepFor(0.48f);
    EXPECT_EQ(attack->ghostMessage[0], 0.f) << "not yet written in this life";
    rig.StepFor(0.04f);
    EXPECT_EQ(attack->ghostMessage[0], static_cast<float>(c.record));
    EXPECT_EQ(attack->ghostMessage[1],
              c.templateName == std::string("SoldierA") ? AIPlayerIDBase + 2.f : 0.f);
  }
  // A new fighter's record is 0 until its first half second has passed.
  FighterRig rig;
  auto* attack = FighterRig::Of<Enemy_Attack>(rig.Bot("SoldierA", 0, Vec3(0.f)));
  rig.StepFor(0.46f);
  EXPECT_EQ(attack->ghostMessage[0], 0.f);
  rig.StepFor(0.06f);
  // Multiplying before dividing keeps the whole-number rounding of the record: 14 * 3 / 4 is 10,
  // while 14 / 4 * 3 would be 9.
  EXPECT_EQ(attack->ghostMessage[0], static_cast<float>(attack->AttackDamage * 3 / 4));
}

TEST(Enemy_Attack, AnOnlineBotFiresAtAFighterOnlyOnceItHasTakenAim) {
  FighterRig rig;
  GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  // Aiming starts from zero, so the delay measured below is the full one.
  attack->readyToFireTimer = 0.f;
  GameObject* foe = rig.Soldier("foe", 2, Vec3(0.f, 0.f, 12.f));
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(foe);
  const int full = Clip(bot);
  rig.Step(2);
  EXPECT_TRUE(attack->readyToFire) << "the first ray met the fighter";
  EXPECT_EQ(attack->openFireTime, Enemy_Attack::kOpenFireTime);
  EXPECT_EQ(Clip(bot), full) << "no shot yet";
  // Together with the two frames before it, this wait stays just short of the moment the bot may
  // fire; the next one goes well past it.
  rig.StepFor(0.85f);
  EXPECT_EQ(Clip(bot), full) << "still taking aim";
  rig.StepFor(0.4f);
  EXPECT_LT(Clip(bot), full) << "about a second after the first ray";
  // Taken after the first shots, so that the cadence below is measured apart from the aiming
  // delay.
  const int afterFirst = Clip(bot);
  EXPECT_NEAR(attack->targetDistance, 12.f, 0.01f);
  EXPECT_EQ(attack->hitChance, 80 - attack->iqSeviye);
  rig.StepFor(1.f);
  EXPECT_EQ(Clip(bot), afterFirst - 3) << "then one shot per decision, every 0.3 s";
  EXPECT_GT(audio::AudioRecorder::Current().CountClip("bot_fire"), 0) << "each shot's sound on every client";
}

TEST(Enemy_Attack, TheChanceComesFromTheDistanceToTheTargetNotFromWhatTheRayHit) {
  FighterRig rig;
  GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  // With the timer at its maximum and the flag set, the bot counts as having taken aim and can
  // fire at its first decision.
  attack->readyToFireTimer = Enemy_Attack::kReadyToFireMax;
  attack->readyToFire = true;
  attack->iqSeviye = 10;
  rig.Soldier("blocker", 2, Vec3(0.f, 0.f, 3.f));  // its body is what the ray meets
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(rig.Soldier("target", 2, Vec3(0.f, 0.f, 30.f)));
  rig.Step(2);
  // The ray hits a body collider, which is a child object, so the fighter's name is found on its
  // parent.
  EXPECT_EQ(attack->hit_AutoFire.gameObject()->transform().parent()->gameObject().name(), "blocker");
  // The blocker at 3 m would have given a chance of 100; the target at 30 m has a base of 60 and,
  // less the handicap, gives 50.
  EXPECT_EQ(attack->hitChance, 60 - 10) << "30 m to the target";
}

TEST(Enemy_Attack, ABotOnBotShotRollsAgainstTheLastSoldierShotsChanceAndSparesTeamMates) {
  struct Case {
    const char* what;
    const char* victim;
    int chance;  // left by an earlier shot at a soldier; 30 before any
    int roll;
    bool hurt;
  };
  // A shot hits when the roll is below the chance: 29 is below 30 and hurts, 30 is not. The last
  // row has the best possible roll against a full chance, so only the shared team can be what
  // spares the victim.
  const Case cases[] = {{"before any soldier shot, a roll of 29", "SoldierB", -1, 29, true},
                        {"before any soldier shot, a roll of 30", "SoldierB", -1, 30, false},
                        {"after a close soldier shot", "SoldierB", 95, 94, true},
                        {"a team-mate", "SoldierA", 100, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FighterRig rig;
    GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
    auto* attack = FighterRig::Of<Enemy_Attack>(bot);
    // A chance of -1 leaves the field alone, so the attack still has the value it was created
    // with.
    if (c.chance >= 0) attack->hitChance = c.chance;
    GameObject* victim = rig.Bot(c.victim, 4, Vec3(0.f, 0.f, 10.f));
    rig.Step();
    // With its detection off the victim finds no target of its own and does not shoot back during
    // the wait.
    FighterRig::Of<Enemy_Detection>(victim)->setEnabled(false);
    rig.StepFor(2.7f);  // past the victim's spawn protection
    attack->readyToFireTimer = Enemy_Attack::kReadyToFireMax;
    attack->readyToFire = true;
    EventProbe* probe = FighterRig::Probe(victim);
    FighterRig::Hub(bot)->CallEventEnemySetNavTarget(victim);
    // Scripted right before the one step that shoots, so that no draw made during the long wait
    // can use up the roll.
    rig.random().ScriptIntDraws({c.roll});
    const int clip = Clip(bot);
    rig.Step();
    ASSERT_EQ(Clip(bot), clip - 1) << "a shot";
    EXPECT_EQ(attack->randomHit, c.roll);
    // A shot at another bot rolls against the chance but does not work it out again, so the value
    // is the same after the shot as before.
    EXPECT_EQ(attack->hitChance, c.chance >= 0 ? c.chance : Enemy_Attack::kFirstHitChance);
    if (c.hurt) {
      // The victim's body collider, its damage record, the bot's id, team and weapon icon.
      EXPECT_EQ(probe->damage, std::vector<int>{static_cast<int>(attack->ghostMessage[0])});
    } else {
      EXPECT_TRUE(probe->damage.empty());
    }
  }
}

TEST(Enemy_Attack, AShotThatMeetsTheLevelDropsTheTarget) {
  FighterRig rig;
  GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  // The aim is marked as taken beforehand, so that finding it false afterwards shows the wall
  // cancelled it.
  attack->readyToFire = true;
  rig.Wall("Container", Vec3(0.f, 1.f, 5.f), Vec3(6.f, 3.f, 1.f));
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(rig.Soldier("behind", 2, Vec3(0.f, 0.f, 12.f)));
  const int clip = Clip(bot);
  rig.Step();
  EXPECT_FALSE(FighterRig::Hub(bot)->myTarget);
  EXPECT_FALSE(attack->readyToFire);
  // The hub and the attack each hold a target. Meeting the level clears only the hub's, so code
  // that asks whether the bot has a target must know which of the two it reads.
  EXPECT_TRUE(attack->attackTarget) << "the attack keeps its target";
  EXPECT_EQ(Clip(bot), clip);
}

TEST(Enemy_Attack, AnEmptyClipReloadsForTwoAndAHalfSeconds) {
  FighterRig rig;
  GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  attack->readyToFireTimer = Enemy_Attack::kReadyToFireMax;
  attack->readyToFire = true;
  // A single round is left, so the first shot empties the clip and starts the reload in the same
  // step.
  attack->bulletClip = 1;
  EventProbe* probe = FighterRig::Probe(bot);
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(rig.Soldier("foe", 2, Vec3(0.f, 0.f, 8.f)));
  rig.Step();
  EXPECT_EQ(attack->bulletClip, 0);
  EXPECT_FALSE(attack->reloaded);
  EXPECT_EQ(probe->Count("Reload"), 1);
  // The waits bracket the reload: at 2.4 s it is still running, and at about 2.52 s the clip is
  // full again.
  rig.StepFor(2.4f);
  EXPECT_FALSE(attack->reloaded);
  EXPECT_FALSE(attack->readyToFire) << "no decisions while reloading";
  rig.StepFor(0.12f);
  EXPECT_TRUE(attack->reloaded);
  EXPECT_EQ(attack->bulletClip, Enemy_Attack::kFullClip);
}

TEST(Enemy_Attack, AMeleeBotStrikesOnlyWhatIsInRangeAndInFront) {
  struct Case {
    Vec3 at;
    bool hurt;
  };
  // The bot faces +z; the dot product of the unnormalised offset with its forward must exceed 0.5.
  const Case cases[] = {{Vec3(0.f, 0.f, 2.f), true},
                        {Vec3(0.f, 0.f, 0.4f), false},
                        {Vec3(0.f, 0.f, -2.f), false},
                        {Vec3(2.f, 0.f, 0.4f), false},
                        {Vec3(0.f, 0.f, 4.f), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.z);
    FighterRig rig;
    GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
    auto* attack = FighterRig::Of<Enemy_Attack>(bot);
    attack->rangerClass = false;
    attack->attackRegularRange = 3.5f;
    // Holds back the bot's own attacks, so the single strike counted is the one called by hand.
    attack->waitForAttack = 1e9f;  // the strike comes from the animation's hit frame below
    GameObject* victim = rig.Bot("SoldierB", 3, c.at);
    rig.Step();
    FighterRig::Of<Enemy_Detection>(victim)->setEnabled(false);
    // The victim must neither look for a target nor walk, or it would leave the spot that the row
    // is about during the wait.
    FighterRig::Of<Enemy_NavWander>(victim)->setEnabled(false);
    rig.StepFor(2.7f);
    // The bot may have turned during the wait, so it is set to face +z again; the expected results
    // hold only for that direction.
    bot->transform().setRotation(engine::IdentityQuat());
    FighterRig::Hub(bot)->CallEventEnemySetNavTarget(victim);
    EventProbe* probe = FighterRig::Probe(victim);
    // Sounds from the wait are dropped, so the count below belongs to this strike alone.
    audio::AudioRecorder::Current().Clear();
    attack->OnEnemyAttack();  // the remote call comes back to this client, the master, at once
    EXPECT_EQ(probe->damage.size(), c.hurt ? 1u : 0u);
    // The sound depends on distance only. The victim at (2, 0, 0.4) is about 2.04 m away, so the
    // strike is heard although it does no damage.
    EXPECT_EQ(audio::AudioRecorder::Current().CountClip("bot_fire"), engine::Magnitude(c.at) <= 3.5f ? 1 : 0)
        << "the strike's sound, in range whether in front or not";
  }
}

TEST(Enemy_Attack, TheChestAimsAtTheTargetForASecondAndAHalfAfterAShotThenTurnsBack) {
  FighterRig rig;
  GameObject* bot = Shooter(rig, "SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  ASSERT_NE(attack->chest, nullptr);
  attack->readyToFireTimer = Enemy_Attack::kReadyToFireMax;
  attack->readyToFire = true;
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(rig.Soldier("foe", 2, Vec3(0.f, 0.f, 5.f)));
  rig.Step();
  // A bot that is not reloaded does not fire, and without another shot the aim window is not
  // started anew, so it can run out.
  attack->reloaded = false;  // one shot only
  rig.StepFor(1.f);
  // The chest looks from its height down at the foe's feet; the body stays level.
  EXPECT_LT((attack->chest->rotation() * engine::vec3::forward).y, -0.2f);
  EXPECT_NEAR((bot->transform().rotation() * engine::vec3::forward).y, 0.f, 1e-4f);
  // Three seconds have now passed since the shot, which leaves time for the window to end and for
  // the chest to turn back.
  rig.StepFor(2.f);
  EXPECT_LT(attack->openFireTime, 0.f) << "lowered without a floor";
  EXPECT_GT((attack->chest->rotation() * engine::vec3::forward).y, -0.05f) << "back to the body's rotation";
}

TEST(Enemy_Attack, ItsTimersRunOnWhileTheComponentIsOffAndStopWithTheObject) {
  FighterRig rig;
  GameObject* bot = rig.Bot("SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  rig.Step();
  // The death switches the attack component off but leaves the object active, which is the state
  // in which the timers are expected to go on.
  FighterRig::Hub(bot)->CallEventEnemyDie();
  EXPECT_FALSE(attack->enabled());
  EXPECT_EQ(attack->bulletClip, Enemy_Attack::kFullClip);
  const float open = attack->openFireTime;
  rig.StepFor(1.f);
  // The timer lost about one second in one second although the component is disabled, so being
  // disabled does not pause it.
  EXPECT_NEAR(attack->openFireTime, open - 1.f, 0.11f);
  // Deactivating the whole object is what halts the timers; the value taken right after it must
  // stay exactly the same.
  bot->SetActive(false);
  const float stopped = attack->openFireTime;
  rig.StepFor(1.f);
  EXPECT_EQ(attack->openFireTime, stopped);
}

TEST(Enemy_Attack, AGhostBotsAttackLaunchesItsProjectileFromTheEmitterForASecondAndAHalf) {
  FighterRig rig;
  GameObject* ghost = rig.Local("GhostB1", Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(ghost);
  ASSERT_TRUE(attack->bullet);
  // A plain pointer is kept because the projectile leaves the ghost's hierarchy at the start and
  // is later watched on its own.
  GameObject* bullet = attack->bullet.get();
  EXPECT_FALSE(bullet->activeSelf());
  rig.Step();
  EXPECT_EQ(bullet->transform().parent(), nullptr) << "detached at the start: it flies in world space";
  // No waiting time and a fixed range of 30 m, so that the foe at 20 m is attacked as soon as the
  // animation allows it.
  attack->waitForAttack = 0.f;
  attack->randomRange = false;
  attack->attackRegularRange = 30.f;
  FighterRig::Of<Enemy_Detection>(ghost)->setEnabled(false);
  // With navigation paused and detection off, the ghost stays where it is and keeps the target
  // given to it.
  FighterRig::Hub(ghost)->isNavPaused = true;
  FighterRig::Hub(ghost)->CallEventEnemySetNavTarget(rig.Soldier("foe", 1, Vec3(0.f, 0.f, 20.f)));
  audio::AudioRecorder::Current().Clear();
  // The loop ends at the launch, or after 50 frames if none comes, in which case the assertion
  // below stops the test.
  for (int i = 0; i < 50 && !bullet->activeSelf(); ++i) rig.Step();  // the attack clip's firing frame
  ASSERT_TRUE(bullet->activeSelf());
  attack->reloaded = false;  // one shot only
  EXPECT_EQ(audio::AudioRecorder::Current().CountClip("ghost_fire"), 1);
  const float launched = bullet->transform().position().z;
  // More than 5 m in half a second means that the projectile flies faster than 10 m/s on average.
  rig.StepFor(0.5f);
  EXPECT_GT(bullet->transform().position().z, launched + 5.f) << "pushed along its forward, towards the foe";
  // This brings the time since the launch to 1.6 s, just past the projectile's life. No second
  // shot can have brought it back, because the ghost was marked as not reloaded.
  rig.StepFor(1.1f);
  EXPECT_FALSE(bullet->activeSelf()) << "put away 1.5 s after the shot";
}
