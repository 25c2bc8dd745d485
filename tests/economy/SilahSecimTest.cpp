#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "scenes/MenuSceneBuilder.h"
#include "tests/economy/MenuEconomy.h"

namespace {

using economytest::MenuEconomy;

constexpr int kTMP = 6;  // 2000 cash, level 3, rents 3 matches
constexpr int kMP5 = 7;  // level 5, health regeneration
constexpr int kUSP = 1;  // 800 cash, level 2

using Arsenal = MenuEconomy;

// The equipped marks that are shown, by weapon index.
std::vector<int> MarksShown(const SilahSecim& a) {
  std::vector<int> out;
  for (std::size_t i = 0; i < a.equippedTexts.size(); ++i) {
    if (a.equippedTexts[i] && a.equippedTexts[i]->activeSelf()) out.push_back(static_cast<int>(i));
  }
  return out;
}

}  // namespace

TEST_F(Arsenal, AFreshProfileOwnsTheTwoStarterWeaponsAndOpensOnTheMac10WithItsEquipButtonDisabled) {
  Open();
  EXPECT_EQ(Saved("SilahAlindi0"), 1);
  EXPECT_EQ(Saved("SilahAlindi5"), 1);
  EXPECT_EQ(Saved("AnaSilah", -1), 0);
  EXPECT_EQ(Saved("EquipSecondary"), 0);
  EXPECT_EQ(SilahSecim::gunIndex, 5);
  EXPECT_EQ(arsenal->playerLvl, 1);
  EXPECT_TRUE(arsenal->silahAlindi);

  EXPECT_TRUE(Shown(arsenal->equipButtonGO));
  EXPECT_FALSE(arsenal->euippedButton->isEnabled());
  EXPECT_FALSE(Press("SilahEkrani/EquipButton"));
  EXPECT_FALSE(Shown(arsenal->buyButtonGO));
  EXPECT_FALSE(Shown(arsenal->rentButtonGO));
  EXPECT_TRUE(Shown(arsenal->upgradeButtonGO));
  EXPECT_EQ(Text(arsenal->upgradePriceText), "100");
  EXPECT_EQ(Text(arsenal->upgradeChanceText), "[7AE52CFF]95%[-]");
  EXPECT_EQ(Text(arsenal->rentedText), "");
  EXPECT_EQ(Text(arsenal->totalCoinText), "0");

  // The SMG model group and the Mac10's model; the mark and the loadout of a fresh profile.
  EXPECT_TRUE(Shown(arsenal->smgModels));
  EXPECT_FALSE(Shown(arsenal->pistolModels));
  EXPECT_TRUE(Shown(arsenal->smgs[0]));
  EXPECT_EQ(MarksShown(*arsenal), (std::vector<int>{5}));
  EXPECT_EQ(Text(arsenal->invertoryPrimary_text), "Mac10");
  EXPECT_EQ(Text(arsenal->invertoryPistol_text), "Glock");
  EXPECT_EQ(Text(arsenal->primaryLevel_text), "0");
  EXPECT_TRUE(Shown(arsenal->invertoryPrimary[0]));
  EXPECT_TRUE(Shown(arsenal->invertoryPistol[0]));
  EXPECT_EQ(Text(arsenal->gunName), "Mac10");

  // Level locks of the catalogue at level 1; the skill keys of the Mac10 (none set).
  EXPECT_EQ(Text(arsenal->gunLevelText[0]), "");
  EXPECT_EQ(Text(arsenal->gunLevelText[kTMP]), "LEVEL 3");
  EXPECT_EQ(Text(arsenal->gunLevelText[20]), "LEVEL 28");
  for (const std::string& skill : WeaponStats::SkillNames()) EXPECT_EQ(Saved(skill, -1), 0) << skill;
}

