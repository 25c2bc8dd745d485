// The menu scene (build index 1, "Menu"): what the editor placed there, written in code.
//
// Register puts the builder in the client's build list at index 1 under "Menu" (replacing a
// placeholder); the map list, the weapon catalogue and the progression data are read then and copied, so
// building the scene reads no file and throws nothing. Build creates, inside the scene load's construction
// scope:
// - "ConnectMenu", the lobby's controller, wired to the lobby's screens, labels and buttons under
//   "Lobby" (only the entry screen "girisEkrani" shown), with the online maps of the list as its map
//   names and available maps, the searching bar "LoadingBar" (hidden, a progress bar, the lobby's
//   `searchingBar`) with its label "LoadingText", which the match hand-off fills, and
//   "Lobby/LogoutButton", whose LogoutButton ends the login;
// - the wallet and the arsenal (MenuEconomyBuilder);
// - the quests, the level badge and the statistics (MenuProgressBuilder), on the lobby's entry screen
//   and backdrop;
// - the social panel, the legacy web-database client, the developer-gift panel, the info panel and the
//   frame-rate label (MenuSocialBuilder; the web-database settings are read at Register too);
// - the free rewards (MenuRewardsBuilder): the rank prize, the win box, the timed rewards and the spin,
//   the timed video offers and the eCPM offer, on the same entry screen and backdrop.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

class ConnectMenu;
class MapRegistry;
class ProgressionData;
class WeaponCatalogue;

class MenuSceneBuilder {
 public:
  static constexpr int kBuildIndex = 1;

  static void Register(engine::Engine& engine);
  static void Register(engine::Engine& engine, const MapRegistry& maps, const WeaponCatalogue& catalogue,
                       const ProgressionData& progression);
  // Creates the menu scene's objects in `engine`'s active scene; returns the lobby's controller. The
  // first form takes the shipped map list, catalogue and progression data, the second the shipped
  // progression data.
  static ConnectMenu* Build(engine::Engine& engine);
  static ConnectMenu* Build(engine::Engine& engine, const std::vector<std::string>& onlineMaps,
                            const WeaponCatalogue& catalogue);
  static ConnectMenu* Build(engine::Engine& engine, const std::vector<std::string>& onlineMaps,
                            const WeaponCatalogue& catalogue, const ProgressionData& progression);
};
