// Builds the social panel, the legacy web-database client with its companions, the developer-gift
// panel and the two small self-running widgets of the menu scene: what the editor placed for them,
// written in code. Part of the menu scene (MenuSceneBuilder).
//
// Register reads the web-database settings once for the client (data/webdatabase.json and the
// environment, WebDatabaseSettings.h; a broken file is logged and leaves the client without an
// address); UseWebDatabase replaces them (the headless run's embedded server, tests).
// Build creates, inside the caller's construction scope:
// - "SocialPanel": the panel (FBscript) with "MenuLogOn" (bound to FBlogin), "SettingLogOut" (bound to
//   LogOut), "UserName", "UserID", "Score" and "FriendNames" labels, the pictures "ProfilePic" and
//   "MultiProfilePic", "FacebookOffer" ("LoginWithReward", "Later"), the buttons "ReferButton",
//   "ShareButton", "ShareNativeButton", "ScreenshotButton", "AchievementButton", "RequestButton", the
//   curtain "Perde" and the referral screen "ReferPrizeEkrani" (hidden, with a scale tween: "ReferLogOn"
//   bound to FBlogin, "ReferDetay", "CheckButton", "InviteButton", "GetGoldsButton", "Close", and
//   "Friend0".."Friend2" with "Completed" and "Progress" icons). The page the referral screen replaces
//   is the lobby's entry screen, given here;
// - "VornakDataBase" (the client, with the settings' address and credentials), "VornakLeaderboard"
//   with the rows "Row 0".."Row 9" (PlayerInfo with "Rank", "Name", "Kill", "Deaths", "Flag"), and
//   "CheatControl" with its screen "CheaterEkrani" (hidden; "Accept" bound to CheatControl's
//   CheatKabul, which only hides it). No button reaches the client's operations but the gift's take
//   button;
// - "GiftFromDeveloper" with "DevGiftButton" (hidden, bound to OpenDevGift) and "DevGiftEkrani"
//   (hidden: "GiftAmount", "TakeButton" bound to GetDevGift and to the client's
//   StartGiveGift(giftAmount));
// - "InfoPanel" (InfoPanel with its scroll bar "ScrollBar") and "FPSDisplay" (with its label "Text").
// Nothing here throws.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Engine;
}

class FBscript;
class VornakDataBase;
class WebDatabaseSettings;

class MenuSocialBuilder {
 public:
  static constexpr int kLeaderboardRows = 10;
  static constexpr int kReferralFriends = 3;

  struct Built {
    FBscript* panel = nullptr;
    VornakDataBase* webDatabase = nullptr;
  };

  static void Register(engine::Engine& engine);
  static void UseWebDatabase(engine::Engine& engine, const WebDatabaseSettings& settings);
  static Built Build(engine::Engine& engine, const engine::Ref<engine::GameObject>& entryScreen);
};
