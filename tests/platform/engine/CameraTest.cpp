/*
 * Checks which camera Camera::main() picks and how viewport, world and screen coordinates convert
 * into one another. The choice follows enabled and active state at once, with no frame stepped in
 * between.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

using namespace engine;

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
  Engine e;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* plain = e.CreateGameObject("Gun Camera");
  plain->AddComponent<Camera>();
  GameObject* a = e.CreateGameObject("Main A");
  a->setTag("MainCamera");
  auto* ca = a->AddComponent<Camera>();
  GameObject* b = e.CreateGameObject("Main B");
  b->setTag("MainCamera");
  auto* cb = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), ca);
  ca->setEnabled(false);
  EXPECT_EQ(Camera::main(), cb);
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, ViewportPointsAndRaysAgree) {
  Engine e;
  e.app().screenWidth = 1600;
  e.app().screenHeight = 900;
  GameObject* go = e.CreateGameObject("Cam");
  auto* cam = go->AddComponent<Camera>();
  go->transform().SetPositionAndRotation({1, 2, 3}, Euler(0, 90, 0));  // looking along +X

  // From x = 1 to x = 11 is ten units along the view axis, so the point lands in the middle of the
  // viewport with z = 10, its distance ahead.
  const Vec3 ahead(11, 2, 3);
  const Vec3 v = cam->WorldToViewportPoint(ahead);
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, 10.f, 1e-4f);
  EXPECT_LT(cam->WorldToViewportPoint(Vec3(-9, 2, 3)).z, 0.f);  // behind

  const Vec3 corner(0.9f, 0.2f, 7.f);
  const Vec3 world = cam->ViewportToWorldPoint(corner);
  const Vec3 back = cam->WorldToViewportPoint(world);
  EXPECT_NEAR(back.x, corner.x, 1e-4f);
  EXPECT_NEAR(back.y, corner.y, 1e-4f);
  EXPECT_NEAR(back.z, corner.z, 1e-3f);

  // 800 of 1600 and 450 of 900 is the screen centre, so the ray must follow the camera's view.
  const Ray centre = cam->ScreenPointToRay(Vec3(800, 450, 0));
  EXPECT_NEAR(centre.direction.x, 1.f, 1e-4f);
  EXPECT_NEAR(Magnitude(centre.direction), 1.f, 1e-5f);
}
