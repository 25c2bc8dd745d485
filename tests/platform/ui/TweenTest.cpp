/*
 * Runs tweens frame by frame on an engine and checks the values they write, when their completion
 * actions run and how they stop. The earlier tests start tweens through DOFade or the service's
 * To, the later ones through components placed on an object. Time passes only through the engine's
 * steps, so a test starts a tween, steps a number of frames and compares the value with the share
 * of the duration that has passed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/TweenService.h"

using ui::Ease;

namespace {
// Fifty frames make one second, so a tween of 0.4 seconds lasts 20 frames and one of 0.2 seconds
// lasts 10.
constexpr float kFrame = 0.02f;
}

TEST(Tween, ALinearFadeLastsItsDurationAndEndsExactlyOnTarget) {
  engine::Engine e;
  auto* image = e.CreateGameObject("Fade")->AddComponent<ui::Image>();
  image->setAlpha(0.f);
  int completions = 0;
  ui::DOFade(*image, 1.f, 0.4f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  EXPECT_EQ(image->alpha(), 0.f) << "nothing moves before the next frame";
  e.StepFrames(10, kFrame);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
  e.StepFrames(9, kFrame);
  // Nineteen of the twenty frames have run, so the action must still be waiting; the next step is
  // the one that reaches 0.4 seconds.
  EXPECT_EQ(completions, 0);
  e.Step(kFrame);
  EXPECT_EQ(image->alpha(), 1.f);
  EXPECT_EQ(completions, 1);
  e.StepFrames(5, kFrame);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ui::TweenService::Current().runningCount(), 0u);
}

TEST(Tween, KillWithoutCompleteStopsWhereItIsAndSkipsTheAction) {
  engine::Engine e;
  auto* image = e.CreateGameObject("Fade")->AddComponent<ui::Image>();
  image->setAlpha(0.f);
  bool completedA = false, completedB = false;
  ui::DOFade(*image, 1.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { completedA = true; });
  // 25 frames are half of the fade's one second, so the kill lands in mid-fade, where a jump to
  // either end would show.
  e.StepFrames(25, kFrame);
  EXPECT_EQ(ui::TweenService::Current().Kill(image), 1);
  const float stopped = image->alpha();
  e.StepFrames(100, kFrame);
  EXPECT_FALSE(completedA);
  EXPECT_EQ(image->alpha(), stopped);

  auto t = ui::DOFade(*image, 0.f, 1.f).OnComplete([&] { completedB = true; });
  // No frame runs between the start and this kill, so only the kill itself can have brought alpha
  // to 0 and run the action.
  t.Kill(true);
  EXPECT_TRUE(completedB);
  EXPECT_EQ(image->alpha(), 0.f) << "a completing kill jumps to the target";
}

TEST(Tween, StopsSilentlyWhenItsOwnerIsDestroyed) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Fade");
  auto* image = go->AddComponent<ui::Image>();
  bool completed = false;
  ui::DOFade(*image, 0.f, 0.1f).OnComplete([&] { completed = true; });
  e.Destroy(go);
  // The fade would need 5 frames, so 20 leave ample time for its action to run if it outlived the
  // object.
  e.StepFrames(20, kFrame);
  EXPECT_FALSE(completed);
  EXPECT_EQ(ui::TweenService::Current().runningCount(), 0u);
}

TEST(Tween, UnscaledTweensIgnoreTheTimeScale) {
  engine::Engine e;
  float scaled = 0.f, unscaled = 0.f;
  auto& tweens = ui::TweenService::Current();
  tweens
      .To(
          &scaled, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f)
      .SetEase(Ease::Linear);
  tweens
      .To(
          &unscaled, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
      .SetEase(Ease::Linear)
      .SetUnscaledTime(true);
  engine::Time::setTimeScale(0.f);
  // A step of zero length adds no time, so the 25 frames that follow make exactly half of the
  // unscaled tween's second.
  e.Step(0.f);
  e.StepFrames(25, kFrame);
  EXPECT_EQ(scaled, 0.f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop counts from 0 up to InOutBack, so it covers every ease only while InOutBack is the
  // last enumerator; one added after it would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(ui::Evaluate(ease, 0.f), 0.f);
    EXPECT_EQ(ui::Evaluate(ease, 1.f), 1.f);
    EXPECT_EQ(ui::Evaluate(ease, 2.f), 1.f);
  }
  EXPECT_FLOAT_EQ(ui::Evaluate(Ease::Linear, 0.25f), 0.25f);
  // At half-way InQuad gives 0.5 * 0.5 = 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(ui::Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(ui::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST(TweenScale, RestartsFromTheBeginning) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Panel");
  auto* scale = go->AddComponent<ui::TweenScale>();
  scale->ease = Ease::Linear;
  scale->duration = 0.2f;
  scale->PlayForward();
  // Twice the duration passes, so the scale rests at its end. The test sets neither end, so zero
  // and one are the component's defaults.
  e.StepFrames(20, kFrame);
  EXPECT_EQ(go->transform().localScale(), engine::vec3::one);
  scale->ResetToBeginning();
  EXPECT_EQ(go->transform().localScale(), engine::vec3::zero);
  scale->PlayForward();
  e.StepFrames(5, kFrame);
  EXPECT_NEAR(go->transform().localScale().x, 0.5f, 1e-4f);
}

TEST(TweenAlphaAndPosition, RunToTheirEndsOnlyWhileActiveAndRestartFromTheBeginning) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Number");
  auto* label = go->AddComponent<ui::Label>();
  auto* fade = go->AddComponent<ui::TweenAlpha>();
  fade->from = 1.f;
  fade->to = 0.f;
  fade->duration = 0.2f;
  auto* rise = go->AddComponent<ui::TweenPosition>();
  rise->from = engine::Vec3(0.f, 0.f, 0.f);
  rise->to = engine::Vec3(0.f, 40.f, 0.f);
  rise->duration = 0.2f;
  fade->ResetToBeginning();
  rise->ResetToBeginning();
  EXPECT_FLOAT_EQ(label->alpha(), 1.f);
  fade->PlayForward();
  rise->PlayForward();
  e.StepFrames(5, kFrame);
  EXPECT_NEAR(label->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(go->transform().localPosition().y, 20.f, 1e-3f);
  go->SetActive(false);
  // Only 0.1 seconds of both tweens are left, so ten frames would finish them if time counted for
  // an inactive object.
  e.StepFrames(10, kFrame);
  EXPECT_NEAR(label->alpha(), 0.5f, 1e-4f) << "an inactive object's tweens stand still";
  go->SetActive(true);
  e.StepFrames(20, kFrame);
  EXPECT_EQ(label->alpha(), 0.f);
  EXPECT_EQ(go->transform().localPosition(), engine::Vec3(0.f, 40.f, 0.f));
  EXPECT_FALSE(fade->playing());
  rise->ResetToBeginning();
  EXPECT_EQ(go->transform().localPosition(), engine::Vec3(0.f));
}
