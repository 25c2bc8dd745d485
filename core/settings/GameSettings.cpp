/*
 * Holds the one definition and start value of each shared static, and converts colours to and from
 * hex text. Because the statics are thread_local, a write on one client thread is not seen on
 * another, and a new thread begins again from the values below. The two colour functions use none
 * of these fields.
 */
#include "core/settings/GameSettings.h"

// Start values, once per client thread.
thread_local engine::Vec2 GameSettings::moveDirection{0.f, 0.f};
thread_local engine::Vec2 GameSettings::lookDirection{0.f, 0.f};
thread_local bool GameSettings::mobileFiring = false;
thread_local bool GameSettings::mobileReloading = false;
thread_local bool GameSettings::mobileAiming = false;
thread_local bool GameSettings::mobileJumping = false;
thread_local int GameSettings::switchWeaponIndex = 1;
thread_local bool GameSettings::refillingAmmo = true;
thread_local engine::Ref<RoomController> GameSettings::rc;
thread_local int GameSettings::ourTeam = 0;
thread_local std::optional<std::string> GameSettings::currentGameMode;
thread_local bool GameSettings::menuOpened = false;
thread_local std::string GameSettings::errorText;
// Both views start from the same constant, 60, so the current view equals the default until
// something writes one of them.
thread_local float GameSettings::defaultFOV = GameSettings::kDefaultFOV;
thread_local float GameSettings::currentFOV = GameSettings::kDefaultFOV;
thread_local std::shared_ptr<ui::Texture> GameSettings::currentScopeTexture;
thread_local float GameSettings::mouseSensitivity = 1.5f;
thread_local std::string GameSettings::teamAName = "Team A";
thread_local std::string GameSettings::teamBName = "Team B";
// These texts carry brackets and an alpha pair, so they do not fit HexToColor as they stand: it
// would take "[7AE52" and give nullopt. From the second character on it takes "7AE52C", which is
// red 122, green 229, blue 44.
thread_local std::string GameSettings::teamAColor = "[7AE52CFF]";
thread_local std::string GameSettings::teamBColor = "[DF2226FF]";
thread_local std::string GameSettings::HUDColor = "[FFFFFFFF]";
thread_local ui::Color GameSettings::customRedColor{0.858f, 0.352f, 0.388f, 1.f};
thread_local ui::Color GameSettings::otherPlayerGUIBoxColor{1.f, 1.f, 1.f, 0.5f};
// Each position pairs with the same position in playerKeysNames, so the two lists must be
// reordered together. The buy menu key must also stay at kBuyMenuKeyIndex: B is entry 13, counting
// from 0.
thread_local std::array<input::KeyCode, GameSettings::kKeyCount> GameSettings::playerKeys{
    input::KeyCode::Mouse0, input::KeyCode::Mouse1, input::KeyCode::Alpha3, input::KeyCode::Alpha2,
    input::KeyCode::Alpha1, input::KeyCode::R,      input::KeyCode::W,      input::KeyCode::S,
    input::KeyCode::A,      input::KeyCode::D,      input::KeyCode::C,      input::KeyCode::LeftShift,
    input::KeyCode::Space,  input::KeyCode::B,      input::KeyCode::F,      input::KeyCode::T,
    input::KeyCode::Y};
// A list shorter than kKeyCount still compiles and leaves empty names at the end, so a new binding
// needs the count, a key and a name.
thread_local std::array<std::string, GameSettings::kKeyCount> GameSettings::playerKeysNames{
    "Fire",
    "Aim",
    "Primary Weapon",
    "Secondary Weapon",
    "Special Weapon",
    "Reload",
    "Move Front",
    "Move Backward",
    "Move Left",
    "Move Right",
    "Crouch",
    "Sprint/Slow Walk",
    "Jump",
    "Buy Menu",
    "Use",
    "Chat",
    "Team Chat"};
// Starts with no value, which differs from holding a set of bindings; test it before reading.
thread_local std::optional<std::array<input::KeyCode, GameSettings::kKeyCount>>
    GameSettings::defaultPlayerKeys;
thread_local int GameSettings::actionReportsLimit = 3;
thread_local int GameSettings::chatMessagesLimit = 9;
thread_local bool GameSettings::updateActionReports = false;
thread_local bool GameSettings::updateChatMessages = false;
thread_local std::shared_ptr<ui::GUISkin> GameSettings::guiSkin;
// These styles stay default-built until SetupGUIStyles::Awake runs on the same thread.
thread_local ui::GUIStyle GameSettings::closeButtonStyle;
thread_local ui::GUIStyle GameSettings::roomBrowserHeadersStyle;
thread_local ui::GUIStyle GameSettings::createRoomOptionsStyle;
thread_local ui::GUIStyle GameSettings::hudInfoStyle;
thread_local ui::GUIStyle GameSettings::buyMenuButtonStyle;
thread_local ui::GUIStyle GameSettings::headerStyle;
thread_local ui::GUIStyle GameSettings::timeStyle;
thread_local ui::GUIStyle GameSettings::finalScreenStyle;
thread_local ui::GUIStyle GameSettings::weaponInfoStyle;
thread_local ui::GUIStyle GameSettings::keyPressStyle;
thread_local ui::GUIStyle GameSettings::actionReportStyle;
thread_local ui::Color GameSettings::drawColor{0.254f, 1.f, 0.395f, 1.f};
thread_local ui::Color GameSettings::textShadowColor{0.f, 0.f, 0.f, 0.85f};
thread_local float GameSettings::currentFPS = 100.f;

// Alpha does not survive a round trip: a colour with alpha 128 comes back from HexToColor with
// 255.
std::string GameSettings::ColorToHex(const ui::Color32& color) {
  return ui::ToHexRGB(color);
}

std::optional<ui::Color> GameSettings::HexToColor(std::string_view text) {
  // substr would pass on a shorter piece without complaint, so this check makes sure the parser is
  // given exactly six characters. Anything after the sixth is ignored.
  if (text.size() < 6) return std::nullopt;
  const auto parsed = ui::ParseHexColor(text.substr(0, 6));
  if (!parsed) return std::nullopt;
  ui::Color32 c = *parsed;
  c.a = 255;
  return ui::Color(c);
}