TEST_F(Arsenal, BuyingNeedsThePriceAtTheConfirmationAndDoesNotEquip) {
  struct Case {
    const char* what;
    int cash;
    int cashAtConfirm;  // what the store holds when the confirmation is pressed
    bool confirmationOpens;
    bool bought;
    int cashAfter;
  };
  const Case cases[] = {
      {"enough", 5000, 5000, true, true, 3000},
      {"exactly enough", 2000, 2000, true, true, 0},
      {"too little", 1999, 1999, false, false, 1999},
      {"lowered after the confirmation opened", 2500, 1000, true, false, 1000},
  };
  Save("PlayerLVL", 5);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("SilahAlindi6", 0);
    Save("TotalCoin", c.cash);
    Call("SatisEkraniKapa");
    Call("TMP");
    ASSERT_TRUE(Shown(arsenal->buyButtonGO));
    EXPECT_EQ(Text(arsenal->buyPriceText), "2,000");
    ASSERT_TRUE(Press("SilahEkrani/BuyButton"));
    EXPECT_FALSE(Shown(arsenal->silahEkrani));
    EXPECT_EQ(Shown(arsenal->satisEkrani), c.confirmationOpens);
    EXPECT_EQ(Shown(arsenal->yetersizParaEkrani), !c.confirmationOpens);
    if (c.confirmationOpens) {
      EXPECT_EQ(Text(arsenal->odemeText), "ARE YOU SURE TO BUY ? \nCOST : [FFF700FF] 2,000[-] CASH !");
      Save("TotalCoin", c.cashAtConfirm);
      const int registers = Clips("registerCash");
      ASSERT_TRUE(Press("SatisEkrani/Confirm"));
      EXPECT_EQ(Clips("registerCash") - registers, c.bought ? 1 : 0);
      EXPECT_FALSE(Shown(arsenal->satisEkrani));
      EXPECT_EQ(Shown(arsenal->silahEkrani), c.bought);
      EXPECT_EQ(Shown(arsenal->yetersizParaEkrani), !c.bought);
    }
    EXPECT_EQ(Saved("SilahAlindi6"), c.bought ? 1 : 0);
    EXPECT_EQ(Saved("TotalCoin"), c.cashAfter);
    EXPECT_EQ(Text(arsenal->totalCoinText), std::to_string(c.cashAfter));
    if (c.bought) {
      EXPECT_TRUE(Shown(arsenal->equipBildirimGo));
      EXPECT_TRUE(Shown(arsenal->equipButtonGO));
      EXPECT_TRUE(arsenal->euippedButton->isEnabled());
      EXPECT_FALSE(Shown(arsenal->buyButtonGO));
    }
    EXPECT_EQ(Saved("AnaSilah"), 0);
  }
}

TEST_F(Arsenal, AWeaponAboveThePlayersLevelIsLockedForBuyingButNotForRenting) {
  Save("TotalCoin", 50000);
  Open();
  Call("TMP");
  EXPECT_TRUE(Shown(arsenal->yetersizGunLvl));
  EXPECT_EQ(Text(arsenal->yetersizGunLvlText), "LVL 3");
  EXPECT_FALSE(Enabled(arsenal->buyButtonGO));
  EXPECT_FALSE(Press("SilahEkrani/BuyButton"));
  EXPECT_FALSE(Shown(arsenal->equipButtonGO));
  EXPECT_FALSE(Shown(arsenal->upgradeButtonGO));
  EXPECT_EQ(Text(arsenal->rentCountLabel), "FOR [7AE52CFF]3[-] TIMES");
  // Without a rewarded-video facade no video is ready: the video loop disables the rent button and
  // says so, and the rent handler itself shows the no-video screen.
  EXPECT_FALSE(Press("SilahEkrani/RentButton"));
  EXPECT_EQ(arsenal->rentButtonGO->transform().Find("Info")->gameObject().GetComponent<ui::Label>()->text(),
            "No Video");
  Call("VideoIzle_Rent");
  EXPECT_TRUE(Shown(arsenal->videoYokEkrani));
  EXPECT_FALSE(Shown(arsenal->yetersizParaEkrani));

  // Asking the confirmation directly still buys nothing.
  Call("Buy");
  EXPECT_EQ(Saved("SilahAlindi6"), 0);
  EXPECT_EQ(Saved("TotalCoin"), 50000);

  // An owned weapon shows no lock marker, whatever was on show before it.
  Call("Mac10");
  EXPECT_FALSE(Shown(arsenal->yetersizGunLvl));
  EXPECT_TRUE(Enabled(arsenal->buyButtonGO) || !Shown(arsenal->buyButtonGO));
}

