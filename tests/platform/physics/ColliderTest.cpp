// Trigger volumes: which pairs report, when, in what order, and what happens when colliders change.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace physics;
using namespace physicstest;

namespace {

constexpr float kStep = 0.02f;  // one fixed step per frame

// Moves its object to scripted positions, one per frame step, as game code would.
class Mover : public Component {
 public:
  // Update takes one entry per frame; once the list is used up, the object stays where the last
  // entry put it.
  std::vector<Vec3> path;
  void Update() override {
    if (next < path.size()) transform().setPosition(path[next++]);
  }
  std::size_t next = 0;
};

// Switches its own trigger off on the first enter, so it fires once (a tutorial box).
class OnceBox : public Component {
 public:
  explicit OnceBox(Journal& j) : j_(j) {}
  void OnTriggerEnter(Collider& other) override {
    j_.lines.push_back("Once.Enter(" + other.name() + ")");
    // Switching the collider off inside the callback ends the overlap as well; the exits this
    // causes are expected after the other object has had its enter.
    GetComponent<Collider>()->setEnabled(false);
  }
  void OnTriggerExit(Collider& other) override { j_.lines.push_back("Once.Exit(" + other.name() + ")"); }

 private:
  Journal& j_;
};

// Notes whether the enter callback ran inside the fixed step, so a test can ask once the step is
// over. The flag starts false, so a callback that did not come fails the check too.
class FixedStepProbe : public Component {
 public:
  void OnTriggerEnter(Collider&) override { inFixedStep = Time::inFixedTimeStep(); }
  bool inFixedStep = false;
};

}  // namespace

TEST(Collider, TriggerReportsEnterStayExitAcrossFixedSteps) {
  Journal j;
  Engine e;
  BoxCollider* trigger = TriggerBox(e, "Ladder", Vec3(0.f), Vec3(2.f));
  trigger->gameObject().AddComponent<Listener>(j, "T");
  RigidBody* ball = Ball(e, "Ball", {-3.f, 0.f, 0.f}, 0.5f, true);
  ball->gameObject().AddComponent<Listener>(j, "B");
  auto* mover = ball->gameObject().AddComponent<Mover>();
  // The trigger covers x -1 to 1 and the ball has radius 0.5, so -3 and 4 are clear of it while 0
  // and 0.2 overlap. Frame 1 moves the ball to 0 after its fixed step, so frame 2 reports the
  // enter; the 0.2 set in frame 2 gives the stay of frame 3, and the 4 set in frame 3 the exit of
  // frame 4.
  mover->path = {{-3.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.2f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}};
  std::vector<std::string> frames;
  for (int i = 0; i < 6; ++i) {
    e.Step(kStep);
    frames.push_back(j.Join());
    j.Clear();
  }
  // The move of one frame's update is seen by the next frame's fixed step.
  EXPECT_EQ(frames[0], "");
  EXPECT_EQ(frames[1], "");
  EXPECT_EQ(frames[2], "T.Enter(Ball) B.Enter(Ladder)");
  EXPECT_EQ(frames[3], "T.Stay(Ball) B.Stay(Ladder)");
  EXPECT_EQ(frames[4], "T.Exit(Ball) B.Exit(Ladder)");
  EXPECT_EQ(frames[5], "");
}

TEST(Collider, OneStepDeliversExitsThenEntersThenStays) {
  Journal j;
  Engine e;
  TriggerBox(e, "Water", Vec3(0.f), Vec3(4.f))->gameObject().AddComponent<Listener>(j, "W");
  RigidBody* staying = Ball(e, "Staying", {0.f, 0.f, 0.f}, 0.3f, true);
  RigidBody* leaving = Ball(e, "Leaving", {1.f, 0.f, 0.f}, 0.3f, true);
  RigidBody* coming = Ball(e, "Coming", {9.f, 0.f, 0.f}, 0.3f, true);
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "W.Enter(Staying) W.Enter(Leaving)");
  j.Clear();
  // Moved before the step begins, so this very step already sees the new positions, unlike the
  // moves Mover makes in Update.
  leaving->transform().setPosition({9.f, 9.f, 0.f});
  coming->transform().setPosition({-1.f, 0.f, 0.f});
  e.Step(kStep);
  // Staying was made before Coming, so creation order alone would put its stay ahead of the enter;
  // the events are grouped by kind instead.
  EXPECT_EQ(j.Join(), "W.Exit(Leaving) W.Enter(Coming) W.Stay(Staying)");
  (void)staying;
}

