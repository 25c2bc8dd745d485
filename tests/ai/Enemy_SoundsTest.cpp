// A fighter's sounds: an online bot only ever shoots; a campaign or ghost fighter also spawns, is hit and
// dies, its spawn and hit never cutting into a sound that plays.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Sounds.h"
#include "platform/audio/AudioRecorder.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

TEST(Enemy_Sounds, AnOnlineBotMakesOnlyItsAttackSound) {
  FighterRig rig;
  audio::AudioRecorder::Current().Clear();
  GameObject* bot = rig.Bot("SoldierA", 0, Vec3(0.f));
  rig.StepFor(2.f);
  Enemy_Master* hub = FighterRig::Hub(bot);
  hub->CallEventEnemyDeductHealth(5, 0, 0, 0, 1);
  FighterRig::Of<Enemy_Sounds>(bot)->PlayAttack();
  hub->CallEventEnemyDie();
  bot->SetActive(false);
  bot->SetActive(true);
  EXPECT_EQ(audio::AudioRecorder::Current().ClipNames(), std::vector<std::string>{"bot_fire"});
}

TEST(Enemy_Sounds, ALocalFightersSpawnAndHitWaitForQuietDeathAndAttackDoNot) {
  FighterRig rig;
  audio::AudioRecorder::Current().Clear();
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(enemy)->waitForAttack = 1e9f;
  auto* sounds = FighterRig::Of<Enemy_Sounds>(enemy);
  Enemy_Master* hub = FighterRig::Hub(enemy);
  hub->CallEventEnemyDeductHealth(5, 0, 0, 0, 1);  // while the spawn sound plays
  sounds->PlayAttack();
  rig.StepFor(1.1f);  // clips last a second
  hub->CallEventEnemyDeductHealth(5, 0, 0, 0, 1);
  hub->CallEventEnemyDie();
  EXPECT_EQ(audio::AudioRecorder::Current().ClipNames(),
            (std::vector<std::string>{"raider_spawn", "raider_swing", "raider_hit", "raider_death"}));
}
