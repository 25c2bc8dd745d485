// The earlier perception on the test floor, on a bot template built to carry it: the name rule of its
// candidate list, no hold while the attack fires, and a sight line meeting cover losing the target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Detection1_Backup.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {

constexpr const char* kBot = "SoldierA_Earlier";

// A bot of team A at the origin whose search is all that acts.
GameObject* Searcher(FighterRig& rig) {
  rig.EarlierVariants("SoldierA", kBot);
  GameObject* bot = rig.Bot(kBot, 0, Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(bot)->setEnabled(false);
  rig.Step();
  FighterRig::Hub(bot)->isNavPaused = true;
  return bot;
}

std::string TargetName(GameObject* bot) {
  const GameObject* t = FighterRig::Hub(bot)->myTarget.get();
  return t ? t->name() : "none";
}

}  // namespace

TEST(Enemy_Detection1_Backup, ACandidateEntersOnlyWhenSomeEntryBearsAnotherName) {
  struct Case {
    std::vector<std::string> listed;
    bool appended;
  };
  const Case cases[] = {{{}, true},
                        {{"twin"}, false},
                        {{"other"}, true},
                        {{"twin", "twin"}, false},
                        {{"twin", "other"}, true},
                        {{"other", "another"}, true}};
  FighterRig rig;
  auto* detection = FighterRig::Of<Enemy_Detection1_Backup>(Searcher(rig));
  ASSERT_NE(detection, nullptr);
  GameObject* candidate = rig.e.CreateGameObject("twin");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.listed));
    detection->enemies.clear();
    for (const std::string& name : c.listed) detection->enemies.emplace_back(rig.e.CreateGameObject(name));
    detection->AddTransformToList(candidate);
    ASSERT_EQ(detection->enemies.size(), c.listed.size() + (c.appended ? 1 : 0)) << "appended once at most";
    EXPECT_EQ(detection->enemies.back().get() == candidate, c.appended);
  }
}

TEST(Enemy_Detection1_Backup, AFiringBotTakesTheNearerFoe) {
  FighterRig rig;
  GameObject* bot = Searcher(rig);
  rig.Soldier("first", 2, Vec3(0.f, 0.f, 12.f));
  rig.StepFor(0.6f);
  ASSERT_EQ(TargetName(bot), "first");
  FighterRig::Of<Enemy_Attack>(bot)->readyToFireTimer = Enemy_Attack::kReadyToFireMax;
  rig.Soldier("nearer", 2, Vec3(0.f, 0.f, -4.f));
  rig.StepFor(0.6f);
  EXPECT_EQ(TargetName(bot), "nearer");
}

TEST(Enemy_Detection1_Backup, ASightLineMeetingCoverLosesTheTarget) {
  FighterRig rig;
  GameObject* bot = Searcher(rig);
  rig.Wall("Cover", Vec3(0.f, 1.f, 5.f), Vec3(4.f, 3.f, 0.5f));
  GameObject* old = rig.Soldier("old", 2, Vec3(40.f, 0.f, 40.f));  // outside the sphere below
  rig.Soldier("hidden", 2, Vec3(0.f, 0.f, 10.f));
  FighterRig::Of<Enemy_Detection1_Backup>(bot)->detecRadius = 20.f;
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(old);
  rig.StepFor(1.f);
  EXPECT_EQ(TargetName(bot), "none");
}
