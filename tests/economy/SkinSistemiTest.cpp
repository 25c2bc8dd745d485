/*
 * Checks weapon skins from the locked list through cases to the decal on the weapon's material.
 * Profile keys are saved before OpenSkins, which loads the menu and fetches the skin object the
 * other helpers use. A case takes its skin from a scripted draw and stays open over several
 * frames, so Settle comes before ownership is checked. Previewing changes only the material, while
 * applying also writes the weapon's saved skin.
 */
#include "economy/SkinSistemi.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Random.h"
#include "tests/economy/MenuEconomy.h"

namespace {

class Skins : public economytest::MenuEconomy {
 protected:
  void OpenSkins() {
    Open();
    skins = SkinSistemi::Static();
    ASSERT_TRUE(skins);
  }
  // A failed assertion leaves only this helper, so the test runs on after an unknown handler and
  // reports its name.
  void Skin(const std::string& handler) { ASSERT_TRUE(skins->Methods().Call(*skins, handler)) << handler; }
  ui::Material& Mac10() { return *skins->gunMaterials[5]; }
  // Counting all skins shows what a check of one key cannot: that a case gave no second skin.
  int Owned() const {
    int n = 0;
    for (int j = 0; j < SkinSistemi::kSkins; ++j) n += SkinSistemi::Owned(j) ? 1 : 0;
    return n;
  }
  // Runs frames until the case has opened.
  void Settle() {
    for (int i = 0; i < 200 && skins->opening(); ++i) e.Step(kFrame);
  }
  SkinSistemi* skins = nullptr;
};

}  // namespace

TEST_F(Skins, AFreshProfileShowsEveryLockAndNoDecal) {
  Save("GunSkin7", 99);  // a damaged key counts as no skin
  OpenSkins();
  ASSERT_EQ(skins->kilitler.size(), 22u);
  for (const auto& lock : skins->kilitler) EXPECT_TRUE(Shown(lock));
  for (const auto& m : skins->gunMaterials) {
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->HasTexture("_DecalTex")) << m->name;
  }
  EXPECT_EQ(SkinSistemi::SavedSkin(7), -1);
}

TEST_F(Skins, TheGoldCaseNeedsFiftyGoldAndOnePressPaysForOneSkin) {
  Save("TotalGold", 49);
  OpenSkins();
  Skin("CaseEkraniAc");
  // With 49 gold the press must be refused before anything opens or is paid.
  Skin("OpenCaseGold");
  EXPECT_FALSE(skins->opening());
  EXPECT_EQ(Saved("TotalGold"), 49);
  EXPECT_EQ(Owned(), 0);

  Save("TotalGold", 100);
  e.random().ScriptIntDraws({4});
  Skin("OpenCaseGold");
  ASSERT_TRUE(skins->opening());
  Skin("OpenCaseGold");  // a second press while it opens pays nothing
  EXPECT_FALSE(Shown(skins->caseOpenButtons[0]));
  Settle();
  // Two presses on 100 gold leave 50, so only the first one was charged.
  EXPECT_EQ(Saved("TotalGold"), 50);
  EXPECT_EQ(Saved("GunSkinAlindi4"), 1);
  EXPECT_EQ(Owned(), 1);
  EXPECT_FALSE(Shown(skins->kilitler[4]));
  EXPECT_TRUE(Shown(skins->caseOpened));
  EXPECT_EQ(skins->gelenSkin->texture(), skins->skins[4]);
  Skin("Get");
  EXPECT_TRUE(Shown(skins->skinEkrani));

  // Exactly 50 gold, and a duplicate adds nothing.
  e.random().ScriptIntDraws({4});
  // Skin 4 is already owned, yet the case costs its full 50 gold and the number of skins stays at
  // 1.
  Skin("OpenCaseGold");
  Settle();
  EXPECT_EQ(Saved("TotalGold"), 0);
  EXPECT_EQ(Owned(), 1);
}

TEST_F(Skins, ALockedPreviewOffersACaseAndBackRestoresTheAppliedSkin) {
  Save("GunSkinAlindi2", 1);
  Save("GunSkin5", 2);
  OpenSkins();
  EXPECT_EQ(Mac10().GetTexture("_DecalTex"), skins->skins[2]);
  Skin("SkinEkraniAc");
  Skin("Skin9");
  // The preview puts skin 9 on the material although it is locked, so Back has to bring skin 2
  // back.
  EXPECT_EQ(Mac10().GetTexture("_DecalTex"), skins->skins[9]);
  EXPECT_TRUE(Shown(skins->openBoxButton));
  EXPECT_FALSE(Shown(skins->applyButtonGo));
  Skin("ApplySkin");  // a locked skin is never applied
  EXPECT_EQ(Saved("GunSkin5"), 2);
  Skin("Back");
  EXPECT_EQ(Mac10().GetTexture("_DecalTex"), skins->skins[2]);
  EXPECT_TRUE(Shown(arsenal->silahEkrani));

  Skin("Skin2");
  EXPECT_TRUE(Shown(skins->applyButtonGo));
  Skin("DefaultSkin");
  Skin("ApplySkin");
  // The fallback 7 tells a written -1 from a key that is missing.
  EXPECT_EQ(Saved("GunSkin5", 7), -1);
  EXPECT_FALSE(Mac10().HasTexture("_DecalTex"));
  Skin("Back");
  EXPECT_FALSE(Mac10().HasTexture("_DecalTex"));
}

TEST_F(Skins, TheCaseVideoOpensACaseOnlyWhenNoneIsOpening) {
  OpenSkins();
  Skin("CaseEkraniAc");
  e.random().ScriptIntDraws({21});
  // The second call arrives while the first case is opening, so the single scripted draw is enough
  // and one skin is won.
  skins->OpenCaseVideo();
  skins->OpenCaseVideo();
  Settle();
  EXPECT_EQ(Saved("GunSkinAlindi21"), 1);
  EXPECT_EQ(Owned(), 1);
}
