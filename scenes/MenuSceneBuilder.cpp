/*
 * Registers the menu scene and builds it when it is loaded. Register turns the map list into the
 * names of the online maps, copies the data into shared objects and gives the engine a callback
 * holding them; a scene load runs that callback, which calls Build. The shorter overloads fill in
 * shipped data and end in the longest form. That form creates the ConnectMenu, lets WireLobby fill
 * its fields, and then passes the menu or its screens to the other builders, which depend on those
 * fields being set.
 */
#include "scenes/MenuSceneBuilder.h"

#include <memory>

#include "core/login/LogoutButton.h"
#include "economy/ProgressionData.h"
#include "economy/RewardsData.h"
#include "lobby/ConnectMenu.h"
#include "match/MapRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TweenScale.h"
#include "player/WeaponCatalogue.h"
#include "scenes/MenuEconomyBuilder.h"
#include "scenes/MenuLobbyBuilder.h"
#include "scenes/MenuProgressBuilder.h"
#include "scenes/MenuRewardsBuilder.h"
#include "scenes/MenuSinglePlayerBuilder.h"
#include "scenes/MenuSocialBuilder.h"
#include "scenes/SceneParts.h"

namespace {

using engine::Engine;
using engine::GameObject;

// The lobby's screens by field; the ones with a scale tween pop in.
struct ScreenSpec {
  const char* name;
  // A pointer to a member names a field without an object, so one constant table can serve
  // whichever menu WireLobby is given.
  ConnectMenu::Screen ConnectMenu::*field;
  bool tween;
};

// Each row gives the object's name, the field that receives it and whether it gets a scale tween.
// Rows are recognised by field and not by position, so their order decides just the order of
// creation.
const ScreenSpec kScreens[] = {
    {"selectServerEkrani", &ConnectMenu::selectServerEkrani, true},
    {"girisEkrani", &ConnectMenu::girisEkrani, true},
    {"gold_money_buttons", &ConnectMenu::gold_money_buttons, false},
    {"hangarPerde", &ConnectMenu::hangarPerde, false},
    {"createEkrani", &ConnectMenu::createEkrani, true},
    {"lobbyEkrani", &ConnectMenu::lobbyEkrani, false},
    {"gameSelectEkrani", &ConnectMenu::gameSelectEkrani, false},
    {"killLimitGO", &ConnectMenu::killLimitGO, false},
    {"roomNameWarning", &ConnectMenu::roomNameWarning, false},
    {"createPanelButtons", &ConnectMenu::createPanelButtons, false},
    {"quickBattleDM", &ConnectMenu::quickBattleDM, false},
    {"quickBattleTDM", &ConnectMenu::quickBattleTDM, false},
    {"quickBattleNation", &ConnectMenu::quickBattleNation, false},
    {"quick1vs1", &ConnectMenu::quick1vs1, false},
    {"gameSelectPanelleri", &ConnectMenu::gameSelectPanelleri, false},
    {"customButtonGO", &ConnectMenu::customButtonGO, false},
    {"gameSelectBackButtonGO", &ConnectMenu::gameSelectBackButtonGO, false},
    {"loobyButtonsGO", &ConnectMenu::loobyButtonsGO, false},
    {"searcingTheRoom", &ConnectMenu::searcingTheRoom, false},
    {"randomMapShowCase", &ConnectMenu::randomMapShowCase, false},
    {"secilenMapShowCase", &ConnectMenu::secilenMapShowCase, false},
    {"refreshingTextGO", &ConnectMenu::refreshingTextGO, false},
    {"refreshingCustomTextGO", &ConnectMenu::refreshingCustomTextGO, false},
};

const std::pair<const char*, ConnectMenu::Text ConnectMenu::*> kLabels[] = {
    {"serverName", &ConnectMenu::serverName},           {"playerLimitLabel", &ConnectMenu::playerLimitLabel},
    {"killLimitText", &ConnectMenu::killLimitText},     {"roomNameLabel", &ConnectMenu::roomNameLabel},
    {"createDurumText", &ConnectMenu::createDurumText}, {"gameSelectInfo", &ConnectMenu::gameSelectInfo},
    {"refreshingText", &ConnectMenu::refreshingText},
};

using sceneparts::Child;

void WireLobby(Engine& e, ConnectMenu* menu, const std::vector<std::string>& onlineMaps) {
  GameObject* lobby = Child(e, "Lobby", nullptr);
  for (const ScreenSpec& s : kScreens) {
    // The last argument is the starting visibility. It is true for the girisEkrani row alone; for
    // hangarPerde, say, the comparison is false and the object starts hidden.
    GameObject* go = Child(e, s.name, lobby, s.field == &ConnectMenu::girisEkrani);
    if (s.tween) go->AddComponent<ui::TweenScale>();
    // The dot binds tighter than ->*, so this assigns to the menu's field that s.field points at.
    menu->*s.field = go;
  }
  // The labels are siblings of the screens under "Lobby", not their children, so showing or hiding
  // a screen does not carry them along.
  for (const auto& [name, field] : kLabels) menu->*field = Child(e, name, lobby)->AddComponent<ui::Label>();
  // Has to follow the loop above, which is what sets roomNameLabel.
  menu->roomNameLabel->setText("...");
  menu->tdmButton = Child(e, "tdmButton", lobby)->AddComponent<ui::Button>();
  menu->ffaButton = Child(e, "ffaButton", lobby)->AddComponent<ui::Button>();

  // The progress bar and loadingBarGO are the same object, and the label is its child, so
  // activating loadingBarGO reveals both.
  GameObject* bar = Child(e, "LoadingBar", lobby, false);
  menu->searchingBar = bar->AddComponent<ui::ProgressBar>();
  menu->loadingBarGO = bar;
  menu->loadingText = Child(e, "LoadingText", bar)->AddComponent<ui::Label>();

  GameObject* logout = Child(e, "LogoutButton", lobby);
  // Since C++17 the call's object is evaluated before its arguments, so the ui::Button is added
  // first and the LogoutButton second, both on the same object.
  logout->AddComponent<ui::Button>()->AddOnClick(logout->AddComponent<LogoutButton>(), "OnClickButton");
  Child(e, "Text", logout)->AddComponent<ui::Label>()->setText("Logout");

  // Both lists are filled from the same names in the same order, so entry i of each means the same
  // map. Clearing availableMaps first keeps earlier entries from shifting that match.
  menu->mapsNames = onlineMaps;
  menu->availableMaps.clear();
  for (const std::string& map : onlineMaps) menu->availableMaps.push_back(AvailableMaps{map, nullptr});
}

// Keeps the registry's order and drops the offline maps: online A, offline B and online C give A,
// C. With no online map the result is empty.
std::vector<std::string> OnlineMaps(const MapRegistry& maps) {
  std::vector<std::string> names;
  for (const MapData& map : maps.maps()) {
    if (map.online) names.push_back(map.MapName);
  }
  return names;
}

}  // namespace