TEST(Collider, OnlyBodiesAndControllersSetOffTriggers) {
  struct Case {
    const char* name;
    bool body, kinematic, isStatic, controller;
    bool reports;
  };
  const Case cases[] = {
      {"dynamic body", true, false, false, false, true},
      {"kinematic body", true, true, false, false, true},
      {"controller", false, false, false, true, true},
      {"moving collider without a body", false, false, false, false, false},
      {"static collider", false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    Engine e;
    PhysicsWorld::Of(e).setGravity(Vec3(0.f));
    TriggerBox(e, "Zone", Vec3(0.f), Vec3(2.f))->gameObject().AddComponent<Listener>(j, "Z");
    GameObject* go = e.CreateGameObject("Visitor");
    if (c.controller) {
      // This branch adds no sphere: the controller itself is the collider the trigger reports.
      go->AddComponent<CharacterController>()->setHeight(1.f);
    } else {
      auto* s = go->AddComponent<SphereCollider>();
      s->setRadius(0.4f);
      s->setStatic(c.isStatic);
    }
    if (c.body) go->AddComponent<RigidBody>()->setKinematic(c.kinematic);
    e.Step(kStep);
    EXPECT_EQ(j.Join(), c.reports ? "Z.Enter(Visitor)" : "");
  }
}

TEST(Collider, BoundingBoxOverlapAloneIsNoEnter) {
  Journal j;
  Engine e;
  TriggerBox(e, "Pickup", Vec3(0.f), Vec3(2.f))->gameObject().AddComponent<Listener>(j, "P");
  // The sphere's bounds overlap the box's corner region; the sphere stays 0.13 away from it.
  RigidBody* ball = Ball(e, "Ball", {1.8f, 1.8f, 0.f}, 1.f, true);
  e.StepFrames(3, kStep);
  EXPECT_EQ(j.Join(), "");
  // The centre is now 0.6 past the box's edge on both axes, about 0.85 from the box and so within
  // the radius of 1.
  ball->transform().setPosition({1.6f, 1.6f, 0.f});
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "P.Enter(Ball)");
}

TEST(Collider, ColliderSwitchedOffInsideATriggerExitsAtOnce) {
  Journal j;
  Engine e;
  TriggerBox(e, "Ladder", Vec3(0.f), Vec3(2.f))->gameObject().AddComponent<Listener>(j, "L");
  RigidBody* ball = Ball(e, "Soldier", Vec3(0.f), 0.5f, true);
  ball->gameObject().AddComponent<Listener>(j, "S");
  auto* collider = ball->GetComponent<SphereCollider>();
  e.Step(kStep);
  j.Clear();

  collider->setEnabled(false);
  // Checked before a step runs: switching a collider off delivers both exits inside the setEnabled
  // call, while switching it on again below waits for a fixed step to find the overlap.
  EXPECT_EQ(j.Join(), "L.Exit(Soldier) S.Exit(Ladder)");
  j.Clear();
  e.StepFrames(2, kStep);
  EXPECT_EQ(j.Join(), "");
  collider->setEnabled(true);
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "L.Enter(Soldier) S.Enter(Ladder)");
  j.Clear();

  ball->gameObject().SetActive(false);  // a soldier deactivated for respawn
  EXPECT_EQ(j.Join(), "L.Exit(Soldier) S.Exit(Ladder)");
  j.Clear();
  ball->gameObject().SetActive(true);
  e.Step(kStep);
  // Drops the enter of the return, so the destroy below starts with the soldier inside the ladder.
  j.Clear();

  e.Destroy(&ball->gameObject());
  e.Step(kStep);  // the stay of this step, then the exit as the object goes at the end of the frame
  // The soldier's own listener hears no exit when its object is destroyed, though it did when the
  // object was deactivated.
  EXPECT_EQ(j.Join(), "L.Stay(Soldier) S.Stay(Ladder) L.Exit(Soldier)");
}

TEST(Collider, TriggerSwitchedToSolidEndsItsOverlaps) {
  Journal j;
  Engine e;
  BoxCollider* zone = TriggerBox(e, "Zone", Vec3(0.f), Vec3(2.f));
  zone->gameObject().AddComponent<Listener>(j, "Z", false);
  Ball(e, "Ball", Vec3(0.f), 0.5f, true);
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "Z.Enter(Ball)");
  j.Clear();
  // Unlike setEnabled(false), this does not deliver the exit from within the call; the overlap
  // stays open until the next fixed step.
  zone->setTrigger(false);
  EXPECT_EQ(j.Join(), "") << "the exit comes in the fixed step";
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "Z.Exit(Ball)");
  j.Clear();
  zone->setTrigger(true);
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "Z.Enter(Ball)");
}

TEST(Collider, HandlerSwitchingItsTriggerOffFinishesTheEnterFirst) {
  Journal j;
  Engine e;
  BoxCollider* box = TriggerBox(e, "TutorBox", Vec3(0.f), Vec3(2.f));
  box->gameObject().AddComponent<OnceBox>(j);
  Ball(e, "Player", Vec3(0.f), 0.5f, true)->gameObject().AddComponent<Listener>(j, "P");
  e.Step(kStep);
  // Both sides get their enter before either gets an exit, although OnceBox switched the collider
  // off in the first callback; the exits still come in the same step.
  EXPECT_EQ(j.Join(), "Once.Enter(Player) P.Enter(TutorBox) Once.Exit(Player) P.Exit(TutorBox)");
  j.Clear();
  e.StepFrames(3, kStep);
  EXPECT_EQ(j.Join(), "");
}