TEST_F(Arsenal, RentingStoresTheCatalogueCountForPrimariesOnlyAndASecondRentReplacesIt) {
  Open();
  Call("TMP");
  Call("Rent");  // the rent video's reward
  EXPECT_EQ(Saved("SilahKiralandi1"), 3);
  EXPECT_TRUE(Logged("rentCount :3"));
  EXPECT_TRUE(arsenal->silahKiralik);
  EXPECT_EQ(Text(arsenal->rentedText), "-RENTED- \nRemaining [7AE52CFF]3[-] Game[F3C344FF]s[-]");
  EXPECT_FALSE(Shown(arsenal->rentButtonGO));
  EXPECT_FALSE(Shown(arsenal->buyButtonGO));
  EXPECT_TRUE(Shown(arsenal->equipButtonGO));
  EXPECT_FALSE(Shown(arsenal->upgradeButtonGO));  // a rented weapon offers no upgrade
  EXPECT_EQ(Saved("AnaSilah"), 0);                // renting does not equip

  Save("SilahKiralandi1", 1);  // one match played with it
  Call("Rent");
  EXPECT_EQ(Saved("SilahKiralandi1"), 3);

  // A pistol offers no rent, and a rent reward with one on show stores nothing.
  Call("USP");
  EXPECT_FALSE(Shown(arsenal->rentButtonGO));
  EXPECT_TRUE(Shown(arsenal->buyButtonGO));
  Call("Rent");
  for (int p = 0; p < SilahSecim::kPrimaries; ++p) {
    if (p != 1) {
      EXPECT_FALSE(SaveManager::HasKey("SilahKiralandi" + std::to_string(p))) << p;
    }
  }
  EXPECT_EQ(Saved("SilahAlindi1"), 0);
}

TEST_F(Arsenal, EquippingOwnedAndRentedWeaponsAndTheFallbackOnceTheCounterRunsOut) {
  Save("PlayerLVL", 5);
  Save("SilahAlindi6", 1);  // TMP owned
  Save("SilahAlindi1", 1);  // USP owned
  Open();

  Call("TMP");
  ASSERT_TRUE(Press("SilahEkrani/EquipButton"));
  EXPECT_EQ(Saved("AnaSilah"), 1);
  EXPECT_EQ(Saved("AnaSilahSonsuz"), 1);
  EXPECT_FALSE(arsenal->euippedButton->isEnabled());
  EXPECT_EQ(MarksShown(*arsenal), (std::vector<int>{kTMP}));
  EXPECT_EQ(Text(arsenal->invertoryPrimary_text), "TMP");
  EXPECT_EQ(Clips("equip"), 1);

  // A rented primary is equipped without becoming the fallback.
  Call("MP5");
  Call("Rent");
  ASSERT_TRUE(Press("SilahEkrani/EquipButton"));
  EXPECT_EQ(Saved("AnaSilah"), 2);
  EXPECT_EQ(Saved("AnaSilahSonsuz"), 1);
  EXPECT_EQ(Saved("healthRegenerationSkill"), 1);
  EXPECT_EQ(MarksShown(*arsenal), (std::vector<int>{kMP5}));

  // A pistol, on the pistol tab.
  Call("PistolPanel");
  EXPECT_FALSE(arsenal->primaryBolumu);
  Call("USP");
  EXPECT_TRUE(arsenal->euippedButton->isEnabled());
  ASSERT_TRUE(Press("SilahEkrani/EquipButton"));
  EXPECT_EQ(Saved("EquipSecondary"), kUSP);
  EXPECT_FALSE(arsenal->euippedButton->isEnabled());
  EXPECT_EQ(MarksShown(*arsenal), (std::vector<int>{kUSP}));
  EXPECT_EQ(Text(arsenal->invertoryPistol_text), "USP");

  // A weapon neither owned nor rented is never equipped.
  Call("P228");
  Call("Equip");
  EXPECT_EQ(Saved("EquipSecondary"), kUSP);

  // The match result screen uses the rent up; the next arsenal start re-equips the fallback.
  Save("SilahKiralandi2", 0);
  const engine::Ref<SilahSecim> first(arsenal);
  MenuSceneBuilder::Register(e);
  engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
  e.StepFrames(2, kFrame);
  // A new arsenal, whose start ran (it may sit where the first one was).
  ASSERT_FALSE(first);
  ASSERT_TRUE(SilahSecim::Static());
  EXPECT_EQ(Saved("AnaSilah"), 1);
  EXPECT_EQ(Saved("EquipSecondary"), kUSP);
}

