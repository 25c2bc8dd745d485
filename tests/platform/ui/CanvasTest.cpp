/*
 * Checks how a canvas converts between screen pixels and its own units, and which scale values it
 * accepts. An overlay canvas takes its pixel size from the screen and divides by the scale factor
 * to get units. A world-space canvas takes its units from its rectangle and multiplies to get
 * pixels.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::Vec2;

TEST(Canvas, AnOverlayCoversTheScreenInPixelsAndScaledUnits) {
  engine::Engine e;
  engine::Screen::SetResolution(1280, 720);
  auto* canvas = e.CreateGameObject("Canvas")->AddComponent<ui::Canvas>();
  EXPECT_EQ(canvas->pixelSize(), Vec2(1280.f, 720.f));
  EXPECT_EQ(canvas->canvasSize(), Vec2(1280.f, 720.f));
  canvas->setScaleFactor(2.f);
  EXPECT_EQ(canvas->canvasSize(), Vec2(640.f, 360.f));
  EXPECT_EQ(canvas->ScreenToCanvas(Vec2(100.f, 50.f)), Vec2(50.f, 25.f));
  EXPECT_EQ(canvas->CanvasToScreen(Vec2(50.f, 25.f)), Vec2(100.f, 50.f));
  engine::Screen::SetResolution(960, 540);  // read when asked
  EXPECT_EQ(canvas->pixelSize(), Vec2(960.f, 540.f));

  canvas->overlay = false;  // world space: its rectangle
  // With the overlay off and no RectTransform yet, there is no rectangle to measure, so the size
  // is zero.
  EXPECT_EQ(canvas->pixelSize(), Vec2(0.f, 0.f));
  canvas->gameObject().AddComponent<ui::RectTransform>()->sizeDelta = Vec2(300.f, 200.f);
  // The scale factor is still 2, so 300 by 200 units are 600 by 400 pixels.
  EXPECT_EQ(canvas->pixelSize(), Vec2(600.f, 400.f));
  EXPECT_EQ(canvas->canvasSize(), Vec2(300.f, 200.f));
}

TEST(Canvas, ScalesStayPositiveAndFinite) {
  engine::Engine e;
  auto* canvas = e.CreateGameObject("Canvas")->AddComponent<ui::Canvas>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.f);
  EXPECT_FALSE(canvas->pixelPerfect);
  // Zero and negative values are raised to the minimum, which keeps divisions by the scale finite.
  canvas->setScaleFactor(0.f);
  canvas->setReferencePixelsPerUnit(-5.f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), ui::Canvas::kMinimumScale);
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), ui::Canvas::kMinimumScale);
  canvas->setScaleFactor(1.5f);
  // Values that are not finite are ignored rather than clamped, so each setting keeps what it had
  // before.
  canvas->setScaleFactor(std::numeric_limits<float>::quiet_NaN());
  canvas->setReferencePixelsPerUnit(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), ui::Canvas::kMinimumScale);
}