TEST(Collider, EventsReachEveryComponentAndTheBodysObject) {
  Journal j;
  Engine e;
  GameObject* zone = &TriggerBox(e, "Zone", Vec3(0.f), Vec3(2.f))->gameObject();
  zone->AddComponent<Listener>(j, "Z1");
  zone->AddComponent<Listener>(j, "Z2")->setEnabled(false);  // disabled components hear it too
  // A body whose collider sits on a child object (a bone under the enemy's root).
  GameObject* enemy = e.CreateGameObject("Enemy");
  // The root carries the body but no collider; the bone's sphere attaches to it through the parent
  // link, which the last check confirms.
  enemy->AddComponent<RigidBody>()->setKinematic(true);
  enemy->AddComponent<Listener>(j, "Root");
  GameObject* bone = e.CreateGameObject("Bone", &enemy->transform());
  bone->AddComponent<SphereCollider>()->setRadius(0.3f);
  bone->AddComponent<Listener>(j, "Bone");
  auto* probe = zone->AddComponent<FixedStepProbe>();
  e.Step(kStep);
  // The zone hears of the object that holds the collider, Bone, and not of Enemy. On the visiting
  // side the collider's object is told first, then the body's.
  EXPECT_EQ(j.Join(), "Z1.Enter(Bone) Z2.Enter(Bone) Bone.Enter(Zone) Root.Enter(Zone)");
  EXPECT_TRUE(probe->inFixedStep);
  EXPECT_EQ(bone->GetComponent<SphereCollider>()->attachedRigidbody(), enemy->GetComponent<RigidBody>());
}

TEST(Collider, TriggerEventExposesTheOtherBodysMassAndVelocity) {
  Engine e;
  PhysicsWorld::Of(e).setGravity(Vec3(0.f));
  struct Field : Component {
    void OnTriggerEnter(Collider& other) override {
      if (RigidBody* rb = other.attachedRigidbody()) {
        mass = rb->mass();
        speed = glm::length(rb->velocity());
      }
    }
    // Zero doubles as the mark that no enter has come yet; the cart loop below waits on it.
    float mass = 0.f;
    float speed = 0.f;
  };
  auto* field = TriggerBox(e, "Field", Vec3(0.f), Vec3(2.f))->gameObject().AddComponent<Field>();
  RigidBody* log = Ball(e, "Log", {-4.f, 0.f, 0.f}, 0.5f, false);
  log->setMass(60.f);
  log->setVelocity({12.f, 0.f, 0.f});
  // The log has to cover 2.5 units before it touches the field, from its front at -3.5 to the face
  // at -1, which takes about 0.21 seconds at 12 units per second.
  e.StepFor(0.5f, kStep);
  EXPECT_FLOAT_EQ(field->mass, 60.f);
  EXPECT_NEAR(field->speed, 12.f, 0.05f);

  // A kinematic body reports how fast its object moved over the last fixed step.
  auto* field2 = TriggerBox(e, "Field2", {0.f, 10.f, 0.f}, Vec3(2.f))->gameObject().AddComponent<Field>();
  RigidBody* cart = Ball(e, "Cart", {-3.f, 10.f, 0.f}, 0.5f, true);
  // The cart touches after 1.5 units, so on its eighth move of 0.2; the limit of 20 ends the loop
  // if no enter comes.
  for (int i = 0; i < 20 && field2->mass == 0.f; ++i) {
    cart->transform().Translate({0.2f, 0.f, 0.f}, Space::World);  // 10 units per second
    e.Step(kStep);
  }
  // No mass was set on the cart, so this is the default.
  EXPECT_FLOAT_EQ(field2->mass, 1.f);
  EXPECT_NEAR(field2->speed, 10.f, 0.05f);
}

TEST(Collider, IgnoredLayerPairsReportNothing) {
  Journal j;
  Engine e;
  BoxCollider* zone = TriggerBox(e, "Zone", Vec3(0.f), Vec3(2.f));
  zone->gameObject().setLayer(9);
  zone->gameObject().AddComponent<Listener>(j, "Z", false);
  Ball(e, "Ball", Vec3(0.f), 0.5f, true)->gameObject().setLayer(10);
  Physics::IgnoreLayerCollision(9, 10);
  // Asked with the layers swapped: the setting belongs to the pair, whatever the order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "");
  // Lifting the rule while the two already overlap gives an ordinary enter in the next step.
  Physics::IgnoreLayerCollision(9, 10, false);
  e.Step(kStep);
  EXPECT_EQ(j.Join(), "Z.Enter(Ball)");
}
