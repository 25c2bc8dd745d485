/*
 * Creates the wallet and arsenal object trees in code and stores the results in the fields of
 * CoinController, SilahSecim, SkinSistemi and VideoAdsController. Small helpers at the top create
 * a widget or a dialog, and the larger functions assemble one region of the screen from them. The
 * SilahSecim pointer is the shared state: earlier steps fill its fields and later steps read them
 * back, so the order of calls in Build matters. Buttons find their action through handler names
 * held as strings, and tables of member pointers let one loop fill many separately named fields.
 */
#include "scenes/MenuEconomyBuilder.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "economy/SkinSistemi.h"
#include "economy/UpgradeMaterialEffect.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TweenScale.h"
#include "player/WeaponCatalogue.h"
#include "scenes/SceneParts.h"
#include "services/VideoAdsController.h"

namespace {

using engine::Engine;
using engine::GameObject;
using Screen = SilahSecim::Screen;

using sceneparts::Child;

// Creates a child object and puts one component of type W on it. The component is returned rather
// than the object, so callers that need the object go through gameObject().
template <class W>
W* Widget(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  return Child(e, name, parent, active)->AddComponent<W>();
}

ui::Label* Text(Engine& e, const std::string& name, GameObject* parent) {
  return Widget<ui::Label>(e, name, parent);
}

// The handler is a plain string, so nothing at compile time ties it to a method of the arsenal: a
// renamed method needs its string changed here too. A null handler leaves the button without a
// click action, for targets that do not exist yet when the button is made.
ui::Button* HandlerButton(Engine& e, const std::string& name, GameObject* parent, SilahSecim* arsenal,
                          const char* handler) {
  auto* button = Widget<ui::Button>(e, name, parent);
  if (handler) button->AddOnClick(arsenal, handler);
  return button;
}

// Starts hidden and carries a scale tween. Callers add their own labels and buttons to the
// returned object, and the close button is already bound.
GameObject* Dialog(Engine& e, const std::string& name, GameObject* parent, SilahSecim* arsenal) {
  GameObject* dialog = Child(e, name, parent, false);
  dialog->AddComponent<ui::TweenScale>();
  HandlerButton(e, "Close", dialog, arsenal, "SatisEkraniKapa");
  return dialog;
}

// The position in the returned list equals the number in the object's name, Star0 to Star49. The
// card and the upgrade dialog each call this, so each has its own set.
std::vector<engine::Ref<ui::Button>> Stars(Engine& e, GameObject* parent) {
  GameObject* row = Child(e, "Stars", parent);
  std::vector<engine::Ref<ui::Button>> stars;
  for (int i = 0; i < MenuEconomyBuilder::kStars; ++i)
    stars.emplace_back(Widget<ui::Button>(e, "Star" + std::to_string(i), row));
  return stars;
}

CoinController* BuildWallet(Engine& e) {
  GameObject* root = Child(e, "CoinController", nullptr);
  auto* wallet = root->AddComponent<CoinController>();
  wallet->totalCoinText = Text(e, "TotalCoin", root);
  wallet->totalGemText = Text(e, "TotalGold", root);
  // The two entries are deduced as one initializer list, so both member pointers must have the
  // same type.
  for (auto [name, field] : {std::pair{"CashSparkle", &CoinController::odulEffectSprite},
                             std::pair{"GoldSparkle", &CoinController::odulEffectSpriteGem}}) {
    auto* sparkle = Widget<ui::Sprite>(e, name, root);
    // Only the sprite component is switched off and its object stays active. The bursts below
    // differ: there the whole object starts inactive.
    sparkle->setEnabled(false);
    wallet->*field = sparkle;
  }
  // The object and its particle system are stored separately, so the wallet can switch the object
  // and still reach the system directly.
  GameObject* cash = Child(e, "CashBurst", root, false);
  wallet->cashGO = cash;
  wallet->cash = cash->AddComponent<audio::ParticleSystem>();
  GameObject* gold = Child(e, "GoldBurst", root, false);
  wallet->goldGO = gold;
  wallet->gold = gold->AddComponent<audio::ParticleSystem>();
  return wallet;
}

// One category: its table of items (toggles in one group, buttons bound to the selection
// operations) and its model group on the stage.
struct CategorySpec {
  const char* table;
  const char* models;
  const char* toggleHandler;
  // Item i of the category is weapon first + i. With first 15 and count 3 the category covers
  // weapons 15, 16 and 17, which are SawedOff, Nova and M4 in kSelections.
  int first;
  int count;
  // Member pointers name the arsenal fields that BuildCategory fills, so one function serves all
  // five weapon categories.
  Screen SilahSecim::*tableField;
  Screen SilahSecim::*modelsField;
  SilahSecim::Screens SilahSecim::*modelList;
  SilahSecim::Toggles SilahSecim::*toggleList;
};

// Indexed by weapon number. Each string serves as the item's name, the model's name, the
// material's name, the prefix of the inventory icon and the name of the selection handler, so
// spelling and case must match the handler exactly. Reordering the list moves weapons between
// categories, because CategorySpec picks them by index range.
const char* const kSelections[SilahSecim::kWeapons] = {
    "Glock", "USP",      "P228", "DesertEagle", "Five_Seven", "Mac10", "TMP",
    "MP5",   "UMP",      "P90",  "Famas",       "Galil",      "AK47",  "m4A1",
    "SG552", "SawedOff", "Nova", "M4",          "M1_Garand",  "AWP",   "Barret",
};

// The weapon models' rim glow: one shared material per weapon, coloured by the weapon's level.
void BuildGlow(GameObject* model, int weaponIndex) {
  auto* renderer = model->AddComponent<ui::MeshRenderer>();
  // Each call makes a new material, so a change to one weapon's material does not show on another.
  // The glow takes it back from the renderer, and BuildSkins later reads it from the glow by
  // weaponIndex.
  renderer->setSharedMaterial(std::make_shared<ui::Material>(kSelections[weaponIndex], "Weapon/Rim"));
  auto* glow = model->AddComponent<UpgradeMaterialEffect>();
  glow->weaponIndex = weaponIndex;
  glow->gunMaterial = renderer->sharedMaterial();
}

// Fills the arsenal's per-category lists by appending, so position i in the toggle list and in the
// model list is the same weapon. The per-weapon label lists are written by global weapon index
// instead, and must already have kWeapons entries.
void BuildCategory(Engine& e, SilahSecim* arsenal, const CategorySpec& c, GameObject* screen,
                   GameObject* stage) {
  // Index 5 is where the SMG category starts, so this condition shows that table and hides the
  // other four. Changing the category's first index without changing this test would leave no
  // table, or a different one, shown at the start.
  GameObject* table = Child(e, c.table, screen, c.first == 5);
  arsenal->*c.tableField = table;
  auto* group = table->AddComponent<ui::ToggleGroup>();
  GameObject* models = Child(e, c.models, stage);
  arsenal->*c.modelsField = models;
  for (int i = 0; i < c.count; ++i) {
    const int weapon = c.first + i;
    GameObject* item = Child(e, kSelections[weapon], table);
    auto* toggle = item->AddComponent<ui::Toggle>();
    toggle->setGroup(group);
    // The initial state is set before the change handler is attached, so it cannot call into the
    // arsenal while its fields are still being filled.
    toggle->setIsOn(i == 0);
    toggle->AddOnChange(arsenal, c.toggleHandler);
    (arsenal->*c.toggleList).emplace_back(toggle);
    // A tap on an item turns its toggle on and selects the weapon.
    auto* button = item->AddComponent<ui::Button>();
    engine::Ref<ui::Toggle> itemToggle(toggle);
    // The lambda keeps a Ref and tests it on each tap instead of holding the raw pointer. It is
    // added before the selection handler below, which is a second, separate click action on the
    // same button.
    button->AddOnClick([itemToggle] {
      if (itemToggle) itemToggle->setIsOn(true);
    });
    button->AddOnClick(arsenal, kSelections[weapon]);
    // Written by index without a bounds check, which is why Build resizes both lists before the
    // categories are built.
    arsenal->gunLevelText[static_cast<std::size_t>(weapon)] = Text(e, "Level", item);
    arsenal->equippedTexts[static_cast<std::size_t>(weapon)] = Child(e, "Equipped", item, false);
    // The first model of a group is the active one, matching the toggle that starts on.
    GameObject* model = Child(e, kSelections[weapon], models, i == 0);
    BuildGlow(model, weapon);
    (arsenal->*c.modelList).emplace_back(model);
  }
}

// Fills the fields for the stats of the selected weapon. Texts and bars are created empty here; no
// values are set.
void BuildCard(Engine& e, SilahSecim* a, GameObject* screen) {
  GameObject* card = Child(e, "Card", screen);
  a->gunName = Text(e, "GunName", card);
  a->damageText = Text(e, "Damage", card);
  a->damagePlusText = Text(e, "DamagePlus", card);
  a->damageText_Max = Text(e, "DamageMax", card);
  a->mobilityText = Text(e, "Mobility", card);
  a->mobilityPlusText = Text(e, "MobilityPlus", card);
  a->damageSlider = Widget<ui::ProgressBar>(e, "DamageBar", card);
  a->mobilitySlider = Widget<ui::ProgressBar>(e, "MobilityBar", card);
  a->fireRateSlider = Widget<ui::ProgressBar>(e, "FireRateBar", card);
  a->fireRateText = Text(e, "FireRate", card);
  a->capacityText = Text(e, "Capacity", card);
  a->reloatTimeText = Text(e, "ReloadTime", card);
  a->gunLvlText = Text(e, "GunLevel", card);
  a->stars = Stars(e, card);
  GameObject* skills = Child(e, "Skills", card);
  a->skillGrid = skills->AddComponent<ui::Grid>();
  // With five icons to a line, all ten skills shown together take two lines.
  a->skillGrid->cellWidth = 60.f;
  a->skillGrid->maxPerLine = 5;
  // All icons start hidden, and each is kept in a field of its own so that it can be shown
  // separately. A new skill needs an entry here and a member of the same type as the others, or
  // the list's type cannot be deduced.
  for (auto [name, field] :
       {std::pair{"VampireHit", &SilahSecim::vampireHitGO},
        std::pair{"HealthRegeneration", &SilahSecim::healthRegeneretionGO},
        std::pair{"CriticalChance", &SilahSecim::criticalChanceGO},
        std::pair{"CriticalBullet", &SilahSecim::criticalBulletGO},
        std::pair{"ArmorVampire", &SilahSecim::armorVampireGO},
        std::pair{"ArmorRegeneration", &SilahSecim::armoregenerationGO},
        std::pair{"Scope", &SilahSecim::scopeGO}, std::pair{"HeadHunter", &SilahSecim::headHunterGO},
        std::pair{"Speed", &SilahSecim::speedGO}, std::pair{"HealthKit", &SilahSecim::healthKitGO}}) {
    a->*field = Child(e, name, skills, false);
  }
}

// Must run before BuildVideoButtons, which reads rentButtonGO, and before BuildSkins, which reads
// skinButtonGO.
void BuildOffers(Engine& e, SilahSecim* a, GameObject* screen) {
  // The arrow binds tighter than the ampersand, so this takes the address of the button's game
  // object, not of the button.
  a->rentButtonGO = &HandlerButton(e, "RentButton", screen, a, "VideoIzle_Rent")->gameObject();
  a->buyButtonGO = &HandlerButton(e, "BuyButton", screen, a, "SatisEkraniAcBuy")->gameObject();
  ui::Button* equip = HandlerButton(e, "EquipButton", screen, a, "Equip");
  a->equipButtonGO = &equip->gameObject();
  // The equip button is kept twice, as an object and as a button component, so both its visibility
  // and its button state can be reached.
  a->euippedButton = equip;
  a->upgradeButtonGO = &HandlerButton(e, "UpgradeButton", screen, a, "UpgradeEkraniAc")->gameObject();
  HandlerButton(e, "UpgradeVideoButton", screen, a, "FreeUpgradeAtArsenal");
  // Its action belongs to SkinSistemi, which does not exist yet, so it gets no handler here.
  // BuildSkins adds it at the end.
  a->skinButtonGO = &HandlerButton(e, "SkinButton", screen, a, nullptr)->gameObject();
  HandlerButton(e, "CashVideoButton", screen, a, "VideoIzle");
  a->totalCoinText = Text(e, "TotalCoin", screen);
  a->buyPriceText = Text(e, "BuyPrice", screen);
  a->rentCountLabel = Text(e, "RentCount", screen);
  a->rentedText = Text(e, "Rented", screen);
  a->upgradePriceText = Text(e, "UpgradePrice", screen);
  a->upgradeChanceText = Text(e, "UpgradeChance", screen);
  // Cash and gold icons come in pairs for the same places. The cash ones start shown and the gold
  // ones hidden, so the first state is a cash price.
  a->upgradeIconPara = Child(e, "UpgradeIconCash", screen);
  a->upgradeIconParaSoru = Child(e, "UpgradeIconCashAsk", screen);
  a->upgradeIconAltin = Child(e, "UpgradeIconGold", screen, false);
  a->upgradeIconAltinSoru = Child(e, "UpgradeIconGoldAsk", screen, false);
  GameObject* lock = Child(e, "LevelLock", screen, false);
  // The label is a child of the lock, so hiding the lock hides its text as well.
  a->yetersizGunLvl = lock;
  a->yetersizGunLvlText = Text(e, "Label", lock);
  a->equipBildirimGo = Child(e, "EquipNotice", screen, false);
}

void BuildTabsAndInventory(Engine& e, SilahSecim* a, GameObject* screen) {
  // Each tab name is both the object's name and the handler's name, so the two cannot be changed
  // apart.
  GameObject* tabs = Child(e, "Tabs", screen);
  for (const char* tab :
       {"PistolPanel", "SmgPanel", "RiflePanel", "ShotgunPanel", "SniperPanel", "ArmorPanel"})
    HandlerButton(e, tab, tabs, a, tab);
  a->gunStatButtons = Child(e, "GunStatButtons", screen);
  // Starts hidden while the gun buttons start shown, in step with the SMG table being the open
  // one.
  GameObject* armour = Child(e, "ArmorStatButtons", screen, false);
  a->armorStatButtons = armour;
  a->armorText = Text(e, "Armor", armour);
  a->armorPlusText = Text(e, "ArmorPlus", armour);
  a->armorPriceText = Text(e, "ArmorPrice", armour);
  a->armorSlider = Widget<ui::ProgressBar>(e, "ArmorSlider", armour);
  a->armorUpgradeButtonGO =
      &HandlerButton(e, "ArmorUpgradeButton", armour, a, "ArmorUpgradeEkraniAc")->gameObject();
  // Shares its name with the cash icon made in BuildOffers. The parents differ, so a lookup needs
  // the full path to tell them apart.
  a->upgradeIconParaArmor = Child(e, "UpgradeIconCash", armour);
  a->upgradeIconAltinArmor = Child(e, "UpgradeIconGold", armour, false);

  GameObject* inventory = Child(e, "Inventory", screen);
  a->invertoryPistol_text = Text(e, "PistolName", inventory);
  a->pistolLevel_text = Text(e, "PistolLevel", inventory);
  a->invertoryPrimary_text = Text(e, "PrimaryName", inventory);
  a->primaryLevel_text = Text(e, "PrimaryLevel", inventory);
  for (int i = 0; i < SilahSecim::kWeapons; ++i) {
    // Splits the weapons at kPistols: weapon i lands at position i of the pistol list, or at i -
    // kPistols of the primary list. Code that shows an icon has to apply the same shift.
    SilahSecim::Screens& icons = i < SilahSecim::kPistols ? a->invertoryPistol : a->invertoryPrimary;
    icons.emplace_back(Child(e, std::string(kSelections[i]) + "Icon", inventory, false));
  }
}

// The status loop of the video buttons, on the weapon screen: the rent button's label, the three
// chance buttons of the upgrade dialog and the skin-case button, each with its "Info" label.
void BuildVideoButtons(Engine& e, SilahSecim* a, GameObject* screen, GameObject* upgrade) {
  auto* videos = screen->AddComponent<VideoAdsController>();
  // Takes the rent button made by BuildOffers, so that step must have run first.
  videos->rentButton = a->rentButtonGO->GetComponent<ui::Button>();
  videos->rentInfoLabel = Text(e, "Info", a->rentButtonGO.get());
  const std::tuple<const char*, GameObject*, engine::Ref<ui::Button> VideoAdsController::*,
                   engine::Ref<ui::Label> VideoAdsController::*>
      buttons[] = {
          {"ChanceButton", upgrade, &VideoAdsController::chanceButton, &VideoAdsController::chanceInfoLabel},
          {"ChanceButton1", upgrade, &VideoAdsController::chanceButton1,
           &VideoAdsController::chanceInfoLabel1},
          {"ChanceButton2", upgrade, &VideoAdsController::chanceButton2,
           &VideoAdsController::chanceInfoLabel2},
          {"CaseButton", screen, &VideoAdsController::caseButton, &VideoAdsController::caseInfoLabel},
      };
  // These three arrays run parallel to the button table and share the index k, so an entry added
  // to one must be added at the same place in all of them. The last entry is null throughout: the
  // case button gets its action in BuildSkins and has no boost mark.
  const char* const handlers[] = {"VideoIzle_Chance", "VideoIzle_Chance_1", "IncreaseChance_2_GOLD", nullptr};
  Screen* boostButtons[] = {&a->chanceVideoGO, &a->chanceVideoGO_1, &a->chanceVideoGO_2, nullptr};
  Screen* boostMarks[] = {&a->chanceActiveGO, &a->chanceActiveGO_1, &a->chanceActiveGO_2, nullptr};
  int k = 0;
  for (const auto& [name, parent, button, label] : buttons) {
    auto* b = HandlerButton(e, name, parent, a, handlers[k]);
    videos->*button = b;
    videos->*label = Text(e, "Info", &b->gameObject());
    // For the chance buttons this also stores the button's object and a hidden mark in the
    // arsenal. At k = 1 the mark is named ChanceButton1Active.
    if (boostButtons[k]) {
      *boostButtons[k] = &b->gameObject();
      *boostMarks[k] = Child(e, std::string(name) + "Active", parent, false);
    }
    ++k;
  }
}

// The skin screen and the case screen: 22 skin textures, the weapon models' materials by weapon index.
SkinSistemi* BuildSkins(Engine& e, SilahSecim* a, GameObject* root) {
  // Needs a nearly finished arsenal: the models with their materials, the weapon screen, the skin
  // button and the case button must exist.
  GameObject* skinRoot = Child(e, "SkinSistemi", root);
  auto* k = skinRoot->AddComponent<SkinSistemi>();
  for (int i = 0; i < SkinSistemi::kSkins; ++i)
    k->skins.push_back(std::make_shared<ui::Texture>("Skin" + std::to_string(i), 256, 256));
  // Sized up front so that materials can be placed by weapon index, whatever order the model lists
  // are walked in. An index with no matching model keeps its default entry.
  k->gunMaterials.resize(SilahSecim::kWeapons);
  for (const SilahSecim::Screens* models : {&a->pistols, &a->smgs, &a->rifles, &a->shotguns, &a->snipers}) {
    for (const Screen& model : *models) {
      auto* glow = model ? model->GetComponent<UpgradeMaterialEffect>() : nullptr;
      // Models without a glow, or with an index outside the weapon range, are skipped, so the
      // write below stays within the list.
      if (glow && glow->weaponIndex >= 0 && glow->weaponIndex < SilahSecim::kWeapons)
        k->gunMaterials[static_cast<std::size_t>(glow->weaponIndex)] = glow->gunMaterial;
    }
  }
  k->silahEkrani = a->silahEkrani;
  GameObject* skins = Child(e, "SkinEkrani", skinRoot, false);
  k->skinEkrani = skins;
  // Like HandlerButton, but the target is the skin system and the result is the object. It
  // captures the engine by reference and is used only within this function.
  auto bind = [&e, k](const std::string& name, GameObject* parent, const char* handler) {
    auto* b = Widget<ui::Button>(e, name, parent);
    b->AddOnClick(k, handler);
    return &b->gameObject();
  };
  // Runs over the same range as the texture loop, so button, lock, texture and handler share a
  // number: Skin3 goes with skins[3] and kilitler[3].
  for (int i = 0; i < SkinSistemi::kSkins; ++i) {
    GameObject* item = bind("Skin" + std::to_string(i), skins, ("Skin" + std::to_string(i)).c_str());
    k->kilitler.emplace_back(Child(e, "Lock", item));
  }
  bind("DefaultSkin", skins, "DefaultSkin");
  k->applyButtonGo = bind("ApplySkin", skins, "ApplySkin");
  k->openBoxButton = bind("OpenBox", skins, "CaseEkraniAc");
  bind("Back", skins, "Back");
  auto* spray = Child(e, "Spray", skins)->AddComponent<audio::ParticleSystem>();
  k->sprayEffect = spray;

  GameObject* cases = Child(e, "CaseEkrani", skinRoot, false);
  k->caseEkrani = cases;
  GameObject* closed = Child(e, "CaseClosed", cases);
  k->caseClosed = closed;
  auto* tween = closed->AddComponent<ui::TweenScale>();
  // The animation lasts one second and starts disabled, so it does not run until something enables
  // it.
  tween->duration = 1.f;
  tween->setEnabled(false);
  k->caseTweenScale = tween;
  k->caseOpened = Child(e, "CaseOpened", cases, false);
  k->gelenSkin = Widget<ui::Image>(e, "GelenSkin", k->caseOpened.get());
  bind("Get", k->caseOpened.get(), "Get");
  // Elements of a braced list are evaluated left to right, so the gold button is created first and
  // has index 0.
  k->caseOpenButtons = {bind("OpenCaseGold", cases, "OpenCaseGold"),
                        bind("VideoIzle_Case", cases, "VideoIzle_Case")};
  bind("Close", cases, "CaseEkraniKapa");
  // Completes the button that BuildOffers left without an action.
  if (a->skinButtonGO) a->skinButtonGO->GetComponent<ui::Button>()->AddOnClick(k, "SkinEkraniAc");
  // The case button is kept in VideoAdsController, not in the arsenal, so it is looked up by path.
  // Renaming Arsenal, SilahEkrani or CaseButton would make the lookup return null, and the button
  // would then silently stay without an action.
  if (GameObject* video = e.Find("Arsenal/SilahEkrani/CaseButton"))
    video->GetComponent<ui::Button>()->AddOnClick(k, "VideoIzle_Case");
  return k;
}

// The result screens of an upgrade and the menu's free-upgrade objects.
void BuildUpgradeScreens(Engine& e, SilahSecim* a, GameObject* root, GameObject* stage) {
  a->silahSahnesi = stage;
  auto* tween = stage->AddComponent<ui::TweenScale>();
  tween->setEnabled(false);
  // The field holds the stage's scale tween, which starts disabled.
  a->silahSahnesi_TweenPos = tween;
  a->upgradeMuzzle = Child(e, "UpgradeMuzzle", stage, false);
  // The two result screens differ in name, field and OK handler, so one loop builds both.
  for (auto [name, field, ok] :
       {std::tuple{"UpgradeSuccessEkrani", &SilahSecim::upgradeSuccessEkrani, "UpgradeSuccec_OK"},
        std::tuple{"UpgradeFailedEkrani", &SilahSecim::upgradeFailedEkrani, "UpgradeFailed_OK"}}) {
    GameObject* screen = Child(e, name, root, false);
    screen->AddComponent<ui::TweenScale>();
    HandlerButton(e, "OK", screen, a, ok);
    a->*field = screen;
  }
  GameObject* offer = Child(e, "FreeUpgradeOffer", root, false);
  a->freeUpgradeOffer = offer;
  HandlerButton(e, "FreeUpgrade", offer, a, "FreeUpgrade");
  a->freeUpgradeComplated = Child(e, "FreeUpgradeComplated", root, false);
  // Position p in this list is weapon kFirstPrimary + p, so pistols have no entry. The parent
  // stays active and the entries themselves start hidden.
  GameObject* last = Child(e, "GunsForLastSelect", root);
  for (int p = 0; p < SilahSecim::kPrimaries; ++p)
    a->gunsForLastSelect.emplace_back(Child(e, kSelections[SilahSecim::kFirstPrimary + p], last, false));
}

}  // namespace