void MenuSceneBuilder::Register(Engine& e) {
  Register(e, MapRegistry::Shipped(), WeaponCatalogue::Shipped(), ProgressionData::Shipped());
}

void MenuSceneBuilder::Register(Engine& e, const MapRegistry& maps, const WeaponCatalogue& catalogue,
                                const ProgressionData& progression) {
  // The scene callback runs after Register has returned, when the caller's references may be gone.
  // Capturing shared pointers to constant copies keeps the data alive and lets copies of the
  // callback share it.
  auto onlineMaps = std::make_shared<const std::vector<std::string>>(OnlineMaps(maps));
  auto weapons = std::make_shared<const WeaponCatalogue>(catalogue);
  auto data = std::make_shared<const ProgressionData>(progression);
  RewardsData::Shipped();  // read now, so that building the scene reads no file
  // The web-database settings travel by another route than the captured data: they are stored in
  // an engine service, where MenuSocialBuilder::Build looks them up.
  MenuSocialBuilder::Register(e);
  e.scenes().Register(kBuildIndex, "Menu",
                      [onlineMaps, weapons, data](Engine& en) { Build(en, *onlineMaps, *weapons, *data); });
}

ConnectMenu* MenuSceneBuilder::Build(Engine& e) {
  return Build(e, OnlineMaps(MapRegistry::Shipped()), WeaponCatalogue::Shipped(), ProgressionData::Shipped());
}

ConnectMenu* MenuSceneBuilder::Build(Engine& e, const std::vector<std::string>& onlineMaps,
                                     const WeaponCatalogue& catalogue) {
  return Build(e, onlineMaps, catalogue, ProgressionData::Shipped());
}

// Calling Build directly, without Register, does not load the web-database settings; the social
// builder then uses whatever the engine's slot holds.
ConnectMenu* MenuSceneBuilder::Build(Engine& e, const std::vector<std::string>& onlineMaps,
                                     const WeaponCatalogue& catalogue, const ProgressionData& progression) {
  // Must stay alive until every builder below has run, since they create their objects inside this
  // scope. It ends when the function returns.
  Engine::ConstructionScope scope(e);
  auto* menu = Child(e, "ConnectMenu", nullptr)->AddComponent<ConnectMenu>();
  // Must come before the other builders: it sets girisEkrani and hangarPerde, which are passed on
  // below and would otherwise still be unset.
  WireLobby(e, menu, onlineMaps);
  MenuLobbyBuilder::Build(e, *menu);
  MenuEconomyBuilder::Build(e, catalogue);
  MenuProgressBuilder::Build(e, progression, menu->girisEkrani, menu->hangarPerde);
  MenuSinglePlayerBuilder::Build(e, *menu);
  MenuRewardsBuilder::Build(e, RewardsData::Shipped(), menu->girisEkrani, menu->hangarPerde);
  MenuSocialBuilder::Build(e, menu->girisEkrani);
  return menu;
}
