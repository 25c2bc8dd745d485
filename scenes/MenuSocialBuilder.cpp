/*
 * Builds the menu's social panel, web-database client, leaderboard, cheat notice, developer gift
 * and two small widgets. Register loads the database settings and UseWebDatabase stores them in an
 * engine service; Build later reads them from there, so settings have to be stored before the menu
 * is built. The client made by BuildWebDatabase is then passed to the gift panel, whose button
 * reports the gift through it.
 */
#include "scenes/MenuSocialBuilder.h"

#include <memory>
#include <string>

#include "core/panels/FPSDisplay.h"
#include "core/panels/InfoPanel.h"
#include "economy/GiftFromDeveloper.h"
#include "match/PlayerInfo.h"
#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenScale.h"
#include "scenes/SceneParts.h"
#include "services/CheatControl.h"
#include "services/FBscript.h"
#include "services/VornakDataBase.h"
#include "services/VornakLeaderboard.h"
#include "services/WebDatabaseSettings.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Declared in the unnamed namespace, so only this file can name the slot: UseWebDatabase writes it
// and BuildWebDatabase reads it.
struct SettingsSlot {
  WebDatabaseSettings settings;
};

using sceneparts::Child;

template <class W>
W* Widget(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  return Child(e, name, parent, active)->AddComponent<W>();
}

// Returns the object and not the component, unlike Widget, because the controllers keep their
// buttons as objects to show or hide. The handler is a method name that the compiler does not
// check.
GameObject* Button(Engine& e, const std::string& name, GameObject* parent, engine::Component* target,
                   const char* handler, bool active = true) {
  GameObject* go = Child(e, name, parent, active);
  go->AddComponent<ui::Button>()->AddOnClick(target, handler);
  return go;
}

void BuildReferral(Engine& e, GameObject* root, FBscript* panel) {
  // The backdrop is a sibling of the referral screen, so each has to be shown and hidden on its
  // own.
  panel->perde = Child(e, "Perde", root, false);
  GameObject* screen = Child(e, "ReferPrizeEkrani", root, false);
  screen->AddComponent<ui::TweenScale>();
  panel->referPrizeEkrani = screen;
  panel->referLogOn = Button(e, "ReferLogOn", screen, panel, "FBlogin");
  panel->referDetay = Widget<ui::Label>(e, "ReferDetay", screen);
  Button(e, "CheckButton", screen, panel, "CheckFriendReferSystem");
  // Request is bound to "RequestButton" on the main panel too, so changing that handler affects
  // both buttons.
  panel->inviteButton = Button(e, "InviteButton", screen, panel, "Request");
  panel->getGoldsButton = Button(e, "GetGoldsButton", screen, panel, "Get150Coins", false);
  Button(e, "Close", screen, panel, "ReferEkraniKapa");
  // Entry i of both icon lists belongs to the same friend slot, so the lists must grow together.
  // Each slot starts with "Progress" visible and "Completed" hidden.
  for (int i = 0; i < MenuSocialBuilder::kReferralFriends; ++i) {
    GameObject* slot = Child(e, "Friend" + std::to_string(i), screen);
    panel->arkadasCompletedIcons.emplace_back(Child(e, "Completed", slot, false));
    panel->arkadasProgressIcons.emplace_back(Child(e, "Progress", slot));
  }
}

FBscript* BuildPanel(Engine& e, const engine::Ref<GameObject>& entryScreen) {
  GameObject* root = Child(e, "SocialPanel", nullptr);
  auto* panel = root->AddComponent<FBscript>();
  panel->nullPhoto = std::make_shared<ui::Texture>("nullPhoto", 128, 128);
  // The starting state is logged out: the login button is visible and "SettingLogOut" below is
  // hidden.
  panel->menuLogOn = Button(e, "MenuLogOn", root, panel, "FBlogin");
  panel->settingLogOut = Button(e, "SettingLogOut", root, panel, "LogOut", false);
  panel->DialogUsername = Widget<ui::Label>(e, "UserName", root);
  panel->userID = Widget<ui::Label>(e, "UserID", root);
  panel->scoreText = Widget<ui::Label>(e, "Score", root);
  panel->friendNames = Widget<ui::Label>(e, "FriendNames", root);
  panel->DialogProfilePic = Widget<ui::Image>(e, "ProfilePic", root);
  panel->multiProfilePic = Widget<ui::Image>(e, "MultiProfilePic", root);
  GameObject* offer = Child(e, "FacebookOffer", root);
  panel->facebookOffer = offer;
  Button(e, "LoginWithReward", offer, panel, "FacebookLoginWithReward");
  Button(e, "Later", offer, panel, "LaterOffer");
  Button(e, "ReferButton", root, panel, "ReferEkraniAc");
  Button(e, "ShareButton", root, panel, "Share");
  Button(e, "ShareNativeButton", root, panel, "ShareNative");
  Button(e, "ScreenshotButton", root, panel, "ScrenShotAl");
  Button(e, "AchievementButton", root, panel, "Achievement");
  Button(e, "RequestButton", root, panel, "Request");
  BuildReferral(e, root, panel);
  panel->girisEkrani = entryScreen;
  return panel;
}

