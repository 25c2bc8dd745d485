// Settings and flags shared by the whole client: the touch input the HUD writes and the soldier
// reads, the match state every component of a match reads, the camera's field of view, the look
// sensitivity, the teams' names and colours, the desktop key bindings, the kill-feed and chat limits,
// and the styles of the legacy immediate-mode windows.
//
// Every field is a plain static read and written directly by its users, one set per client thread
// (the statics are thread_local, so several clients may run in one process). Start values are set
// once per client thread and are not reset when scenes change; nothing here is saved.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Color.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/Texture.h"

class RoomController;

class GameSettings {
 public:
  GameSettings() = default;  // carries no state

  // ---- touch input --------------------------------------------------------------------------------
  static inline thread_local engine::Vec2 moveDirection{0.f, 0.f};
  static inline thread_local engine::Vec2 lookDirection{0.f, 0.f};
  static inline thread_local bool mobileFiring = false;
  static inline thread_local bool mobileReloading = false;
  static inline thread_local bool mobileAiming = false;
  static inline thread_local bool mobileJumping = false;
  static inline thread_local int switchWeaponIndex = 1;  // 1 primary, 2 secondary, 3 special
  static inline thread_local bool refillingAmmo = true;

  // ---- match state ----------------------------------------------------------------------------------
  static inline thread_local engine::Ref<RoomController> rc;
  static inline thread_local int ourTeam = 0;  // 0 none, 1 team A, 2 team B
  static inline thread_local std::optional<std::string> currentGameMode;
  static inline thread_local bool menuOpened = false;
  static inline thread_local std::string errorText;

  // ---- camera ---------------------------------------------------------------------------------------
  static constexpr float kDefaultFOV = 60.f;
  static inline thread_local float defaultFOV = kDefaultFOV;
  static inline thread_local float currentFOV = kDefaultFOV;
  static inline thread_local std::shared_ptr<ui::Texture> currentScopeTexture;
  static inline thread_local float mouseSensitivity = 1.5f;

  // ---- teams and colours ----------------------------------------------------------------------------
  static inline thread_local std::string teamAName = "Team A";
  static inline thread_local std::string teamBName = "Team B";
  static inline thread_local std::string teamAColor = "[7AE52CFF]";
  static inline thread_local std::string teamBColor = "[DF2226FF]";
  static inline thread_local std::string HUDColor = "[FFFFFFFF]";
  static inline thread_local ui::Color customRedColor{0.858f, 0.352f, 0.388f, 1.f};
  static inline thread_local ui::Color otherPlayerGUIBoxColor{1.f, 1.f, 1.f, 0.5f};

  // ---- desktop key bindings, index for index --------------------------------------------------------
  static constexpr int kKeyCount = 17;
  static constexpr int kBuyMenuKeyIndex = 13;
  static inline thread_local std::array<input::KeyCode, kKeyCount> playerKeys = {
      input::KeyCode::Mouse0, input::KeyCode::Mouse1, input::KeyCode::Alpha3, input::KeyCode::Alpha2,
      input::KeyCode::Alpha1, input::KeyCode::R,      input::KeyCode::W,      input::KeyCode::S,
      input::KeyCode::A,      input::KeyCode::D,      input::KeyCode::C,      input::KeyCode::LeftShift,
      input::KeyCode::Space,  input::KeyCode::B,      input::KeyCode::F,      input::KeyCode::T,
      input::KeyCode::Y};
  static inline thread_local std::array<std::string, kKeyCount> playerKeysNames = {
      "Fire",       "Aim",         "Primary Weapon", "Secondary Weapon", "Special Weapon", "Reload",
      "Move Front", "Move Backward", "Move Left",    "Move Right",       "Crouch",         "Sprint/Slow Walk",
      "Jump",       "Buy Menu",    "Use",            "Chat",             "Team Chat"};
  static inline thread_local std::optional<std::array<input::KeyCode, kKeyCount>> defaultPlayerKeys;

  // ---- kill feed and chat ---------------------------------------------------------------------------
  static inline thread_local int actionReportsLimit = 3;
  static inline thread_local int chatMessagesLimit = 9;
  static inline thread_local bool updateActionReports = false;
  static inline thread_local bool updateChatMessages = false;

  // ---- legacy immediate-mode window skin and styles (empty until SetupGUIStyles runs) ---------------
  static inline thread_local std::shared_ptr<ui::GUISkin> guiSkin;
  static inline thread_local ui::GUIStyle closeButtonStyle;
  static inline thread_local ui::GUIStyle roomBrowserHeadersStyle;
  static inline thread_local ui::GUIStyle createRoomOptionsStyle;
  static inline thread_local ui::GUIStyle hudInfoStyle;
  static inline thread_local ui::GUIStyle buyMenuButtonStyle;
  static inline thread_local ui::GUIStyle headerStyle;
  static inline thread_local ui::GUIStyle timeStyle;
  static inline thread_local ui::GUIStyle finalScreenStyle;
  static inline thread_local ui::GUIStyle weaponInfoStyle;
  static inline thread_local ui::GUIStyle keyPressStyle;
  static inline thread_local ui::GUIStyle actionReportStyle;

  // ---- statics nothing else reads -------------------------------------------------------------------
  static inline thread_local ui::Color drawColor{0.254f, 1.f, 0.395f, 1.f};
  static inline thread_local ui::Color textShadowColor{0.f, 0.f, 0.f, 0.85f};
  static inline thread_local float currentFPS = 100.f;

  // Six upper-case hex digits of red, green and blue, alpha left out.
  static std::string ColorToHex(const ui::Color32& color);
  // The first six characters as red, green and blue hex pairs, alpha 255; nullopt when they are not
  // six hex digits.
  static std::optional<ui::Color> HexToColor(std::string_view text);
};