TEST_F(Arsenal, TheStartReplacesAnyEquippedPrimaryWithoutRentsLeftByTheSavedFallback) {
  struct Case {
    const char* what;
    int anaSilah, sonsuz, rentLeft, owned;
    int after;
  };
  const Case cases[] = {
      {"rent still running", 2, 1, 2, 0, 2},
      {"rent used up", 2, 1, 0, 0, 1},
      {"owned but stored without the fallback (as the match inventory does)", 3, 0, 0, 1, 0},
      {"negative counter", 2, 4, -1, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("AnaSilah", c.anaSilah);
    Save("AnaSilahSonsuz", c.sonsuz);
    Save("SilahKiralandi" + std::to_string(c.anaSilah), c.rentLeft);
    Save("SilahAlindi" + std::to_string(c.anaSilah + 5), c.owned);
    arsenal = nullptr;
    Build();
    arsenal->RentControl();
    EXPECT_EQ(Saved("AnaSilah"), c.after);
    e.Destroy(&arsenal->gameObject());
    e.Step(kFrame);
  }
}

TEST_F(Arsenal, EquippingWritesTheElevenSkillKeysAndLogsEightOfThem) {
  struct Case {
    const char* weapon;
    std::vector<std::string> set;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"Barret",
       {"headHunterSkill", "extraHeathKitSkill", "vampireHitSkill"},
       {"headHunterSkill", "extraHeathKitSkill", "vampireHitSkill"}},
      {"AWP", {"zoomSkill", "headHunterSkill"}, {"headHunterSkill"}},
      {"P90", {"speedMoveSkill"}, {}},
      {"M4", {"chargeShotSkill", "armorHitSkill"}, {"chargeShotSkill", "armorHitSkill"}},
      {"Galil", {"armorRegenenerationSkill"}, {}},
      {"Mac10", {}, {}},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    e.log().Clear();
    Call(c.weapon);
    Call("Rent");
    Call("Equip");
    for (const std::string& skill : WeaponStats::SkillNames()) {
      const bool set = std::find(c.set.begin(), c.set.end(), skill) != c.set.end();
      const bool logged = std::find(c.logged.begin(), c.logged.end(), skill) != c.logged.end();
      EXPECT_EQ(Saved(skill, -1), set ? 1 : 0) << skill;
      EXPECT_EQ(Logged(skill + " aktif"), logged) << skill;
    }
  }
}

TEST_F(Arsenal, TheCardAtLevels0_2And50) {
  struct Case {
    int level;
    const char* damage;
    const char* damagePlus;
    const char* mobility;
    const char* mobilityPlus;
    float mobilityBar;
    int stars;
    bool upgradeOffered;
  };
  const Case cases[] = {
      {0, "40", "+1.5", "250", "+3", 0.70f, 0, true},
      {2, "43", "+1.5", "256", "+3", 0.76f, 2, true},
      {50, "115", "", "400", "", 1.f, 50, false},
  };
  Save("SilahAlindi12", 1);
  Open();
  // A tailored entry for the AK47, so every figure of the card is known.
  WeaponStats& ak = arsenal->weaopanStats[12];
  ak.damage = 40.f;
  ak.upgradeDamage.assign(WeaponStats::kLevels, 1.5f);
  ak.upgradeCost.assign(WeaponStats::kLevels, 1500);
  ak.moveSpeed = 250.f;
  ak.fireRate = 10.f;
  ak.capacity = 30.f;
  ak.maxCapacity = 90.f;
  ak.reloadTime = 2.5f;
  auto lit = [](const std::vector<engine::Ref<ui::Button>>& row) {
    int n = 0;
    for (const auto& star : row) n += star->isEnabled() ? 1 : 0;
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Save("SilahSeviye12", c.level);
    Call("AK47");
    EXPECT_EQ(arsenal->silahSeviye, c.level);
    EXPECT_EQ(Text(arsenal->gunName), "AK47");
    EXPECT_EQ(Text(arsenal->damageText), c.damage);
    EXPECT_EQ(Text(arsenal->damagePlusText), c.damagePlus);
    EXPECT_EQ(Text(arsenal->damageText_Max), "MAX : 115");
    EXPECT_EQ(Text(arsenal->mobilityText), c.mobility);
    EXPECT_EQ(Text(arsenal->mobilityPlusText), c.mobilityPlus);
    EXPECT_NEAR(arsenal->mobilitySlider->value(), c.mobilityBar, 1e-5f);
    EXPECT_NEAR(arsenal->damageSlider->value(), std::stof(c.damage) / 1000.f, 1e-6f);
    EXPECT_NEAR(arsenal->fireRateSlider->value(), 0.75f - 1.f / 11.f, 1e-6f);
    EXPECT_EQ(Text(arsenal->fireRateText), "0.10 s");
    EXPECT_EQ(Text(arsenal->capacityText), "30/90");
    EXPECT_EQ(Text(arsenal->reloatTimeText), "2.5 s");
    EXPECT_EQ(Text(arsenal->gunLvlText), "+" + std::to_string(c.level));
    EXPECT_EQ(Text(arsenal->gunLvlText_Upgrade), "+" + std::to_string(c.level));
    EXPECT_EQ(lit(arsenal->stars), c.stars);
    EXPECT_EQ(lit(arsenal->starsUpgrade), c.stars);
    EXPECT_EQ(Shown(arsenal->upgradeButtonGO), c.upgradeOffered);
    EXPECT_EQ(Text(arsenal->upgradePriceText), c.upgradeOffered ? "1,500" : "");
  }
  // The AK47's one skill icon is the only one shown, laid out in the grid's first cell.
  EXPECT_TRUE(Shown(arsenal->criticalBulletGO));
  EXPECT_FALSE(Shown(arsenal->scopeGO));
  EXPECT_EQ(arsenal->skillGrid->placedCount(), 1);
  EXPECT_EQ(arsenal->criticalBulletGO->transform().localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));

  // From level 30 the upgrade is priced in gold.
  Save("SilahSeviye12", 30);
  Call("AK47");
  EXPECT_TRUE(Shown(arsenal->upgradeIconAltin));
  EXPECT_FALSE(Shown(arsenal->upgradeIconPara));
}

