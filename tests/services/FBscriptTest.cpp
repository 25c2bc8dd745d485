/*
 * Drives the social panel of the menu against a local social network and reads the result off its
 * labels, pictures and active objects. A test opens the menu, lets game time pass with Settle or
 * single steps, and then checks the panel. FacebookManager holds the account values the panel
 * shows, while the referral claim works through saved keys and the static friend count, so those
 * have to be written before the panel is told to check them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/Device.h"
#include "tests/services/SocialMenu.h"

namespace {

using servicestest::SocialMenu;
using Call = services::LocalSocialNetwork::Call;

class FBscriptTest : public SocialMenu {
 protected:
  // A guest whose profile the panel writes the social name into.
  void LoggedInGuest() {
    // The store must already hold a guest login and a loaded profile, because the menu login later
    // writes the social name into that profile.
    auto* store = engine::FindObjectOfType<SaveManager>();
    ASSERT_TRUE(store);
    if (!store->loginInfo) store->loginInfo = std::make_shared<LoginInfo>();
    store->loginInfo->loginMethod = LoginInfo::LoginMethod::Guest;
    store->LoadProfile("Guest1234");
  }
  // The log-in offers are on, the log-out button is off and both pictures are the placeholder; the
  // text labels are left out, since logging out keeps them.
  bool LoggedOutLook() const {
    return Active(panel->menuLogOn) && Active(panel->referLogOn) && !Active(panel->settingLogOut) &&
           panel->DialogProfilePic->texture() == panel->nullPhoto &&
           panel->multiProfilePic->texture() == panel->nullPhoto;
  }
  std::vector<bool> Completed() const {
    std::vector<bool> out;
    for (const auto& icon : panel->arkadasCompletedIcons) out.push_back(Active(icon));
    return out;
  }
  std::vector<bool> Progress() const {
    std::vector<bool> out;
    for (const auto& icon : panel->arkadasProgressIcons) out.push_back(Active(icon));
    return out;
  }
};

}  // namespace

TEST_F(FBscriptTest, ANewPanelShowsTheLoggedOutLookAndHidesTheOfferAfterOneSecond) {
  Save("FacebookReward", 1);
  OpenMenu();
  EXPECT_TRUE(LoggedOutLook());
  EXPECT_TRUE(Active(panel->facebookOffer));
  Settle(1.1f);
  EXPECT_FALSE(Active(panel->facebookOffer));
  EXPECT_TRUE(panel->facebookReward);
}

TEST_F(FBscriptTest, AMenuLoginWritesTheWholeNameIntoTheProfileWithinAFrameOfItsAnswer) {
  LoggedInGuest();
  OpenMenu();
  Settle(0.5f);  // the service's initialisation
  panel->FBlogin();
  // The wait ends as soon as the name arrives, so the single step after it tests the one-frame
  // promise; the limit of 10 seconds of game time keeps a lost answer from looping forever.
  FacebookManager* account = FacebookManager::Instance();
  while (!account->ProfileName && engine::Time::time() < 10.f) e.Step(kFrame);
  ASSERT_TRUE(account->ProfileName);
  e.Step(kFrame);
  const std::string name = "Blue  Sky <b>Team</b> Alpha One Two Three";
  EXPECT_EQ(SM::Profile()->Username(), name) << "spaces, markup and length as they came";
  EXPECT_EQ(panel->DialogUsername->plainText(), name) << "shown as text, not as markup";
  Settle();
  EXPECT_EQ(Label(panel->userID), "ID:4242");
  EXPECT_EQ(Label(panel->scoreText), "77");
  EXPECT_EQ(panel->DialogProfilePic->texture(), account->ProfilePic);
  EXPECT_FALSE(Active(panel->menuLogOn));
  EXPECT_TRUE(Active(panel->settingLogOut));

  // Logging out from the settings: placeholder pictures, the labels keep their text.
  panel->LogOut();
  EXPECT_TRUE(LoggedOutLook());
  EXPECT_EQ(Label(panel->userID), "ID:4242");
  EXPECT_EQ(account->ProfileName, name) << "the account keeps its values";
}

TEST_F(FBscriptTest, ALoginErrorLeavesThePanelAsItWas) {
  OpenMenu();
  Settle(0.5f);
  net->FailNext(Call::LogIn, "login broke");
  panel->FBlogin();
  Settle();
  EXPECT_TRUE(Logged("login broke"));
  EXPECT_TRUE(LoggedOutLook());
  EXPECT_FALSE(FacebookManager::Instance()->ProfileName);
}

TEST_F(FBscriptTest, TheReferralIconsFollowTheCountAndTarget) {
  OpenMenu();
  struct Case {
    int count, target;
    std::string label;
    std::vector<bool> completed;
  };
  // The number of completed icons matches 3 minus the friends still missing, held between 0 and 3:
  // 6 of 8 lacks two and lights one, 7 of 8 lights two, 4 of 8 lights none. A target of 0 lacks
  // nothing and lights all three.
  const std::vector<Case> cases = {
      {6, 8, "6/8", {true, false, false}},
      {4, 8, "4/8", {false, false, false}},
      {0, 0, "0/0", {true, true, true}},
      {7, 8, "7/8", {true, true, false}},
  };
  for (const Case& c : cases) {
    panel->FriendCheckIconsDuzenle(c.count, c.target);
    EXPECT_EQ(Label(panel->referDetay), c.label);
    EXPECT_EQ(Completed(), c.completed) << c.label;
    std::vector<bool> progress;
    // Each progress icon must be the opposite of its completed one.
    for (bool done : c.completed) progress.push_back(!done);
    EXPECT_EQ(Progress(), progress) << c.label;
  }
}

TEST_F(FBscriptTest, TheClaimPaysOnlyWhileARunningReferralHasReachedItsTarget) {
  OpenMenu();
  LoggedInBefore();
  struct Case {
    const char* what;
    int running, target, friends;
    bool offered;
    int paid;
  };
  // Reaching the target is not enough by itself: 8 of 8 pays 150 with the running key at 1 and
  // nothing with it at 0. The first row guards against 0 friends counting as having reached a
  // target of 0.
  const std::vector<Case> cases = {
      {"no referral ever started (target 0)", 0, 0, 0, false, 0},
      {"a running referral short of its target", 1, 8, 6, false, 0},
      {"a running referral at its target", 1, 8, 8, true, 150},
      {"a finished referral", 0, 8, 8, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("FriendSystemRun", c.running);
    Save("HedefFriendCount", c.target);
    FBscript::arkadasSayisi() = c.friends;
    panel->CheckFriendReferSystem();
    Settle(1.1f);
    EXPECT_EQ(Active(panel->getGoldsButton), c.offered);
    EXPECT_EQ(Active(panel->inviteButton), !c.offered);
    // The difference is taken per case because the gold paid in the third row is still in the
    // wallet for the fourth.
    const int gold = Saved("TotalGold");
    panel->Get150Coins();
    EXPECT_EQ(Saved("TotalGold") - gold, c.paid);
    EXPECT_EQ(Saved("FriendSystemRun"), c.paid ? 0 : c.running);
  }
  panel->Get150Coins();  // the paid referral again
  EXPECT_EQ(Saved("TotalGold"), 150) << "paid once";
}

TEST_F(FBscriptTest, TheNativeShareStartsATextIntentAndThePictureLinkFollowsTheLanguage) {
  OpenMenu();
  panel->ShareNative();
  const auto& intents = services::AppEnvironment::Current().startedActivities();
  ASSERT_EQ(intents.size(), 1u);
  EXPECT_EQ(intents[0].action, services::AppIntent::kActionSend);
  EXPECT_EQ(intents[0].type, "text/plain");
  ASSERT_EQ(intents[0].extras.size(), 2u);
  EXPECT_EQ(intents[0].extras[0].second, "Keldor");
  // rfind with start 0 can match at the beginning alone, so this is a prefix check; what follows
  // the greeting stays open.
  EXPECT_EQ(intents[0].extras[1].second.rfind("JOIN THE BATTLE! \n ", 0), 0u);

  panel->photoLinkTurkey = "tr.png";
  panel->photoLinkSpain = "es.png";
  for (const auto& [language, link] : std::vector<std::pair<std::string, std::string>>{
           {"Turkish", "tr.png"}, {"Spanish", "es.png"}, {"French", FBscript::kDefaultPhotoLink}}) {
    services::Device::Current().setSystemLanguage(language);
    panel->GonderilecekPhoto();
    EXPECT_EQ(panel->photoLinkGonderilecek, link) << language;
  }
}
