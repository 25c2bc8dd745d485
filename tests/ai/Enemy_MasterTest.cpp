// The hub's calling and subscription rules: order, who a raise calls when handlers come and go during
// it, removal by object and operation, the target raises, and components that subscribe on enable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_TakeDamage.h"
#include "platform/engine/Engine.h"

namespace {

// Handlers append a line of text to one shared log, and the tests compare the whole log, so a
// missing, extra or misplaced call shows up. The fixture puts a hub on one object and adds
// listeners beside it. They subscribe in the order they are added, which is the order expected in
// the log. The log outlives a test, so SetUp empties it, and tests clear it between raises. The
// last test uses the real health and intake components and reads list sizes instead.
std::vector<std::string> calls;

// A component of the set: subscribes its handlers when enabled, leaves when disabled.
class Listener : public engine::Component {
 public:
  std::string id;
  engine::Ref<Enemy_Master> hub;
  bool offOnDeath = false;                 // switches itself off in its death handler, as the AI parts do
  engine::Ref<Listener> alsoSwitchOff;     // and another one
  engine::Ref<Listener> subscribeOnDeath;  // subscribes another one's extra handler during the death

  void OnEnable() override {
    hub->EventEnemyDie.Subscribe(this, &Listener::Died);
    hub->EventEnemyLostTarget.Subscribe(this, &Listener::Lost);
    hub->EventEnemyDeductHealth.Subscribe(this, &Listener::Damaged);
  }
  void OnDisable() override {
    // An empty hub has no lists to leave, so this returns before anything is reached through it.
    if (!hub) return;
    hub->EventEnemyDie.Unsubscribe(this, &Listener::Died);
    hub->EventEnemyLostTarget.Unsubscribe(this, &Listener::Lost);
    hub->EventEnemyDeductHealth.Unsubscribe(this, &Listener::Damaged);
  }
  void Died() {
    // Logged before any switching, so the entry proves the call itself and does not depend on what
    // the handler then changes.
    calls.push_back(id + " died");
    if (offOnDeath) setEnabled(false);
    if (Listener* other = alsoSwitchOff.get()) other->setEnabled(false);
    if (Listener* late = subscribeOnDeath.get()) hub->EventEnemyDie.Subscribe(late, &Listener::Extra);
  }
  void Extra() { calls.push_back(id + " extra"); }
  // Reads the target while the raise is still running, so the log shows whether the hub clears it
  // before or after its handlers.
  void Lost() { calls.push_back(id + " lost, target " + (hub->myTarget ? hub->myTarget->name() : "none")); }
  void Damaged(int health, int killer, int team, int weapon, int part) {
    calls.push_back(id + " " + std::to_string(health) + "/" + std::to_string(killer) + "/" +
                    std::to_string(team) + "/" + std::to_string(weapon) + "/" + std::to_string(part));
  }
};

class Enemy_MasterTest : public ::testing::Test {
 protected:
  engine::Engine e;
  Enemy_Master* hub = nullptr;
  engine::GameObject* target = nullptr;

  void SetUp() override {
    calls.clear();
    engine::Engine::ConstructionScope scope(e);
    hub = e.CreateGameObject("Enemy")->AddComponent<Enemy_Master>();
    target = e.CreateGameObject("Soldier");
  }
  Listener* Add(const std::string& id) {
    // OnEnable reaches through hub, which is set only after AddComponent. The scope holds the
    // enable back until it closes at the return, when id and hub are filled in.
    engine::Engine::ConstructionScope scope(e);
    auto* l = hub->gameObject().AddComponent<Listener>();
    l->id = id;
    l->hub = hub;
    return l;
  }
};

}  // namespace

