/*
 * Two renderers are given the same Material through a shared pointer, and the tests watch which
 * changes pass between them. Values set by property name on the shared material are read back
 * through the other renderer, while material() gives a renderer a copy of its own that no longer
 * follows the shared one. Reads of names that were never set are covered too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshRenderer.h"

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Members are initialised in the order they are declared, so the engine has to come before the two
// renderers, whose initialisers create objects in it.
struct RendererFixture : ::testing::Test {
  engine::Engine e;
  std::shared_ptr<ui::Material> gun = std::make_shared<ui::Material>("Gun", "Rim");
  ui::MeshRenderer* a = e.CreateGameObject("ModelA")->AddComponent<ui::MeshRenderer>();
  ui::MeshRenderer* b = e.CreateGameObject("ModelB")->AddComponent<ui::MeshRenderer>();
  void SetUp() override {
    a->setSharedMaterial(gun);
    b->setSharedMaterial(gun);
  }
};
}  // namespace

TEST_F(RendererFixture, PropertiesSetByNameShowOnEveryRendererOfTheMaterial) {
  auto decal = std::make_shared<ui::Texture>("skin7");
  a->sharedMaterial()->SetColor("_RimColor", ui::Color(1.f, 0.6f, 0.f, 0.4f));
  a->sharedMaterial()->SetFloat("_RimPower", 2.5f);
  a->sharedMaterial()->SetTexture("_DecalTex", decal);
  a->sharedMaterial()->SetTextureOffset("_DecalTex", {0.25f, 0.75f});

  // Read through b, though the values were set through a: both must hold the same object, not
  // equal copies.
  const ui::Material& seen = *b->sharedMaterial();
  EXPECT_EQ(seen.GetColor("_RimColor"), ui::Color(1.f, 0.6f, 0.f, 0.4f));
  EXPECT_EQ(seen.GetFloat("_RimPower"), 2.5f);
  EXPECT_EQ(seen.GetTexture("_DecalTex"), decal);
  EXPECT_EQ(seen.GetTextureOffset("_DecalTex"), engine::Vec2(0.25f, 0.75f));

  // The main texture and colour are the plain fields under their usual names.
  auto flag = std::make_shared<ui::Texture>("flag3");
  gun->SetTexture("_MainTex", flag);
  gun->SetColor("_Color", ui::Color::black());
  gun->setMainTextureOffset({0.f, 1.5f});
  EXPECT_EQ(seen.mainTexture, flag);
  EXPECT_EQ(seen.color, ui::Color::black());
  EXPECT_EQ(seen.GetTextureOffset("_MainTex"), engine::Vec2(0.f, 1.5f));

  // Clearing the decal keeps its offset; misfired numbers change nothing.
  gun->SetTexture("_DecalTex", nullptr);
  // NaN equals nothing, itself included, so the GetFloat check below could not pass if this value
  // had been stored.
  gun->SetFloat("_RimPower", kNaN);
  gun->SetTextureOffset("_DecalTex", {kNaN, 0.f});
  EXPECT_FALSE(seen.HasTexture("_DecalTex"));
  EXPECT_EQ(seen.GetTextureOffset("_DecalTex"), engine::Vec2(0.25f, 0.75f));
  EXPECT_EQ(seen.GetFloat("_RimPower"), 2.5f);
}

TEST_F(RendererFixture, NamesNeverSetReadEmpty) {
  EXPECT_FALSE(gun->HasFloat("_Glow"));
  EXPECT_EQ(gun->GetFloat("_Glow"), 0.f);
  EXPECT_FALSE(gun->HasColor("_OutlineColor"));
  EXPECT_EQ(gun->GetColor("_OutlineColor"), ui::Color::clear());
  EXPECT_EQ(gun->GetTexture("_DecalTex"), nullptr);
  EXPECT_EQ(gun->GetTextureOffset("_DecalTex"), engine::Vec2(0.f, 0.f));
  // This name is present without being set, since it stands for the color field, which starts
  // white.
  EXPECT_TRUE(gun->HasColor("_Color"));
  EXPECT_EQ(gun->GetColor("_Color"), ui::Color::white());
}

TEST_F(RendererFixture, ARenderersOwnMaterialIsOneCopyMadeAtFirstUse) {
  gun->SetFloat("_RimPower", 1.f);
  const std::shared_ptr<ui::Material> own = a->material();
  EXPECT_NE(own, gun);
  EXPECT_EQ(own->name, "Gun (Instance)");
  EXPECT_EQ(own->shader, "Rim");
  EXPECT_EQ(own->GetFloat("_RimPower"), 1.f);
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  // Writing 9 to the copy must leave gun at 1, which is what b still reads.
  own->SetFloat("_RimPower", 9.f);
  EXPECT_EQ(b->sharedMaterial()->GetFloat("_RimPower"), 1.f) << "the other model keeps the shared one";

  // A material handed over is used as it stands.
  auto flag = std::make_shared<ui::Material>("Flag");
  a->setMaterial(flag);
  EXPECT_EQ(a->material(), flag);
  a->setSharedMaterial(gun);
  EXPECT_NE(a->material(), gun) << "taking the shared one back, the next own material is a new copy";

  EXPECT_TRUE(b->visible());
  // An empty list is accepted and leaves the renderer with nothing to draw with, so it stops being
  // visible and has no first material to return.
  b->setSharedMaterials({});
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(b->sharedMaterial(), nullptr);
}
