/*
 * Runs tweens and sequences of tweens through the engine's frames and checks the values they write
 * at chosen moments. Toastish builds the timeline that the sequence tests share and advances it in
 * frames of 0.01 s. The tests cover where tweens lie on the timeline, how killing it differs with
 * and without completion, what happens when its owner is destroyed, and a single tween outside a
 * sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/TweenService.h"

using ui::Ease;

namespace {

constexpr float kFrame = 0.01f;

struct Toastish {
  engine::Engine e;
  engine::GameObject* go = e.CreateGameObject("Toast");
  ui::RectTransform* rect = go->AddComponent<ui::RectTransform>();
  ui::CanvasGroup* group = go->AddComponent<ui::CanvasGroup>();
  int completions = 0;

  // The toast's timeline: up to 438 in 0.35 s while fading in over 0.45 s, 2 s still, up to 551 in
  // 0.23 s while fading out over 0.13 s.
  ui::Sequence Play() {
    // Play is called twice on one object in the kill test, so both start values are set back
    // first.
    rect->anchoredPosition.y = 357.f;
    group->alpha = 0.f;
    auto s = ui::TweenService::Current().NewSequence(go);
    // A joined tween starts together with the append before it, and the interval waits for the
    // longer of the two: the way in takes 0 to 0.45 s, the wait ends at 2.45 s and the way out at
    // 2.68 s.
    s.Append(ui::DOAnchorPosY(*rect, 438.f, 0.35f))
        .Join(ui::DOFade(*group, 1.f, 0.45f))
        .AppendInterval(2.f)
        .Append(ui::DOAnchorPosY(*rect, 551.f, 0.23f))
        .Join(ui::DOFade(*group, 0.f, 0.13f))
        .OnComplete([this] { ++completions; });
    return s;
  }
  // Adding 0.5 rounds to the nearest whole frame; a quotient just under 35 would otherwise be cut
  // to 34.
  void For(float seconds) { e.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

}  // namespace

TEST(Sequence, AppendJoinAndIntervalPlaceTweensOnOneTimeline) {
  Toastish t;
  ui::Sequence s = t.Play();
  EXPECT_NEAR(s.duration(), 2.68f, 1e-5f) << "0.45 + 2 + 0.23: a join ends inside its append's span";
  EXPECT_EQ(t.rect->anchoredPosition.y, 357.f) << "nothing moves before the next frame";

  t.For(0.35f);
  EXPECT_FLOAT_EQ(t.rect->anchoredPosition.y, 438.f);
  EXPECT_LT(t.group->alpha, 1.f) << "the joined fade runs its own 0.45 s";
  t.For(0.10f);
  EXPECT_FLOAT_EQ(t.group->alpha, 1.f);

  t.For(1.90f);  // 2.35 s: still waiting
  EXPECT_FLOAT_EQ(t.rect->anchoredPosition.y, 438.f);
  EXPECT_FLOAT_EQ(t.group->alpha, 1.f);
  t.For(0.10f);  // 2.45 s: the way out starts from where the way in left the values
  EXPECT_FLOAT_EQ(t.rect->anchoredPosition.y, 438.f);
  t.For(0.05f);
  EXPECT_GT(t.rect->anchoredPosition.y, 438.f);
  EXPECT_LT(t.group->alpha, 1.f);
  // Now at 2.60 s: the fade out ended at 2.58 s, but the move runs to 2.68 s, so completion is
  // still to come.
  t.For(0.10f);
  EXPECT_FLOAT_EQ(t.group->alpha, 0.f);
  EXPECT_EQ(t.completions, 0);
  t.For(0.08f);
  EXPECT_FLOAT_EQ(t.rect->anchoredPosition.y, 551.f);
  EXPECT_EQ(t.completions, 1);
  EXPECT_TRUE(s.completed());
  t.For(1.f);
  EXPECT_EQ(t.completions, 1);
  EXPECT_EQ(ui::TweenService::Current().runningCount(), 0u);
}

TEST(Sequence, KillStopsWithoutCompletingAndTweensInItAreTheSequencesAlone) {
  Toastish t;
  ui::Sequence s = t.Play();
  t.For(0.2f);
  EXPECT_EQ(ui::TweenService::Current().Kill(t.rect), 0) << "a sequence's tween is not killed by target";
  EXPECT_FALSE(ui::TweenService::Current().IsTweening(t.rect));
  s.Kill();
  const float y = t.rect->anchoredPosition.y;
  t.For(3.f);
  EXPECT_EQ(t.rect->anchoredPosition.y, y);
  EXPECT_EQ(t.completions, 0);
  EXPECT_FALSE(s.running());

  ui::Sequence done = t.Play();
  // Kill(true) jumps to the end values and calls OnComplete without a frame being stepped. The
  // count is 1 because the plain Kill above added nothing.
  done.Kill(true);
  EXPECT_EQ(t.rect->anchoredPosition.y, 551.f);
  EXPECT_EQ(t.group->alpha, 0.f);
  EXPECT_EQ(t.completions, 1);
}

TEST(Sequence, StopsSilentlyWithItsOwnerAndAnEmptyOneCompletesAtOnce) {
  Toastish t;
  t.Play();
  t.For(0.5f);
  // This falls 0.5 s in, during the wait. The 3 s that follow go well past the 2.68 s end, so a
  // sequence still running would have raised completions.
  t.e.Destroy(t.go);
  t.For(3.f);
  EXPECT_EQ(t.completions, 0);

  bool emptyDone = false;
  ui::TweenService::Current().NewSequence().OnComplete([&] { emptyDone = true; });
  t.e.StepFrames(2, kFrame);
  EXPECT_TRUE(emptyDone);
}

TEST(Tween, LocalMoveXMovesOnlyXAndTheTransformIsItsTarget) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Panel");
  go->transform().setLocalPosition({10.f, 5.f, 1.f});
  ui::DOLocalMoveX(go->transform(), -135.f, 0.2f).SetEase(Ease::InOutSine);
  // Ten frames are 0.1 s of the 0.2 s, and half way from 10 to -135 is -62.5.
  e.StepFrames(10, 0.01f);
  EXPECT_NEAR(go->transform().localPosition().x, (10.f - 135.f) / 2.f, 1e-3f)
      << "in-out sine is half way at half time";
  EXPECT_EQ(go->transform().localPosition().y, 5.f);
  // A tween outside a sequence can be killed by its target, so the count is 1. The 30 frames below
  // would have covered the remaining 0.1 s had it lived on.
  EXPECT_EQ(ui::TweenService::Current().Kill(&go->transform()), 1);
  const float x = go->transform().localPosition().x;
  e.StepFrames(30, 0.01f);
  EXPECT_EQ(go->transform().localPosition().x, x);
}