TEST_F(Enemy_MasterTest, ARaiseCallsThoseSubscribedWhenItStartsInTheirOrder) {
  Listener* a = Add("a");
  Listener* b = Add("b");
  Listener* c = Add("c");
  Listener* d = Add("d");
  a->offOnDeath = true;     // leaves during the raise
  a->alsoSwitchOff = c;     // and takes c, not yet called, with it
  b->subscribeOnDeath = d;  // d's extra handler arrives during the raise
  // a's handler takes a and c off the list, yet c is still called, even though it is disabled by
  // then. d's extra handler is on the list before d's turn but stays silent.
  hub->CallEventEnemyDie();
  EXPECT_EQ(calls, (std::vector<std::string>{"a died", "b died", "c died", "d died"}));

  calls.clear();
  hub->CallEventEnemyDie();
  EXPECT_EQ(calls, (std::vector<std::string>{"b died", "d died", "d extra"}))
      << "a and c left; the extra handler b subscribed again during this raise waits for the next";

  calls.clear();
  // The five numbers come out in the order health, killer, team, weapon, part. a and c are missing
  // because their disabling took them off this list too.
  hub->CallEventEnemyDeductHealth(40, 7, 2, 12, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"b 40/7/2/12/2", "d 40/7/2/12/2"}));
}

TEST_F(Enemy_MasterTest, UnsubscribingRemovesOnlyTheSameObjectsSameOperationOnce) {
  Listener* a = Add("a");
  Listener* b = Add("b");
  hub->EventEnemyDie.Subscribe(a, &Listener::Extra);
  hub->EventEnemyDie.Subscribe(a, &Listener::Extra);
  hub->EventEnemyDie.Unsubscribe(b, &Listener::Extra);  // b never subscribed it: nothing
  hub->EventEnemyDie.Unsubscribe(a, &Listener::Extra);  // one of a's two
  // The list was a died, b died, a extra, a extra. b's removal matches no entry and a's takes one,
  // which leaves three.
  hub->CallEventEnemyDie();
  EXPECT_EQ(calls, (std::vector<std::string>{"a died", "b died", "a extra"}));

  calls.clear();
  // Each switch off removes b's entry and each switch on appends a new one, so b moves behind a's
  // extra handler. Two rounds would reveal entries piling up.
  b->setEnabled(false);
  b->setEnabled(true);
  b->setEnabled(false);
  b->setEnabled(true);
  hub->CallEventEnemyDie();
  EXPECT_EQ(calls, (std::vector<std::string>{"a died", "a extra", "b died"}))
      << "once, at the end, after each switch";
}

TEST_F(Enemy_MasterTest, TheTargetRaisesChangeTheTargetAfterTheHandlersAlsoWithoutThem) {
  hub->CallEventEnemySetNavTarget(target);
  EXPECT_EQ(hub->myTarget.get(), target);
  hub->CallEventEnemyLostTarget();
  EXPECT_EQ(hub->myTarget.get(), nullptr);

  // Added only now, so the raises above ran with no handler at all. The target change is therefore
  // the hub's own work.
  Add("a");
  hub->CallEventEnemySetNavTarget(target);
  hub->CallEventEnemyLostTarget();
  EXPECT_EQ(calls, (std::vector<std::string>{"a lost, target Soldier"}));
  EXPECT_EQ(hub->myTarget.get(), nullptr);
  hub->CallEventEnemyWalking();  // nobody listens: nothing
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Enemy_MasterTest, TheDamageIntakeAndTheHealthSubscribeOncePerEnable) {
  Enemy_TakeDamage* intake = nullptr;
  Enemy_Health* health = nullptr;
  {
    engine::Engine::ConstructionScope scope(e);
    health = hub->gameObject().AddComponent<Enemy_Health>();
    engine::GameObject* head = e.CreateGameObject("Head", &hub->transform());
    intake = head->AddComponent<Enemy_TakeDamage>();
  }
  EXPECT_EQ(intake->enemyMaster.get(), hub) << "found among the parents";
  // Each round switches the intake alone and then the hub's whole object. A subscription left
  // behind by either way would make the sizes below exceed one.
  for (int i = 0; i < 2; ++i) {
    intake->setEnabled(false);
    intake->setEnabled(true);
    hub->gameObject().SetActive(false);
    hub->gameObject().SetActive(true);
  }
  EXPECT_EQ(hub->EventEnemyDie.size(), 1u);
  EXPECT_EQ(hub->EventEnemyDeductHealth.size(), 1u);
  health->setEnabled(false);
  intake->setEnabled(false);
  EXPECT_TRUE(hub->EventEnemyDie.empty());
  EXPECT_TRUE(hub->EventEnemyDeductHealth.empty());
}