TEST_F(Arsenal, SavedKeysOutsideTheirTablesCountAsTheirDefaults) {
  Save("AnaSilah", 99);
  Save("AnaSilahSonsuz", -4);
  Save("EquipSecondary", 17);
  Save("SilahSeviye5", 900);
  Save("SilahSeviye0", -3);
  Open();
  EXPECT_EQ(Saved("AnaSilah"), 0);  // the start's fallback writes the checked value back
  EXPECT_EQ(Text(arsenal->invertoryPrimary_text), "Mac10");
  EXPECT_EQ(Text(arsenal->invertoryPistol_text), "Glock");
  EXPECT_EQ(Text(arsenal->primaryLevel_text), "50");
  EXPECT_EQ(Text(arsenal->pistolLevel_text), "0");
  EXPECT_EQ(Text(arsenal->gunLvlText), "+50");
  EXPECT_FALSE(Shown(arsenal->upgradeButtonGO));
  EXPECT_EQ(MarksShown(*arsenal), (std::vector<int>{5}));
  Call("PistolPanel");
  EXPECT_EQ(MarksShown(*arsenal), (std::vector<int>{0}));
  EXPECT_EQ(Text(arsenal->gunLvlText), "+0");
}

TEST_F(Arsenal, TabsAndTogglesSwitchTablesAndModelsAndKeepTheWeaponOnShow) {
  Open();
  Call("RiflePanel");
  EXPECT_TRUE(Shown(arsenal->rifleTable));
  EXPECT_FALSE(Shown(arsenal->smgTable));
  EXPECT_TRUE(Shown(arsenal->rifleModels));
  EXPECT_FALSE(Shown(arsenal->smgModels));
  EXPECT_EQ(SilahSecim::gunIndex, 10);  // the rifle row's first toggle is on

  // A tap on an item turns its toggle on and selects the weapon; the row keeps one toggle on.
  ASSERT_TRUE(Press("SilahEkrani/RifleTable/AK47"));
  EXPECT_EQ(SilahSecim::gunIndex, 12);
  EXPECT_EQ(SilahSecim::rifleIndex, 2);
  EXPECT_TRUE(Shown(arsenal->rifles[2]));
  EXPECT_FALSE(Shown(arsenal->rifles[0]));
  EXPECT_FALSE(arsenal->rifleToggles[0]->isOn());

  // The armour tab keeps the last weapon on show and switches the stat buttons.
  Call("ArmorPanel");
  EXPECT_EQ(SilahSecim::gunIndex, 12);
  EXPECT_TRUE(Shown(arsenal->armorStatButtons));
  EXPECT_FALSE(Shown(arsenal->gunStatButtons));
  EXPECT_FALSE(Shown(arsenal->rifleModels));
  EXPECT_FALSE(arsenal->primaryBolumu);

  // Coming back to the rifles shows the AK47 again; the pistols' last choice is saved.
  Call("RiflePanel");
  EXPECT_EQ(SilahSecim::gunIndex, 12);
  Call("DesertEagle");
  EXPECT_EQ(Saved("YedekSilah"), 3);
}

#ifndef NDEBUG
TEST_F(Arsenal, TheDebugWipeClearsTheStoreBeforeTheStart) {
  Save("TotalCoin", 900);
  Save("SilahAlindi9", 1);
  Build();
  arsenal->sil = true;
  e.Step(kFrame);
  EXPECT_FALSE(SaveManager::HasKey("TotalCoin"));
  EXPECT_EQ(Saved("SilahAlindi9"), 0);
  EXPECT_EQ(Saved("SilahAlindi5"), 1);
}
#endif