// Also builds the leaderboard and the cheat notice, each on its own root; the caller gets just the
// client, which the gift panel needs.
VornakDataBase* BuildWebDatabase(Engine& e) {
  const WebDatabaseSettings& settings = e.Service<SettingsSlot>().settings;
  auto* client = Child(e, "VornakDataBase", nullptr)->AddComponent<VornakDataBase>();
  client->PHP_path = settings.PHP_path;
  client->_usernameKiln = settings.usernameKiln;
  client->_passwordKiln = settings.passwordKiln;

  GameObject* board = Child(e, "VornakLeaderboard", nullptr);
  auto* leaderboard = board->AddComponent<VornakLeaderboard>();
  // Each row carries a PlayerInfo that refers to its own five widgets. Rows are appended in order,
  // so playerInfos[0] is "Row 0".
  for (int i = 0; i < MenuSocialBuilder::kLeaderboardRows; ++i) {
    GameObject* row = Child(e, "Row " + std::to_string(i), board);
    auto* info = row->AddComponent<PlayerInfo>();
    info->rank = Widget<ui::Label>(e, "Rank", row);
    info->name = Widget<ui::Label>(e, "Name", row);
    info->kill = Widget<ui::Label>(e, "Kill", row);
    info->deaths = Widget<ui::Label>(e, "Deaths", row);
    info->flag = Widget<ui::Sprite>(e, "Flag", row);
    leaderboard->playerInfos.emplace_back(info);
  }

  GameObject* cheat = Child(e, "CheatControl", nullptr);
  auto* control = cheat->AddComponent<CheatControl>();
  GameObject* screen = Child(e, "CheaterEkrani", cheat, false);
  control->cheaterEkrani = screen;
  Button(e, "Accept", screen, control, "CheatKabul");
  return client;
}

void BuildGiftPanel(Engine& e, VornakDataBase* client) {
  GameObject* root = Child(e, "GiftFromDeveloper", nullptr);
  auto* gift = root->AddComponent<GiftFromDeveloper>();
  gift->devGiftButton = Button(e, "DevGiftButton", root, gift, "OpenDevGift", false);
  GameObject* screen = Child(e, "DevGiftEkrani", root, false);
  gift->devGiftEkrani = screen;
  gift->giftAmountLabel = Widget<ui::Label>(e, "GiftAmount", screen);
  auto* take = Widget<ui::Button>(e, "TakeButton", screen);
  take->AddOnClick(gift, "GetDevGift");
  engine::Ref<GiftFromDeveloper> giftRef(gift);
  engine::Ref<VornakDataBase> clientRef(client);
  // A second listener beside GetDevGift. It reads giftAmount at the moment of the click, not while
  // the panel is built, so an amount set later is the one sent. If either reference is empty, this
  // listener does nothing.
  take->AddOnClick([giftRef, clientRef] {
    if (giftRef && clientRef) clientRef->StartGiveGift(giftRef->giftAmount);
  });
}

void BuildSmallWidgets(Engine& e) {
  GameObject* info = Child(e, "InfoPanel", nullptr);
  // Since C++17 the right side of an assignment is evaluated first, so the scroll bar exists
  // before the InfoPanel component is added. The label below follows the same order.
  info->AddComponent<InfoPanel>()->_UIScrollBar = Widget<ui::ScrollBar>(e, "ScrollBar", info);
  GameObject* fps = Child(e, "FPSDisplay", nullptr);
  fps->AddComponent<FPSDisplay>()->fpsLabel = Widget<ui::Label>(e, "Text", fps);
}

}  // namespace

// A DataError is logged and the default settings are stored instead, so the menu can still be
// registered; other exceptions pass through. Register overwrites what UseWebDatabase stored
// earlier, so a caller with its own settings must call UseWebDatabase afterwards.
void MenuSocialBuilder::Register(Engine& e) {
  WebDatabaseSettings settings;
  try {
    settings = WebDatabaseSettings::Load();
  } catch (const engine::DataError& error) {
    engine::Debug::LogError(std::string("web database: ") + error.what());
  }
  UseWebDatabase(e, settings);
}

// Changes the slot alone: a client that already exists is not updated here, and the new settings
// are picked up by the next Build.
void MenuSocialBuilder::UseWebDatabase(Engine& e, const WebDatabaseSettings& settings) {
  e.Service<SettingsSlot>().settings = settings;
}

MenuSocialBuilder::Built MenuSocialBuilder::Build(Engine& e, const engine::Ref<GameObject>& entryScreen) {
  Built built;
  built.panel = BuildPanel(e, entryScreen);
  built.webDatabase = BuildWebDatabase(e);
  // Needs the client from the step before, so these two calls cannot be swapped.
  BuildGiftPanel(e, built.webDatabase);
  BuildSmallWidgets(e);
  return built;
}
