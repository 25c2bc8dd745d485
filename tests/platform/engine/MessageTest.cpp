/*
 * Tests calls to component methods by name, either sent at once to an object, its children or its
 * parents, or queued with a delay. A class lists its callable methods in a table that links each
 * name to a method. The tests read delivery and order from a Journal, and failed calls from the
 * engine's log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Recorder.h"

using namespace engine;
using enginetest::Journal;

namespace {

class Target : public Component {
 public:
  explicit Target(Journal& j, std::string id = "t") : j_(j), id_(std::move(id)) {}
  ENGINE_NAMED_METHODS(Target, Component) {
    t.Add("Ping", &Target::Ping);
    t.Add("ProcessDamage", &Target::ProcessDamage);
    t.Add("FootStep", &Target::FootStep);
    t.Add("Shout", &Target::Shout);
  }
  void Ping() { j_.Add(id_ + ".Ping"); }
  // Uses the first element, so a sender must pass at least one number.
  void ProcessDamage(std::vector<float> v) {
    j_.Add(id_ + ".Damage" + std::to_string(static_cast<int>(v[0])));
  }
  void FootStep(int foot) { j_.Add(id_ + ".Foot" + std::to_string(foot)); }
  virtual void Shout() { j_.Add(id_ + ".Shout"); }

 protected:
  Journal& j_;
  std::string id_;
};

// Derived tables keep the base's names and resolve virtual overrides.
class LoudTarget : public Target {
 public:
  using Target::Target;
  ENGINE_NAMED_METHODS(LoudTarget, Target) { t.Add("Whisper", &LoudTarget::Whisper); }
  void Shout() override { j_.Add(id_ + ".SHOUT"); }
  void Whisper() { j_.Add(id_ + ".whisper"); }
};

}  // namespace

TEST(Messages, SendMessageReachesEveryComponentWithTheMethod) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("Enemy");
  go->AddComponent<Target>(j, "a");
  auto* b = go->AddComponent<Target>(j, "b");
  go->AddComponent<enginetest::Recorder>(j, "plain");
  // Removes the waking entries of the plain Recorder, which has none of the methods sent below and
  // adds nothing more.
  j.Clear();
  b->setEnabled(false);  // disabled components still receive messages
  EXPECT_TRUE(go->SendMessage("ProcessDamage", std::vector<float>{25.f, 1.f}));
  EXPECT_TRUE(go->SendMessage("FootStep", 2));
  EXPECT_TRUE(go->SendMessage("FootStep", 1.9f));  // numbers convert
  EXPECT_FALSE(go->SendMessage("NoSuchMethod"));   // no receiver is not an error
  // The float 1.9 reached FootStep as 1: it is cut, not rounded.
  EXPECT_EQ(j.Join(), "a.Damage25 b.Damage25 a.Foot2 b.Foot2 a.Foot1 b.Foot1");
  EXPECT_FALSE(e.log().Contains(LogLevel::Error, ""));

  // Text cannot become a vector of floats, so the call ends as a log entry and not as an
  // exception.
  go->SendMessage("ProcessDamage", std::string("nonsense"));
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "wrong argument type"));

  go->SetActive(false);
  j.Clear();
  // An inactive object receives nothing, unlike a disabled component on an active one.
  EXPECT_FALSE(go->SendMessage("Ping"));
  EXPECT_EQ(j.Join(), "");
}

TEST(Messages, DerivedTablesAndBroadcast) {
  Journal j;
  Engine e;
  GameObject* root = e.CreateGameObject("Root");
  root->AddComponent<LoudTarget>(j, "root");
  GameObject* child = e.CreateGameObject("Child", &root->transform());
  child->AddComponent<Target>(j, "child");
  j.Clear();
  root->BroadcastMessage("Shout");
  root->BroadcastMessage("Whisper");
  child->SendMessageUpwards("Ping");
  // A broadcast starts at the object and goes down; an upward send starts at the child and ends at
  // the root.
  EXPECT_EQ(j.Join(), "root.SHOUT child.Shout root.whisper child.Ping root.Ping");
}

TEST(Messages, InvokeAndInvokeRepeating) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("T");
  auto* t = go->AddComponent<Target>(j);
  t->Invoke("Ping", 0.1f);
  EXPECT_TRUE(t->IsInvoking("Ping"));
  EXPECT_FALSE(t->IsInvoking("Shout"));
  // 0.08 s is short of the 0.1 s delay; the next 0.04 s takes the clock past it.
  e.StepFor(0.08f, 0.02f);
  EXPECT_EQ(j.Join(), "");
  e.StepFor(0.04f, 0.02f);
  EXPECT_EQ(j.Join(), "t.Ping");
  EXPECT_FALSE(t->IsInvoking());

  j.Clear();
  // Calls fall due 0, 0.5 and 1.0 s from here, so 1.21 s holds three of them.
  t->InvokeRepeating("Shout", 0.f, 0.5f);
  e.StepFor(1.21f, 0.02f);
  EXPECT_EQ(j.Join(), "t.Shout t.Shout t.Shout");
  t->CancelInvoke("Shout");
  // Without the cancel, this second would have brought two more, at 1.5 and 2.0 s.
  e.StepFor(1.f, 0.02f);
  EXPECT_EQ(j.Join(), "t.Shout t.Shout t.Shout");
}

TEST(Messages, InvokesOutliveDeactivationButNotDestruction) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("T");
  auto* t = go->AddComponent<Target>(j);
  t->Invoke("Ping", 0.05f);
  go->SetActive(false);
  e.StepFor(0.1f, 0.02f);
  EXPECT_EQ(j.Join(), "t.Ping");

  t->Invoke("Ping", 0.05f);
  e.Destroy(go);
  // The object goes at the end of the first 0.02 s step, before the call is due at 0.05 s.
  e.StepFor(0.1f, 0.02f);
  EXPECT_EQ(j.Join(), "t.Ping");

  GameObject* other = e.CreateGameObject("U");
  auto* u = other->AddComponent<Target>(j, "u");
  u->Invoke("Missing", 0.f);
  e.Step(0.02f);
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "Missing"));
}
