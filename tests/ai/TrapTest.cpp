// A trap on the victim's own client: each entry of its soldier costs a trap hit, staying inside costs
// nothing more.
#include "ai/Trap.h"
#include "tests/player/DamageWorld.h"

using namespace damagetest;

TEST(Trap, EachEntryOfThePlayerHurtsOnce) {
  DamageWorld w;
  const auto hp = [&] { return w.Prop(w.master, w.cat, "PlayerHP"); };
  Trap* trap = nullptr;
  w.Do(w.victim, [&] {
    Engine::ConstructionScope scope(Engine::Current());
    trap = Engine::Current().CreateGameObject("Trap")->AddComponent<Trap>();
  });
  w.Step(2);
  w.Do(w.victim, [&] { EXPECT_EQ(trap->trapMessage, (std::vector<float>{50.f, 0.f})); });
  const int before = hp();
  for (int entry = 1; entry <= 2; ++entry) {
    w.OnCopy(w.victim, w.cat, [&](PlayerNetwork& s) {
      physics::Collider* body = s.GetComponent<physics::Collider>();
      ASSERT_NE(body, nullptr);
      trap->OnTriggerEnter(*body);
      trap->OnTriggerStay(*body);
    });
    w.Step(3);
    EXPECT_EQ(hp(), before - 16 * entry) << "50 as a limb hit, halved by the armour";
  }
}
