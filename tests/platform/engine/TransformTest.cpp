#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {
void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct TransformFixture : ::testing::Test {
  Engine e;
  GameObject* parent = e.CreateGameObject("Parent");
  GameObject* child = e.CreateGameObject("Child", &parent->transform());
};
}  // namespace

TEST_F(TransformFixture, WorldPoseFollowsTheParentChain) {
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setEulerAngles({0, 90, 0});
  parent->transform().setLocalScale({2, 2, 2});
  child->transform().setLocalPosition({0, 0, 1});
  ExpectVec(child->transform().position(), {12, 0, 0});  // forward of the parent is +X, scaled by 2
  ExpectVec(child->transform().forward(), vec3::right);
  ExpectVec(child->transform().lossyScale(), {2, 2, 2});

  child->transform().setPosition({10, 5, 0});
  ExpectVec(child->transform().localPosition(), {0, 2.5f, 0});
  child->transform().setRotation(IdentityQuat());
  EXPECT_NEAR(child->transform().localEulerAngles().y, 270.f, 1e-3f);
}

TEST_F(TransformFixture, ConversionsInvertEachOther) {
  parent->transform().SetPositionAndRotation({1, 2, 3}, Euler(10, 40, 70));
  parent->transform().setLocalScale({1, 3, 0.5f});
  const Vec3 p(0.3f, -2.f, 7.f);
  const Transform& t = parent->transform();
  ExpectVec(t.InverseTransformPoint(t.TransformPoint(p)), p);
  ExpectVec(t.InverseTransformDirection(t.TransformDirection(p)), p);
  ExpectVec(t.InverseTransformVector(t.TransformVector(p)), p);
  // Directions ignore scale and position; points do not.
  EXPECT_NEAR(Magnitude(t.TransformDirection(vec3::forward)), 1.f, 1e-5f);
  ExpectVec(t.TransformPoint(vec3::zero), {1, 2, 3});
}

TEST_F(TransformFixture, SetParentKeepsWorldPoseUnlessAskedNot) {
  parent->transform().setPosition({5, 0, 0});
  GameObject* other = e.CreateGameObject("Other");
  other->transform().setPosition({1, 1, 1});
  other->transform().SetParent(&parent->transform(), true);
  ExpectVec(other->transform().position(), {1, 1, 1});
  ExpectVec(other->transform().localPosition(), {-4, 1, 1});

  GameObject* kept = e.CreateGameObject("Kept");
  kept->transform().setLocalPosition({1, 0, 0});
  kept->transform().SetParent(&parent->transform(), false);
  ExpectVec(kept->transform().position(), {6, 0, 0});

  // No cycles: a parent cannot go under its own child.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST_F(TransformFixture, FindBySiblingsAndPaths) {
  GameObject* grand = e.CreateGameObject("Chest", &child->transform());
  grand->SetActive(false);
  EXPECT_EQ(parent->transform().Find("Child/Chest"), &grand->transform());  // inactive found too
  EXPECT_EQ(parent->transform().Find("Child/Nope"), nullptr);
  EXPECT_EQ(parent->transform().FindDeep("Chest"), &grand->transform());
  EXPECT_EQ(grand->transform().path(), "Parent/Child/Chest");
  EXPECT_TRUE(grand->transform().IsChildOf(parent->transform()));

  GameObject* second = e.CreateGameObject("Second", &parent->transform());
  EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &second->transform());
  EXPECT_EQ(parent->transform().GetChild(5), nullptr);
}

TEST_F(TransformFixture, LookAtRotateAndTranslate) {
  Transform& t = parent->transform();
  t.setPosition(vec3::zero);
  t.LookAt(Vec3(0, 0, -5));
  ExpectVec(t.forward(), vec3::back);
  t.setRotation(IdentityQuat());
  t.Rotate({0, 90, 0});
  t.Translate({0, 0, 1});  // self space: along the new forward
  ExpectVec(t.position(), {1, 0, 0});
  t.Translate({0, 0, 1}, Space::World);
  ExpectVec(t.position(), {1, 0, 1});
  t.RotateAround(vec3::zero, vec3::up, 180.f);
  ExpectVec(t.position(), {-1, 0, -1});
}
