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
  static thread_local engine::Vec2 moveDirection;
  static thread_local engine::Vec2 lookDirection;
  static thread_local bool mobileFiring;
  static thread_local bool mobileReloading;
  static thread_local bool mobileAiming;
  static thread_local bool mobileJumping;
  static thread_local int switchWeaponIndex;  // 1 primary, 2 secondary, 3 special
  static thread_local bool refillingAmmo;

  // ---- match state ----------------------------------------------------------------------------------
  static thread_local engine::Ref<RoomController> rc;
  static thread_local int ourTeam;  // 0 none, 1 team A, 2 team B
  static thread_local std::optional<std::string> currentGameMode;
  static thread_local bool menuOpened;
  static thread_local std::string errorText;

  // ---- camera ---------------------------------------------------------------------------------------
  static constexpr float kDefaultFOV = 60.f;
  static thread_local float defaultFOV;
  static thread_local float currentFOV;
  static thread_local std::shared_ptr<ui::Texture> currentScopeTexture;
  static thread_local float mouseSensitivity;

  // ---- teams and colours ----------------------------------------------------------------------------
  static thread_local std::string teamAName;
  static thread_local std::string teamBName;
  static thread_local std::string teamAColor;
  static thread_local std::string teamBColor;
  static thread_local std::string HUDColor;
  static thread_local ui::Color customRedColor;
  static thread_local ui::Color otherPlayerGUIBoxColor;

  // ---- desktop key bindings, index for index --------------------------------------------------------
  static constexpr int kKeyCount = 17;
  static constexpr int kBuyMenuKeyIndex = 13;
  static thread_local std::array<input::KeyCode, kKeyCount> playerKeys;
  static thread_local std::array<std::string, kKeyCount> playerKeysNames;
  static thread_local std::optional<std::array<input::KeyCode, kKeyCount>> defaultPlayerKeys;

  // ---- kill feed and chat ---------------------------------------------------------------------------
  static thread_local int actionReportsLimit;
  static thread_local int chatMessagesLimit;
  static thread_local bool updateActionReports;
  static thread_local bool updateChatMessages;

  // ---- legacy immediate-mode window skin and styles (empty until SetupGUIStyles runs) ---------------
  static thread_local std::shared_ptr<ui::GUISkin> guiSkin;
  static thread_local ui::GUIStyle closeButtonStyle;
  static thread_local ui::GUIStyle roomBrowserHeadersStyle;
  static thread_local ui::GUIStyle createRoomOptionsStyle;
  static thread_local ui::GUIStyle hudInfoStyle;
  static thread_local ui::GUIStyle buyMenuButtonStyle;
  static thread_local ui::GUIStyle headerStyle;
  static thread_local ui::GUIStyle timeStyle;
  static thread_local ui::GUIStyle finalScreenStyle;
  static thread_local ui::GUIStyle weaponInfoStyle;
  static thread_local ui::GUIStyle keyPressStyle;
  static thread_local ui::GUIStyle actionReportStyle;

  // ---- statics nothing else reads -------------------------------------------------------------------
  static thread_local ui::Color drawColor;
  static thread_local ui::Color textShadowColor;
  static thread_local float currentFPS;

  // Six upper-case hex digits of red, green and blue, alpha left out.
  static std::string ColorToHex(const ui::Color32& color);
  // The first six characters as red, green and blue hex pairs, alpha 255; nullopt when they are not
  // six hex digits.
  static std::optional<ui::Color> HexToColor(std::string_view text);
};
