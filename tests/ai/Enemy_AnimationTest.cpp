// The animator writes of the hub's events: what each event writes and in which order, nothing while the
// animator is off, and the two deaths.
#include <gtest/gtest.h>

#include <functional>

#include "ai/Enemy_Animation.h"
#include "ai/Enemy_Attack.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {

// The parameters an event's setter touches, in order, read from the warnings of a controller that has
// none of them.
std::vector<std::string> Writes(FighterRig& rig, GameObject* go,
                                const std::function<void(Enemy_Master&)>& raise) {
  // Parsed once and shared by all calls. The controller has a state but no parameters, so each
  // write to it leaves a warning that names the parameter, and the order of the warnings is the
  // order of the writes.
  static const auto empty =
      anim::AnimationLibrary::Parse(
          R"({"controllers": [{"name": "Empty", "states": [{"name": "Idle", "length": 1}]}]})", "empty.json")
          .controller("Empty");
  auto* animator = FighterRig::Of<anim::Animator>(go);
  // The real controller is kept and put back after the event, because the callers go on to read
  // bools that the empty one does not have.
  const auto real = animator->controller();
  animator->setController(empty);
  // Cleared just before the event, so that warnings from building the fighter are not counted as
  // its writes.
  rig.e.log().Clear();
  raise(*FighterRig::Hub(go));
  animator->setController(real);
  std::vector<std::string> out;
  for (const auto& line : rig.e.log().entries()) {
    // Cuts out the name between the first and the last quote. In a line starting "Parameter
    // 'Wander'" the quotes stand at 10 and 17, so six characters are taken from position 11.
    const auto open = line.text.find('\''), close = line.text.rfind('\'');
    if (line.text.rfind("Parameter '", 0) == 0) out.push_back(line.text.substr(open + 1, close - open - 1));
  }
  return out;
}

}  // namespace

TEST(Enemy_Animation, EachEventWritesItsParametersInItsOrder) {
  struct Case {
    const char* event;
    std::function<void(Enemy_Master&)> raise;
    std::vector<std::string> writes;
    bool wander, pursuing;  // the bools after it
  };
  // In the walking and running rows the bool that goes false is written before the one that goes
  // true, so the two are at no moment both set.
  const std::vector<Case> cases = {
      {"walking", [](Enemy_Master& h) { h.CallEventEnemyWalking(); }, {"isPursuing", "Wander"}, true, false},
      {"running", [](Enemy_Master& h) { h.CallEventEnemyRunning(); }, {"Wander", "isPursuing"}, false, true},
      {"idle", [](Enemy_Master& h) { h.CallEventEnemyIdle(); }, {"Wander", "isPursuing"}, false, false},
      {"reached",
       [](Enemy_Master& h) { h.CallEventEnemyReachedNavTarget(); },
       {"Wander", "isPursuing"},
       false,
       false},
      {"attack", [](Enemy_Master& h) { h.CallEventEnemyAttack(); }, {"Attack"}, false, false},
      {"struck",
       [](Enemy_Master& h) { h.CallEventEnemyDeductHealth(5, 0, 0, 0, 1); },
       {"Struck"},
       false,
       false},
      {"reload", [](Enemy_Master& h) { h.CallEventEnemyReload(); }, {"Reload"}, false, false},
      {"death", [](Enemy_Master& h) { h.CallEventEnemyDie(); }, {"Death"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    FighterRig rig;
    GameObject* go = rig.Local("LocalEnemy", Vec3(0.f));  // not a ragdoll: its death is a trigger
    // Puts the fighter's own attack out of reach, so that only the event raised by the row can
    // write to the animator.
    FighterRig::Of<Enemy_Attack>(go)->waitForAttack = 1e9f;
    EXPECT_EQ(Writes(rig, go, c.raise), c.writes);
    auto* animator = FighterRig::Of<anim::Animator>(go);
    // Both bools start as the opposite of what is expected, so an event that writes nothing cannot
    // pass by luck.
    animator->SetBool("Wander", !c.wander);
    animator->SetBool("isPursuing", !c.pursuing);
    c.raise(*FighterRig::Hub(go));
    // Only the rows with two writes set the bools. The others fire a single trigger, and their two
    // flags are just fillers that are not compared.
    if (c.writes.size() == 2) {
      EXPECT_EQ(animator->GetBool("Wander"), c.wander);
      EXPECT_EQ(animator->GetBool("isPursuing"), c.pursuing);
    }
  }
}

TEST(Enemy_Animation, AnAnimatorThatIsOffHearsNothingAndARagdollDeathSwitchesItOff) {
  FighterRig rig;
  GameObject* bot = rig.Bot("SoldierA", 0, Vec3(0.f));  // a ragdoll fighter
  auto* animator = FighterRig::Of<anim::Animator>(bot);
  auto* animation = FighterRig::Of<Enemy_Animation>(bot);
  rig.Step();
  animator->setEnabled(false);
  // Written straight to the animator, past Enemy_Animation. The running event would set this bool
  // to false, so its staying true shows that the event was dropped.
  animator->SetBool("Wander", true);
  FighterRig::Hub(bot)->CallEventEnemyRunning();
  EXPECT_TRUE(animator->GetBool("Wander")) << "an animator that is off takes no write";
  animator->setEnabled(true);
  FighterRig::Hub(bot)->CallEventEnemyDie();
  EXPECT_FALSE(animator->enabled()) << "the ragdoll takes over";
  // The hit event may arrive after the death has switched the animator off; neither it nor a
  // second switch-off may turn the animator on again.
  FighterRig::Hub(bot)->CallEventEnemyDeductHealth(5, 0, 0, 0, 1);  // a lethal hit after the switch
  animation->DisableAnimator();                                     // still works on an animator that is off
  EXPECT_FALSE(animator->enabled());
  // Switching the object off and on stands for a respawn, where the fighter must be animated again
  // after its ragdoll death.
  bot->SetActive(false);
  bot->SetActive(true);
  EXPECT_TRUE(animator->enabled()) << "a new life switches it on";

  // The counterpart without a ragdoll: here the animator has to stay on, since the death is a
  // state it plays. The half second gives it time to enter that state.
  FighterRig plain;
  GameObject* enemy = plain.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(enemy)->waitForAttack = 1e9f;
  plain.Step();
  FighterRig::Hub(enemy)->CallEventEnemyDie();
  plain.StepFor(0.5f);
  auto* enemyAnimator = FighterRig::Of<anim::Animator>(enemy);
  EXPECT_TRUE(enemyAnimator->enabled());
  EXPECT_TRUE(enemyAnimator->GetCurrentAnimatorStateInfo().IsName("Death"));
}
