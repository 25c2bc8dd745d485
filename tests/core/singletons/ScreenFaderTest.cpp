/*
 * Drives a fader with a black image through frames of 0.02 s and checks its alpha, touch blocking,
 * duration and callbacks. A static fade call picks the target, and the frames then move the alpha
 * there. The callback runs when the target is reached, inside the call if the alpha is already
 * there, and not at all if another fade takes over.
 */
#include <gtest/gtest.h>

#include "core/singletons/ScreenFader.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;

class ScreenFaderTest : public CoreTest {
 protected:
  ScreenFader* fader = nullptr;
  ui::Image* image = nullptr;
  void SetUp() override {
    engine::Engine::ConstructionScope scope(engine);
    auto* go = engine.CreateGameObject("Fader");
    image = go->AddComponent<ui::Image>();
    // The image starts opaque, so an alpha of 0 in the first test can only come from the fader's
    // creation step.
    image->setColor(ui::Color::black());
    fader = go->AddComponent<ScreenFader>();
    fader->fadeImage = image;
  }
  // Frames of 0.02 s: a 0.4 s fade takes 20 of them.
  void Frames(int n) { engine.StepFrames(n, 0.02f); }
};

TEST_F(ScreenFaderTest, StartsTransparentAndLettingTouchesThrough) {
  EXPECT_EQ(image->alpha(), 0.f);
  EXPECT_EQ(image->color().r, 0.f) << "only the alpha changes";
  EXPECT_FALSE(image->blocksTouches());
  EXPECT_EQ(fader->duration(), 0.4f);
}

TEST_F(ScreenFaderTest, DurationsBelowTheMinimumMeanTheDefault) {
  struct Case {
    std::optional<float> given;
    float used;
  };
  // The minimum itself is still accepted: 0.0001 is kept, while 0.00005, zero, negative and absent
  // values give 0.4.
  const Case cases[] = {{std::nullopt, 0.4f}, {0.00005f, 0.4f}, {0.f, 0.4f},
                        {-1.f, 0.4f},         {1.5f, 1.5f},     {0.0001f, 0.0001f}};
  for (const Case& c : cases) {
    ScreenFader::Fade(c.given, true);
    EXPECT_EQ(fader->duration(), c.used);
    ScreenFader::Fade(c.given, false);
  }
  ScreenFader::Fade(1.5f, true);
  Frames(25);
  EXPECT_EQ(fader->duration(), 1.5f) << "kept until the next call";
}

TEST_F(ScreenFaderTest, AFadeToBlackBlocksAtOnceAndTakesItsFullDuration) {
  int done = 0;
  ScreenFader::FadeToBlack([&] { ++done; });
  EXPECT_TRUE(image->blocksTouches());
  // 10 of the 20 frames bring the alpha to 0.5. After 19 the callback is still waiting, and the
  // 20th must land on exactly 1.
  Frames(10);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
  Frames(9);
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(image->alpha(), 1.f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(image->blocksTouches());
}

TEST_F(ScreenFaderTest, AnInterruptedFadeNeverCompletes) {
  bool a = false;
  int b = 0;
  ScreenFader::FadeToBlack([&] { a = true; });
  Frames(10);
  ScreenFader::FadeToTransparent([&] { ++b; });
  EXPECT_TRUE(image->blocksTouches()) << "fading still blocks";
  Frames(19);
  EXPECT_EQ(b, 0) << "the full 0.4 s even from half way";
  // The second fade starts at 0.5 and spreads that over 20 frames, so after 19 of them 0.5 / 20 =
  // 0.025 is left.
  EXPECT_NEAR(image->alpha(), 0.5f / 20.f, 1e-4f);
  Frames(1);
  EXPECT_EQ(b, 1);
  // Far more frames than the first fade needed, to show that its callback is dropped and not just
  // late.
  Frames(50);
  EXPECT_FALSE(a);
  EXPECT_EQ(image->alpha(), 0.f);
  EXPECT_FALSE(image->blocksTouches());
}

TEST_F(ScreenFaderTest, AFadeToWhereItAlreadyIsCompletesBeforeReturning) {
  bool done = false;
  ScreenFader::FadeToTransparent([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(image->blocksTouches());
  ScreenFader::FadeToBlack();
  Frames(20);
  done = false;
  ScreenFader::FadeToBlack([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(image->blocksTouches());
}

TEST(ScreenFaderAbsent, WithoutAFaderTheActionRunsAtOnce) {
  engine::Engine e;
  bool done = false;
  ScreenFader::FadeToBlack([&] { done = true; });
  EXPECT_TRUE(done);
}
