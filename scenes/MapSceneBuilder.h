// Builds map scenes from their data files: what a level editor would have placed in a map scene.
//
// RegisterScenes puts every shipped map in the client's build list at its build index under its
// "MapName", so SceneManager::LoadScene("Ice Town") loads it. Build creates, inside the scene load's
// construction scope (so Awake runs on a fully wired scene):
// - "Geometry/<name>": one static collider per geometry piece (a box, or a triangle mesh in the mesh's
//   own space), its object carrying the piece's tag and layer, so rays report the surface hit;
// - "NavMesh": the navigation mesh, handed to the client's NavWorld for as long as the scene lives;
// - "WelcomeCamera" at the welcome-camera pose; "SpawnPointsA/<i>", "SpawnPointsB/<i>" in file order;
// - "BuySpots/<name>", "Ladders/<name>", "Water/<name>": static trigger boxes, and "Objects/<name>"
//   for every placed object, each given what its kind needs by MapObjectKinds::Build (the one place
//   where kinds and their components are added);
// - "Canvas" (a ui::Canvas for the touch controls) with "CrosshairRoot" and its bars "Crosshair 0" to
//   "3", the edge hit indicators "HitDetector 0" to "3", the stick's "Moviment Circle" and its knob
//   "Moviment Button", each an image with its rectangle; the knob is kStickKnobPixels square, which
//   makes the stick area;
// - "GameManager/BotSystem/Spawner" carrying the ghost-mode bot spawner (Spawner: the ghost templates of
//   each team from data/enemies.json, the map's team spawn points, a material per team, and its inactive
//   placeholder "BosOyuncu" in every live slot), and the match HUD, "GameManager/UI Root"
//   (MatchHudBuilder), with the two score tables of the scoreboard,
//   "GameManager/UI Root/TDM/Scoreboard/PolicePanel/Tablo" and ".../RebelPanel/Tablo", each of
//   kScoreRows rows carrying a PlayerInfo and its widgets, and its touch buttons on "Canvas";
// - "SpawnManager", its SpawnManager wired to all of the above.
// Callers may rely on: a map whose navigation mesh cannot be built still loads (logged as an error,
// the NavWorld then has no mesh); nothing here throws for a MapData that passed its checks.
#pragma once

#include <string>

#include "match/MapData.h"
#include "match/MapRegistry.h"
#include "match/Scoreboard.h"
#include "scenes/MatchHudBuilder.h"

namespace engine {
class Engine;
}

class MapSceneBuilder {
 public:
  static constexpr int kStartScene = 0;
  static constexpr int kMenuScene = 1;
  // Rows per score table: the scoreboard shows the first five entries of each team.
  static constexpr int kScoreRows = MatchHudBuilder::kScoreRows;
  static constexpr const char* kSpawnerPath = Scoreboard::kSpawnerPath;
  static constexpr const char* kUiRootPath = Scoreboard::kUiRootPath;
  // The stick knob's edge: the stick area is this square in the screen's lower-left corner.
  static constexpr float kStickKnobPixels = 300.f;
  // The match HUD sits on the UI root.
  static constexpr const char* kHudPath = kUiRootPath;
  static constexpr const char* kTeamATablePath = Scoreboard::kTeamATablePath;
  static constexpr const char* kTeamBTablePath = Scoreboard::kTeamBTablePath;

  // Registers every map of `maps` (copied, so the registry need not outlive the engine), and the
  // scene names 0 "Start" and 1 "Menu" with empty builders where nothing has registered those
  // indices yet (their own builders replace these when they register).
  static void RegisterScenes(engine::Engine& engine, const MapRegistry& maps = MapRegistry::Shipped());
  // Creates the scene of `map` in `engine`'s active scene.
  static void Build(engine::Engine& engine, const MapData& map);
};
