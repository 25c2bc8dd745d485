/*
 * Checks playback of clips on a ClipPlayer: wrapping, layers, fades, mixing transforms, sampling
 * and events. Most tests add one-second clips that slide or turn a bone, step the engine by hand,
 * and read time, weight and the bone's local pose. Since the curves are linear, the pose tells
 * which time and which weights were applied. Events reach a Receiver on the player's object and
 * are compared through its journal.
 */
#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/anim/ClipPlayer.h"

using namespace engine;
using namespace anim;
using animtest::Journal;
using animtest::Receiver;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A clip of one second that moves `bone` along X from `from` to `to`.
std::shared_ptr<AnimationClip> Slide(const std::string& name, const std::string& bone, float from, float to,
                                     WrapMode wrap = WrapMode::Once) {
  auto c = std::make_shared<AnimationClip>(name, 1.f, wrap);
  BoneCurve curve;
  curve.bone = bone;
  // With equal ends the bone stands still at a known X, which the blending tests use to read layer
  // and fade weights straight from the position.
  curve.position = {{0.f, {from, 0.f, 0.f}}, {1.f, {to, 0.f, 0.f}}};
  c->AddCurve(curve);
  return c;
}

// Arm, Spine2 and Leg hang directly under Body, and Hand under Spine2, so the hand's curve path is
// "Spine2/Hand". The player and the event receiver share the root object.
struct Gun {
  Engine e;
  GameObject* root = nullptr;
  Transform* arm = nullptr;
  Transform* spine2 = nullptr;
  Transform* hand = nullptr;
  Transform* leg = nullptr;
  ClipPlayer* player = nullptr;
  Journal j;
  Gun() {
    root = e.CreateGameObject("Body");
    arm = &e.CreateGameObject("Arm", &root->transform())->transform();
    spine2 = &e.CreateGameObject("Spine2", &root->transform())->transform();
    hand = &e.CreateGameObject("Hand", spine2)->transform();
    leg = &e.CreateGameObject("Leg", &root->transform())->transform();
    player = root->AddComponent<ClipPlayer>();
    root->AddComponent<Receiver>(j);
  }
  float X() const { return arm->localPosition().x; }
};

}  // namespace

