// The match HUD of a map scene: what the editor placed under "GameManager/UI Root" and on the map's
// touch canvas, written in code. MapSceneBuilder calls Build for every map, inside its construction
// scope.
//
// Build creates "UI Root" under the given manager object, carrying Nuvio_Control and RewardSystem, both
// switched off (the scoreboard's hand-over switches them on once the scene has started), an audio
// source for the match music and the particle camera (off). Under it, active at the start so the
// scoreboard finds them by path:
// - "TDM" (PanelTDM) / "Scoreboard" (PanelTDMscoreboard) with the two score tables
//   ("PolicePanel/Tablo", "RebelPanel/Tablo", kScoreRows rows each carrying a PlayerInfo; each row's
//   "Flag" object is the HUD's flag object of that row), "TeamA" and "TeamB" (the score labels
//   "PoliceScore" and "RebelScore", the nation flag and name, the MVP badge, the join button), and the
//   in-match back row; "TDM/Result" (banners, result countdown) and "TDM/Settings" (hidden);
// - "FFA" (scoreboardPanelFFA) with its join button;
// and, hidden or shown as a match starts: the coin total, the in-game panel (scores and clock, own
// health, armour and ammunition, the kill feed of GameSettings::actionReportsLimit lines with icons
// 0 to kFeedIcons - 1 on lines 0 to 2, the chat lines and input row, the quest panel, target bars, hit
// arrow, blood overlay and alarm, hit marker, kill banners, floating texts, crosshair, scope, the
// round's buttons), the end-of-round buttons, the kill cam with one model and name per catalogue
// index, the share overlay, the connection-lost panel, the campaign, tutorial and rank panels.
// The six movable touch buttons (fire, aim, reload, weapon, health kit, jump) go on the touch canvas.
//
// Callers may rely on: every button is bound to its handler by name (the fire button on press and
// release); every widget field of Nuvio_Control that the HUD's routines use is set; the paths in
// Scoreboard.h name objects built here.
#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class MatchHudBuilder {
 public:
  static constexpr int kScoreRows = 5;
  static constexpr int kFeedIcons = 23;
  static constexpr int kFloatingTexts = 6;
  static constexpr int kCrosshairParts = 4;

  static void Build(engine::Engine& e, engine::GameObject& manager, engine::GameObject& canvas);
};