// Builds the wallet first, then the arsenal from the weapon screen outwards. The steps are not
// interchangeable, because several read fields set by earlier ones. The result holds raw pointers
// to the two main components.
MenuEconomyBuilder::Built MenuEconomyBuilder::Build(Engine& e, const WeaponCatalogue& catalogue) {
  Built built;
  built.wallet = BuildWallet(e);

  GameObject* root = Child(e, "Arsenal", nullptr);
  auto* a = root->AddComponent<SilahSecim>();
  built.arsenal = a;
  a->UseCatalogue(catalogue);
  // BuildCategory writes these two lists by weapon index, so they need their full size before the
  // category loop.
  a->gunLevelText.resize(SilahSecim::kWeapons);
  a->equippedTexts.resize(SilahSecim::kWeapons);

  GameObject* screen = Child(e, "SilahEkrani", root);
  screen->AddComponent<ui::TweenScale>();
  a->silahEkrani = screen;
  BuildCard(e, a, screen);
  BuildOffers(e, a, screen);
  BuildTabsAndInventory(e, a, screen);

  GameObject* stage = Child(e, "Stage", root);
  using S = SilahSecim;
  // The ranges 0-4, 5-9, 10-14, 15-17 and 18-20 cover the 21 names without gap or overlap. A gap
  // would leave that weapon's label entries unset, and an overlap would overwrite them.
  const CategorySpec categories[] = {
      {"PistolTable", "PistolModels", "UITogglePistol", 0, 5, &S::pistolTable, &S::pistolModels, &S::pistols,
       &S::pistolToggles},
      {"SmgTable", "SmgModels", "UIToggleSMG", 5, 5, &S::smgTable, &S::smgModels, &S::smgs, &S::smgToggles},
      {"RifleTable", "RifleModels", "UIToggleRIFLE", 10, 5, &S::rifleTable, &S::rifleModels, &S::rifles,
       &S::rifleToggles},
      {"ShotgunTable", "ShotgunModels", "UIToggleSHOTGUN", 15, 3, &S::shotgunTable, &S::shotgunModels,
       &S::shotguns, &S::shotgunToggles},
      {"SniperTable", "SniperModels", "UIToggleSNIPER", 18, 3, &S::sniperTable, &S::sniperModels, &S::snipers,
       &S::sniperToggles},
  };
  for (const CategorySpec& c : categories) BuildCategory(e, a, c, screen, stage);
  // Armour has no weapon range, so its table is made outside the loop and gets no toggles or
  // models here.
  a->armorTable = Child(e, "ArmorTable", screen, false);

  GameObject* confirm = Dialog(e, "SatisEkrani", root, a);
  a->satisEkrani = confirm;
  a->odemeText = Text(e, "OdemeText", confirm);
  HandlerButton(e, "Confirm", confirm, a, "Buy");
  GameObject* upgrade = Dialog(e, "SatisEkraniUpgrade", root, a);
  a->satisEkraniUpgrade = upgrade;
  a->gunLvlText_Upgrade = Text(e, "GunLevel", upgrade);
  a->upgradeOdemeText_Chance = Text(e, "Chance", upgrade);
  a->upgradeOdemeText_Cost = Text(e, "Cost", upgrade);
  HandlerButton(e, "Confirm", upgrade, a, "Upgrade");
  a->starsUpgrade = Stars(e, upgrade);
  // Placed after the offers and the upgrade dialog, since it uses the rent button of the one and
  // adds the chance buttons to the other.
  BuildVideoButtons(e, a, screen, upgrade);
  a->yetersizParaEkrani = Dialog(e, "YetersizParaEkrani", root, a);
  a->yetersizGoldEkrani = Dialog(e, "YetersizGoldEkrani", root, a);
  a->videoYokEkrani = Dialog(e, "VideoYokEkrani", root, a);
  a->odulAldinEkrani = Dialog(e, "OdulAldinEkrani", root, a);
  BuildUpgradeScreens(e, a, root, stage);
  // Runs last because it collects the materials and completes the two buttons left without an
  // action. The returned pointer is not needed here, as Built does not carry it.
  BuildSkins(e, a, root);
  return built;
}