TEST(ClipPlayer, WrapModesDecideWhatHappensAtTheEnd) {
  struct Case {
    WrapMode mode;
    bool playingAfter;
    float xAfter;  // at 1.25 s of a one-second slide from 0 to 1
  };
  // PingPong turns around at 1 s, so at 1.25 s it has come back by 0.25 and stands at 0.75, while
  // Loop has begun again and stands at 0.25.
  const Case cases[] = {
      {WrapMode::Once, false, 1.f},  // stopped and rewound; the bone keeps its last pose
      {WrapMode::Loop, true, 0.25f},
      {WrapMode::ClampForever, true, 1.f},
      {WrapMode::PingPong, true, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Gun g;
    // Slide makes a Once clip by default; the mode under test is set on the state that AddClip
    // returns.
    g.player->AddClip(Slide("slide", "Arm", 0.f, 1.f))->setWrapMode(c.mode);
    g.player->setPlayAutomatically(false);
    g.e.Step(kFrame);
    ASSERT_TRUE(g.player->Play("slide"));
    g.e.StepFor(0.5f, kFrame);
    EXPECT_NEAR(g.X(), 0.5f, 0.02f);
    g.e.StepFor(0.75f, kFrame);
    EXPECT_EQ(g.player->IsPlaying("slide"), c.playingAfter);
    EXPECT_NEAR(g.X(), c.xAfter, 0.02f);
    if (!c.playingAfter) {
      // Stopping rewinds the time but writes no pose, which is why X can still read 1 while the
      // time is 0.
      EXPECT_FLOAT_EQ(g.player->state("slide")->time(), 0.f);
    }
  }
}

TEST(ClipPlayer, ClipWrapModeAppliesUnlessThePlayerOrStateOverrides) {
  Gun g;
  g.player->AddClip(Slide("loop", "Arm", 0.f, 1.f, WrapMode::Loop));
  g.player->Play("loop");
  g.e.StepFor(1.5f, kFrame);
  EXPECT_TRUE(g.player->IsPlaying("loop"));
  // Set on the player, this outranks the Loop that the clip asks for. The rewind then puts the
  // start back at 0, so 1.1 s crosses the end once and playback stops.
  g.player->setWrapMode(WrapMode::Once);
  g.player->Rewind("loop");
  g.e.StepFor(1.1f, kFrame);
  EXPECT_FALSE(g.player->IsPlaying("loop"));
  EXPECT_FLOAT_EQ(g.player->state("loop")->length(), 1.f);
}

TEST(ClipPlayer, PlayStopsTheClipsOfItsLayer) {
  Gun g;
  g.player->AddClip(Slide("a", "Arm", 0.f, 1.f));
  g.player->AddClip(Slide("b", "Arm", 0.f, 2.f));
  // On its own layer, "upper" survives the plain Play of "b", which stops only "a"; it takes
  // StopAll to end it.
  g.player->AddClip(Slide("upper", "Spine2", 0.f, 1.f))->setLayer(4);
  g.player->Play("a");
  g.player->Play("upper");
  g.player->Play("b");
  EXPECT_FALSE(g.player->IsPlaying("a"));
  EXPECT_TRUE(g.player->IsPlaying("upper"));
  g.e.StepFor(0.3f, kFrame);
  // Remembered to show that a second Play of a running clip does not restart it.
  const float t = g.player->state("b")->time();
  g.player->Play("b");  // already playing: goes on
  EXPECT_FLOAT_EQ(g.player->state("b")->time(), t);
  g.player->Play("a", PlayMode::StopAll);
  EXPECT_FALSE(g.player->IsPlaying("upper"));
  EXPECT_EQ(g.player->GetClipCount(), 3);
  EXPECT_FALSE(g.player->Play("missing"));
  EXPECT_TRUE(g.e.log().Contains(LogLevel::Warning, "The animation state missing could not be played"));
  g.player->Stop();
  EXPECT_FALSE(g.player->isPlaying());
}

TEST(ClipPlayer, CrossFadeMovesWeightsAndStopsWhatFadedOut) {
  Gun g;
  // Idle holds X at 0 and walk holds it at 2, so X is twice the weight of walk: halfway through
  // the 0.2 s fade it reads 1.
  g.player->AddClip(Slide("idle", "Arm", 0.f, 0.f, WrapMode::Loop));
  g.player->AddClip(Slide("walk", "Arm", 2.f, 2.f, WrapMode::Loop));
  g.player->Play("idle");
  g.e.Step(kFrame);
  g.player->CrossFade("walk", 0.2f);
  g.e.StepFor(0.1f, kFrame);
  EXPECT_NEAR(g.player->state("walk")->weight(), 0.5f, 0.03f);
  EXPECT_NEAR(g.player->state("idle")->weight(), 0.5f, 0.03f);
  EXPECT_NEAR(g.X(), 1.f, 0.06f);
  // 0.25 s in total, past the end of the fade: idle has reached weight 0 and is stopped, not
  // merely silent.
  g.e.StepFor(0.15f, kFrame);
  EXPECT_FALSE(g.player->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(g.player->state("walk")->weight(), 1.f);
  EXPECT_NEAR(g.X(), 2.f, 1e-4f);
}

TEST(ClipPlayer, HigherLayersTakeTheirWeightFirst) {
  Gun g;
  g.player->AddClip(Slide("base", "Arm", 1.f, 1.f, WrapMode::Loop));
  ClipState* over = g.player->AddClip(Slide("over", "Arm", 3.f, 3.f, WrapMode::Loop));
  over->setLayer(1);
  g.player->Play("base");
  // A fade length of 0 applies the weight at once. Layer 1 then gives 0.5 * 3 and layer 0 gives
  // 0.5 * 1, together 2.
  g.player->Blend("over", 0.5f, 0.f);
  g.e.Step(kFrame);
  EXPECT_NEAR(g.X(), 2.f, 1e-4f);  // 0.5 of layer 1, the remaining 0.5 to layer 0
  // At full weight the upper layer leaves nothing for the base, so X becomes 3.
  over->setWeight(1.f);
  g.e.Step(kFrame);
  EXPECT_NEAR(g.X(), 3.f, 1e-4f);
}

TEST(ClipPlayer, MixingTransformsLimitAClipToASubtree) {
  Gun g;
  auto reload = std::make_shared<AnimationClip>("reload", 1.f, WrapMode::Once);
  for (const char* bone : {"Spine2", "Spine2/Hand", "Leg"}) {
    BoneCurve c;
    c.bone = bone;
    c.rotation = {{0.f, Euler(0.f, 0.f, 0.f)}, {1.f, Euler(0.f, 90.f, 0.f)}};
    reload->AddCurve(c);
  }
  ClipState* s = g.player->AddClip(reload);
  s->setLayer(4);
  // From here on the clip poses only this transform and what lies below it; its Leg curve is
  // skipped.
  s->AddMixingTransform(*g.spine2);
  g.player->Play("reload");
  g.e.StepFor(0.5f, kFrame);
  EXPECT_NEAR(g.spine2->localEulerAngles().y, 45.f, 2.f);
  EXPECT_NEAR(g.hand->localEulerAngles().y, 45.f, 2.f) << "below the mixing transform";
  EXPECT_NEAR(AngleBetween(g.leg->localRotation(), IdentityQuat()), 0.f, 1e-3f) << "outside it";
  s->RemoveMixingTransform(*g.spine2);
  g.e.Step(kFrame);
  // With the last mixing transform gone the clip applies to its whole set of bones again, and just
  // past half time the leg has turned about 45 degrees.
  EXPECT_GT(AngleBetween(g.leg->localRotation(), IdentityQuat()), 40.f);
}

TEST(ClipPlayer, AutoPlayAndSample) {
  {
    Gun g;
    // The default clip is set before the first step, since automatic play happens when the player
    // starts.
    g.player->setClip(Slide("idle", "Arm", 0.f, 1.f, WrapMode::Loop));
    g.e.Step(kFrame);
    EXPECT_TRUE(g.player->IsPlaying("idle")) << "plays its default clip when it starts";
  }
  Gun g;
  g.player->setClip(Slide("idle", "Arm", 0.f, 1.f, WrapMode::Loop));
  g.player->setPlayAutomatically(false);
  g.e.StepFrames(3, kFrame);
  EXPECT_FALSE(g.player->isPlaying());
  // Posing by sampling: time set, enabled at full weight, sampled, switched off again.
  ClipState* s = g.player->state("idle");
  s->setTime(0.75f);
  s->setEnabled(true);
  s->setWeight(1.f);
  // Applies the pose immediately, with no engine step; the state must be enabled and carry weight
  // to count.
  g.player->Sample();
  s->setEnabled(false);
  EXPECT_NEAR(g.X(), 0.75f, 1e-4f);
  g.e.StepFrames(3, kFrame);
  EXPECT_NEAR(g.X(), 0.75f, 1e-4f) << "nothing plays: the pose stays";
  EXPECT_FLOAT_EQ(s->time(), 0.75f);
}

TEST(ClipPlayer, EventsFireAsTimePassesThemAndAgainAfterRewind) {
  Gun g;
  auto reload = std::make_shared<AnimationClip>("reload", 1.f, WrapMode::Once);
  // Added out of time order on purpose: the journal must follow the event times, not the order of
  // these calls.
  reload->AddEvent({0.8f, "SilahSes", {}});
  reload->AddEvent({0.f, "Shot", {}});
  reload->AddEvent({0.4f, "FootStep", 2});
  reload->AddEvent({1.f, "Say", std::string("done")});
  g.player->AddClip(reload);
  g.player->Play("reload");
  g.e.StepFor(0.5f, kFrame);
  // Shot at 0 and FootStep at 0.4 have passed; the events at 0.8 and 1 are still ahead.
  ASSERT_EQ(g.j.lines.size(), 2u);
  EXPECT_EQ(g.j.lines[1], "FootStep(2)");
  g.e.StepFor(1.f, kFrame);
  EXPECT_EQ(g.j.lines.size(), 4u);
  EXPECT_EQ(g.j.lines[2], "SilahSes");
  EXPECT_EQ(g.j.lines[3], "Say(done)") << "an event at the very end fires before the clip stops";
  g.j.Clear();
  // The clip stopped at its end and was rewound, so Play starts at 0 and sends Shot again before
  // the footstep.
  g.player->Play("reload");
  (*g.player)["reload"]->setSpeed(2.f);
  g.e.StepFor(0.25f, kFrame);
  EXPECT_EQ(g.j.lines.size(), 2u) << "speed 2: half a clip in a quarter second";
  g.j.Clear();
  g.player->Rewind("reload");
  g.e.Step(kFrame);
  ASSERT_EQ(g.j.lines.size(), 1u);
  EXPECT_EQ(g.j.lines[0].rfind("Shot@", 0), 0u) << "rewound: the start event again";
}

TEST(ClipPlayer, EventsOfALoopComeEveryLoopInOrder) {
  Gun g;
  auto walk = std::make_shared<AnimationClip>("walk", 0.5f, WrapMode::Loop);
  walk->AddEvent({0.35f, "FootStep", 1});
  walk->AddEvent({0.1f, "FootStep", 0});
  g.player->AddClip(walk);
  g.player->Play("walk");
  // A single long step rather than many short ones: it must find the event at 0.1 s inside its
  // span and leave the one at 0.35 s for later.
  g.e.Step(0.3f);
  EXPECT_EQ(g.j.Join(), "FootStep(0)");
  g.j.Clear();
  g.e.Step(0.3f);  // a long frame across the end of the first loop: 0.35, then 0.6 (0.1 of loop two)
  EXPECT_EQ(g.j.Join(), "FootStep(1) FootStep(0)");
  g.j.Clear();
  // The next event would come at 1.6 s, so three footsteps are expected.
  g.e.StepFor(0.9f, kFrame);  // to 1.5: 0.85, 1.1, 1.35
  EXPECT_EQ(g.j.Join(), "FootStep(1) FootStep(0) FootStep(1)");
}
