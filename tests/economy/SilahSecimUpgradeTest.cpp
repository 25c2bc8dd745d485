/*
 * Drives the weapon menu's upgrades from outside: a test writes saved keys, opens the menu or
 * picks the weapon again so that they are read, then calls handlers by name and compares saved
 * values, visible objects and texts. Where an attempt rolls, its draw is scripted just beforehand,
 * so the outcome is fixed. Weapon attempts animate, so Settle has to run before their result is
 * read, while the armour's result is there when its handler returns. The last test toggles a
 * weapon model instead and checks its glow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/UpgradeMaterialEffect.h"
#include "platform/engine/Random.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/NumberFormat.h"
#include "tests/economy/MenuEconomy.h"

namespace {

using Upgrades = economytest::MenuEconomy;

// Serves both as the index into the weapon stats and as the ending of the level key.
constexpr int kMac10 = 5;

// Runs frames until no attempt animates (a weapon attempt takes about 1.3 s).
void Settle(engine::Engine& e, const SilahSecim& a) {
  // The cap of 200 frames is about 3.3 s, well over one attempt, so a stuck attempt ends in failed
  // checks and not in an endless loop.
  for (int i = 0; i < 200 && a.upgrading(); ++i) e.Step(1.f / 60.f);
  e.Step(1.f / 60.f);
}

std::string Level(int weaponIndex) {
  return "SilahSeviye" + std::to_string(weaponIndex);
}

}  // namespace

TEST_F(Upgrades, TheLevelDecidesPriceAndCurrencyAndAttemptsStopAtFifty) {
  struct Case {
    int level;
    bool gold;
    bool offered;
  };
  // Level 29 is the last one paid in cash, 30 the first paid in gold, 49 the last that can be
  // raised, and 50 the end.
  const Case cases[] = {{29, false, true}, {30, true, true}, {49, true, true}, {50, false, false}};
  Open();
  const WeaponStats& mac = arsenal->weaopanStats[kMac10];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Save(Level(kMac10), c.level);
    Save("TotalCoin", 1000000);
    Save("TotalGold", 1000000);
    // The keys change while the menu is open, so the sale screen is closed and the weapon picked
    // again before the button and price are checked.
    Call("SatisEkraniKapa");
    Call("Mac10");
    EXPECT_EQ(Shown(arsenal->upgradeButtonGO), c.offered);
    if (!c.offered) {
      // The handlers are called although the button is hidden, because they have to refuse by
      // themselves at level 50.
      Call("UpgradeEkraniAc");
      EXPECT_FALSE(Shown(arsenal->satisEkraniUpgrade));
      Call("Upgrade");
      Settle(e, *arsenal);
      EXPECT_EQ(Saved(Level(kMac10)), 50);
      EXPECT_EQ(Saved("TotalCoin"), 1000000);
      EXPECT_EQ(Saved("TotalGold"), 1000000);
      continue;
    }
    // Costs are indexed by the present level: entry 29 is the price of going from 29 to 30.
    const int price = mac.upgradeCost[static_cast<std::size_t>(c.level)];
    EXPECT_EQ(Shown(arsenal->upgradeIconAltin), c.gold);
    EXPECT_EQ(Shown(arsenal->upgradeIconPara), !c.gold);
    EXPECT_EQ(Text(arsenal->upgradePriceText), ui::NumberFormat::Grouped(price));
    Call("UpgradeEkraniAc");
    ASSERT_TRUE(Shown(arsenal->satisEkraniUpgrade));
    EXPECT_EQ(Text(arsenal->upgradeOdemeText_Cost), ui::NumberFormat::Grouped(price));
    // A draw up to the total chance succeeds, so 0 wins at whatever chance the level has.
    e.random().ScriptIntDraws({0});
    Call("Upgrade");
    Settle(e, *arsenal);
    EXPECT_EQ(Saved(Level(kMac10)), c.level + 1);
    EXPECT_EQ(Saved("TotalCoin"), 1000000 - (c.gold ? 0 : price));
    EXPECT_EQ(Saved("TotalGold"), 1000000 - (c.gold ? price : 0));
    EXPECT_TRUE(Shown(arsenal->upgradeSuccessEkrani));
  }
}

TEST_F(Upgrades, AShortBalanceShowsItsCurrencysScreenAndPaysNothing) {
  struct Case {
    int level;
    int cash, gold;
    bool lowerAfterConfirm;
  };
  // The first two cases lack the currency their level asks for while holding plenty of the other,
  // which must not be used instead. In the third, level 10 can be paid when the confirm screen
  // opens, then the cash drops to 1, so the balance has to be checked again at payment.
  const Case cases[] = {{29, 0, 1000000, false}, {30, 1000000, 0, false}, {10, 1000000, 0, true}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Save(Level(kMac10), c.level);
    Save("TotalCoin", c.cash);
    Save("TotalGold", c.gold);
    Call("SatisEkraniKapa");
    Call("Mac10");
    Call("UpgradeEkraniAc");
    if (c.lowerAfterConfirm) {
      ASSERT_TRUE(Shown(arsenal->satisEkraniUpgrade));
      Save("TotalCoin", 1);
      Call("Upgrade");
    }
    Settle(e, *arsenal);
    EXPECT_FALSE(Shown(arsenal->satisEkraniUpgrade));
    EXPECT_EQ(Shown(arsenal->yetersizGoldEkrani), c.level >= 30);
    EXPECT_EQ(Shown(arsenal->yetersizParaEkrani), c.level < 30);
    EXPECT_EQ(Saved(Level(kMac10)), c.level);
    EXPECT_EQ(Saved("TotalGold"), c.gold);
    Call("SatisEkraniKapa");
  }
}

TEST_F(Upgrades, TheRollSucceedsUpToTheTotalChanceAndBoostsCountUntilAWeaponSuccess) {
  Save("TotalCoin", 1000000);
  Save("TotalGold", 1000);
  Save(Level(kMac10), 19);
  Open();
  const int base = arsenal->upgradeChance;
  // The total of 80 expected further down is this 60 plus two boosts of 10, so another base would
  // make the rest meaningless.
  ASSERT_EQ(base, 60);
  // Two boosts: one video reward and the gold boost.
  arsenal->IncreaseChance();
  Call("IncreaseChance_2_GOLD");
  arsenal->IncreaseChance();  // a second reward of the same boost adds nothing
  EXPECT_EQ(arsenal->upgradeChance_extra, 20);
  EXPECT_EQ(Saved("TotalGold"), 950);
  EXPECT_EQ(Saved("IncreaseChance0"), 1);
  EXPECT_EQ(Saved("IncreaseChance2"), 1);
  EXPECT_TRUE(Shown(arsenal->chanceActiveGO));
  EXPECT_FALSE(Shown(arsenal->chanceVideoGO));
  // The two texts place the percent sign differently: here it stands inside the colour tags, in
  // the confirm screen's text behind them.
  EXPECT_EQ(Text(arsenal->upgradeChanceText), "[7AE52CFF]" + std::to_string(base) + "%[-][DB06F9FF] +20%[-]");
  EXPECT_EQ(Text(arsenal->upgradeOdemeText_Chance),
            "[7AE52CFF]" + std::to_string(base) + "[-]%[DB06F9FF] +20[-]%");

  // r = total + 1 fails: the price stays paid, the points are spent, the flags stay.
  e.random().ScriptIntDraws({base + 21});
  // The draw is 60 + 21 = 81 against a total of 80, the smallest number that fails.
  Call("Upgrade");
  Settle(e, *arsenal);
  EXPECT_EQ(arsenal->totalUpgradeChance, 80);
  EXPECT_EQ(Saved(Level(kMac10)), 19);
  EXPECT_TRUE(Shown(arsenal->upgradeFailedEkrani));
  EXPECT_TRUE(Logged("Upgrade Basarisiz"));
  EXPECT_EQ(arsenal->upgradeChance_extra, 0);
  EXPECT_TRUE(Shown(arsenal->chanceVideoGO));
  EXPECT_FALSE(Shown(arsenal->chanceActiveGO));
  EXPECT_EQ(Saved("IncreaseChance0"), 1);
  Call("UpgradeFailed_OK");
  EXPECT_TRUE(Shown(arsenal->silahEkrani));

  // The next start counts both flags back in once; r = total succeeds and clears them.
  Reopen();
  EXPECT_EQ(arsenal->upgradeChance_extra, 20);
  EXPECT_TRUE(Shown(arsenal->chanceActiveGO_2));
  Call("UpgradeEkraniAc");
  // 60 + 20 = 80 equals the total, the largest number that still succeeds.
  e.random().ScriptIntDraws({base + 20});
  Call("Upgrade");
  Settle(e, *arsenal);
  EXPECT_EQ(Saved(Level(kMac10)), 20);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Saved("IncreaseChance" + std::to_string(k)), 0);
  // Another start would count back any flag still saved, so 0 points here show that the success
  // used the boosts up for good.
  Reopen();
  EXPECT_EQ(arsenal->upgradeChance_extra, 0);
}

TEST_F(Upgrades, TheGoldBoostNeedsFiftyGold) {
  Open();
  for (int gold : {49, 50}) {
    SCOPED_TRACE(gold);
    Save("TotalGold", gold);
    // A start turns saved flags into points, so a flag left at 1 would give 10 points without a
    // purchase. It is cleared before Reopen for that reason.
    Save("IncreaseChance2", 0);
    Reopen();
    Call("IncreaseChance_2_GOLD");
    const bool taken = gold >= 50;
    EXPECT_EQ(arsenal->upgradeChance_extra, taken ? 10 : 0);
    EXPECT_EQ(Saved("TotalGold"), taken ? 0 : 49);
    EXPECT_EQ(Saved("IncreaseChance2"), taken ? 1 : 0);
    EXPECT_EQ(Shown(arsenal->yetersizGoldEkrani), !taken);
  }
}

TEST_F(Upgrades, TheArmourFallsInChanceByItsStepAndStopsAtFifty) {
  struct Case {
    int saved;
    int level;  // as read
    int chance;
    bool button;
  };
  // One step of 2 holds for all levels: level 10 gives 100 - 2 * 10 = 80, and level 50 gives 0. A
  // saved 99 is read as 50, so it offers no upgrade either.
  const Case cases[] = {{0, 0, 100, true}, {10, 10, 80, true}, {50, 50, 0, false}, {99, 50, 0, false}};
  Save("TotalCoin", 1000000);
  Save("TotalGold", 1000000);
  Open();
  const WeaponStats& armour = arsenal->armorStat;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Save("ArmorSeviye", c.saved);
    Call("ArmorPanel");
    EXPECT_EQ(arsenal->armorSeviye, c.level);
    EXPECT_EQ(arsenal->upgradeChance, 100 - armour.upgradeChance[0] * c.level);
    EXPECT_EQ(arsenal->upgradeChance, c.chance);
    // Armour starts at 150 points and adds the entry of every level already reached, so level 0
    // shows exactly 150.
    int points = 150;
    for (int i = 0; i < c.level; ++i)
      points += static_cast<int>(armour.upgradeDamage[static_cast<std::size_t>(i)]);
    EXPECT_EQ(arsenal->armorValue, points);
    EXPECT_EQ(Text(arsenal->armorText), std::to_string(points));
    EXPECT_EQ(Shown(arsenal->armorUpgradeButtonGO), c.button);
    EXPECT_EQ(Text(arsenal->armorPriceText).empty(), !c.button);
    if (!c.button) continue;
    // The attempt rolls at once with the armour's chance and spends boost points too.
    arsenal->upgradeChance_extra = 10;
    // This is the highest draw that should still win: 80 + 10 = 90 at level 10. At level 0 the sum
    // would be 110, so it is held at 99.
    e.random().ScriptIntDraws({std::min(c.chance + 10, 99)});
    Call("ArmorUpgradeEkraniAc");
    EXPECT_EQ(arsenal->upgradeChance_extra, 0);
    EXPECT_EQ(Saved("ArmorSeviye"), c.level + 1);
    // The sum above ended at entry level - 1, so the entry at the present level is what this
    // attempt adds.
    int raised = points + static_cast<int>(armour.upgradeDamage[static_cast<std::size_t>(c.level)]);
    EXPECT_EQ(Saved("ArmorValue"), raised);
    EXPECT_EQ(Text(arsenal->armorText), std::to_string(raised));
    EXPECT_EQ(Saved("IncreaseChance0"), 0);
  }
}

TEST_F(Upgrades, FreeUpgradesRaiseWithoutPriceOrRollAndLeaveFifty) {
  Open();
  for (int level : {14, 50}) {
    SCOPED_TRACE(level);
    Save("AnaSilah", 3);
    Save("AnaSilahSonsuz", 3);
    // The saved 3 leads to weapon 5 + 3 = 8, so the keys that matter end in 8.
    Save(std::string("SilahAlindi") + std::to_string(kMac10 + 3), 1);
    Save(Level(kMac10 + 3), level);
    Save("IncreaseChance1", 1);
    Save("TotalCoin", 77);
    Reopen();
    e.random().RecordDraws(true);
    arsenal->StartRoutine(arsenal->StartFreeUpgrade());
    Settle(e, *arsenal);
    // Level 14 becomes 15, while 50 stays 50 and still ends on the completed screen.
    EXPECT_EQ(Saved(Level(kMac10 + 3)), std::min(level + 1, 50));
    EXPECT_EQ(Saved("TotalCoin"), 77);
    // A free upgrade makes no roll, so a saved boost is kept for a later paid attempt.
    EXPECT_EQ(Saved("IncreaseChance1"), 1);
    EXPECT_TRUE(e.random().intDraws().empty());
    EXPECT_TRUE(Shown(arsenal->freeUpgradeComplated));
    EXPECT_TRUE(Shown(arsenal->gunsForLastSelect[3]));
    EXPECT_FALSE(Shown(arsenal->gunsForLastSelect[0]));
  }
}

TEST_F(Upgrades, TheRimGlowFollowsTheLevelAndPulsesFromFour) {
  struct Case {
    int level;
    ui::Color rim;
    bool pulse;
  };
  const ui::Color untouched{0.1f, 0.2f, 0.3f, 0.5f};
  // Levels 0 to 3 share a white rim with alpha 0, and the pulse comes with alpha 0.4 from level 4.
  // Levels 12 and -1 must leave the colour as it was.
  const Case cases[] = {{0, {1, 1, 1, 0}, false},        {3, {1, 1, 1, 0}, false},
                        {4, {1, 1, 1, 0.4f}, true},      {7, {0.47f, 0.92f, 0.11f, 0.4f}, true},
                        {10, {0.94f, 0, 0, 0.4f}, true}, {12, untouched, false},
                        {-1, untouched, false}};
  Open();
  engine::GameObject* model = arsenal->smgs[0].get();
  auto* glow = model->GetComponent<UpgradeMaterialEffect>();
  ASSERT_TRUE(glow && glow->gunMaterial);
  ui::Material& m = *glow->gunMaterial;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Without this marker colour, the rim of the case before would remain and hide whether the
    // component wrote one.
    m.SetColor("_RimColor", untouched);
    Save(Level(kMac10), c.level);
    // The glow takes up the saved level when its model is activated, so the model is switched off
    // and on after the save.
    model->SetActive(false);
    model->SetActive(true);
    // The pulse's first step is written at once.
    EXPECT_FLOAT_EQ(m.GetFloat(glow->propertyName), c.pulse ? 0.2f : 0.f);
    const ui::Color rim = m.GetColor("_RimColor");
    EXPECT_NEAR(rim.r, c.rim.r, 1e-6);
    EXPECT_NEAR(rim.g, c.rim.g, 1e-6);
    EXPECT_NEAR(rim.b, c.rim.b, 1e-6);
    EXPECT_NEAR(rim.a, c.rim.a, 1e-6);
    // Half a second in, a pulse has climbed ten steps.
    for (int i = 0; i < 31; ++i) e.Step(1.f / 60.f);
    if (c.pulse) {
      EXPECT_GT(m.GetFloat(glow->propertyName), 1.f);
    } else {
      EXPECT_EQ(m.GetFloat(glow->propertyName), 0.f);
    }
  }
  // Deactivating ends the pulse.
  model->SetActive(false);
  // The value is held where the pulse stopped, not set back to 0. Thirty frames are half a second,
  // time enough for a running pulse to move it.
  const float held = m.GetFloat(glow->propertyName);
  for (int i = 0; i < 30; ++i) e.Step(1.f / 60.f);
  EXPECT_EQ(m.GetFloat(glow->propertyName), held);
}
