/*
 * Creates the room choice under one root object and stores its parts in the fields of ConnectMenu.
 * The menu is both input and output: its map names and row template name are read, and its panels,
 * toggle lists and room list fields are written. Panels are created before the toggle rows because
 * the rows use them as parents.
 */
#include "scenes/MenuLobbyBuilder.h"

#include <string>

#include "lobby/ConnectMenu.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/SceneParts.h"

namespace {

using engine::Engine;
using engine::GameObject;

using sceneparts::Child;

// A row of `count` toggles in one group, toggle 0 on.
ConnectMenu::Toggles ToggleRow(Engine& e, const std::string& name, GameObject* parent, int count) {
  // Children are named after the row with their index, such as "QuickMapsDM 0".
  GameObject* row = Child(e, name, parent);
  auto* group = row->AddComponent<ui::ToggleGroup>();
  ConnectMenu::Toggles toggles;
  for (int i = 0; i < count; ++i) {
    auto* t = Child(e, name + " " + std::to_string(i), row)->AddComponent<ui::Toggle>();
    t->setGroup(group);
    toggles.push_back(t);
  }
  // Done after every toggle has joined the group. A count of zero gives an empty list, and the
  // test avoids calling front() on it.
  if (!toggles.empty()) toggles.front()->setIsOn(true);
  return toggles;
}

}  // namespace

// A name that already has a template is left alone, so repeated calls do no harm to an existing
// one.
void MenuLobbyBuilder::RegisterRowTemplate(Engine& e, const std::string& name) {
  if (e.HasTemplate(name)) return;
  // The factory runs later, when a row is created, so it captures the name by value rather than a
  // reference that may be gone by then.
  e.RegisterTemplate(name, [name](Engine& en) {
    GameObject* row = en.CreateGameObject(name);
    row->AddComponent<ui::Toggle>();
    for (const char* label : {"RoomNameText", "GameModeText", "PlayersText", "Map"})
      en.CreateGameObject(label, &row->transform())->AddComponent<ui::Label>();
    return row;
  });
}

// The map names must be filled in beforehand, since they set the number of toggles and previews.
void MenuLobbyBuilder::Build(Engine& e, ConnectMenu& menu) {
  RegisterRowTemplate(e, menu.roomObje);
  GameObject* root = Child(e, "LobbyRooms", nullptr);
  const int maps = static_cast<int>(menu.mapsNames.size());

  menu.quickDeathMatchPanel = Child(e, "QuickDeathMatchPanel", root, false);
  menu.quickTeamFightPanel = Child(e, "QuickTeamFightPanel", root);
  menu.quickNationPanel = Child(e, "QuickNationPanel", root, false);
  menu.quickDeathMatchSeciliEffect = Child(e, "QuickDeathMatchSeciliEffect", root, false);
  menu.quickTeamFightSeciliEffect = Child(e, "QuickTeamFightSeciliEffect", root);
  menu.quickNationSeciliEffect = Child(e, "QuickNationSeciliEffect", root, false);
  menu.vsSeciliEffect = Child(e, "VsSeciliEffect", root, false);
  menu.vsPaneli = Child(e, "VsPaneli", root, false);
  menu.freeUpgradeOffer = Child(e, "FreeUpgradeOffer", root, false);

  menu.quickMapsDM = ToggleRow(e, "QuickMapsDM", menu.quickDeathMatchPanel.get(), maps);
  // One more toggle than there are maps: 8 maps give 9 toggles here but 8 previews, so the two
  // lists do not line up by index.
  menu.quickMapsTM = ToggleRow(e, "QuickMapsTM", menu.quickTeamFightPanel.get(), maps + 1);
  menu.quickMapsNation = ToggleRow(e, "QuickMapsNation", menu.quickNationPanel.get(), kNationToggles);
  menu.customMaps = ToggleRow(e, "CustomMaps", root, maps);
  // The preview list is appended to, so it is emptied first. The toggle lists are assigned whole
  // and need no clearing.
  menu.SecilenMap.clear();
  GameObject* previews = Child(e, "SecilenMap", menu.quickTeamFightPanel.get());
  for (const std::string& map : menu.mapsNames) menu.SecilenMap.push_back(Child(e, map, previews, false));

  GameObject* grid = Child(e, "RoomGrid", root);
  grid->AddComponent<ui::Grid>()->arrangement = ui::Grid::Arrangement::Vertical;
  menu.roomObjeParent = grid;
  auto* search = Child(e, "SearchRoomName", root)->AddComponent<ui::Label>();
  search->setText("...");
  menu.searchingRoomName = search;
  auto* join = Child(e, "JoinButton", root)->AddComponent<ui::Button>();
  join->setIsEnabled(false);
  menu.joinButton = join;
}
