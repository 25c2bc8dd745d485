/*
 * Exercises FacebookManager, the long-lived object that holds the account's name, id, score,
 * picture and link, against a local social network. Requests go out from GetProfile, the share
 * methods and ScreenShot, and the profile answers fill the fields, so the tests settle for some
 * frames before reading them. Other tests skip the network and hand a result straight to a
 * handler. The manager is reached through Instance, and the screenshot is also taken through the
 * match display with its overlay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/Nuvio_Control.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/services/Png.h"
#include "platform/ui/ScreenCapture.h"
#include "tests/services/SocialMenu.h"

namespace {

using services::SocialGraphResult;
using servicestest::SocialMenu;
using Call = services::LocalSocialNetwork::Call;

class FacebookManagerTest : public SocialMenu {
 protected:
  FacebookManager* Manager() { return FacebookManager::Instance(); }
  // Counted by object name, since the name is what the start-up controller uses to find and
  // destroy the object.
  int Managers() {
    int n = 0;
    for (engine::GameObject* go : e.AllObjects()) n += go->name() == FacebookManager::kObjectName;
    return n;
  }
  // The screenshot's post, once the routine's frame has ended and the answer has come.
  const services::LocalSocialNetwork::Post* PhotoPost() {
    for (const auto& post : net->graphPosts())
      if (post.path == FacebookManager::kPhotosPath) return &post;
    return nullptr;
  }
};

}  // namespace

TEST_F(FacebookManagerTest, InstanceMakesOneLongLivedObjectAndAFreshOneAfterItIsDestroyedByName) {
  FacebookManager* first = Manager();
  EXPECT_EQ(Manager(), first);
  EXPECT_EQ(Managers(), 1);
  e.Step(kFrame);
  EXPECT_EQ(Manager(), first);

  e.Destroy(e.Find(FacebookManager::kObjectName));  // the start-up controller does this on a new visit
  // The step lets the destruction finish before Instance is asked again; the replacement then
  // starts with an unset name.
  e.Step(kFrame);
  FacebookManager* fresh = Manager();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(Managers(), 1);
  EXPECT_FALSE(fresh->ProfileName) << "the new object starts without values";
}

TEST_F(FacebookManagerTest, EachHandlerStoresOnlyItsOwnFieldAndKeepsItOnABadAnswer) {
  // A row pairs a handler with a reader for the field it fills. An unset expected value means
  // nothing was stored, which is distinct from the empty text that a JSON null gives.
  struct Case {
    const char* what;
    std::function<void(FacebookManager&, const SocialGraphResult&)> handler;
    std::function<std::optional<std::string>(const FacebookManager&)> field;
    std::string raw;  // "" with error: an error answer
    std::string error;
    std::optional<std::string> expected;
  };
  using FM = FacebookManager;
  const auto name = [](const FM& m) { return m.ProfileName; };
  const auto id = [](const FM& m) { return m.userFacebookID; };
  const auto score = [](const FM& m) { return m.scoreText; };
  const auto onName = [](FM& m, const SocialGraphResult& r) { m.DisplayUsername(r); };
  const auto onId = [](FM& m, const SocialGraphResult& r) { m.DisplayUserID(r); };
  const auto onScore = [](FM& m, const SocialGraphResult& r) { m.ScoresCallBack(r); };
  const std::vector<Case> cases = {
      {"a name", onName, name, R"({"name":"Ada Lovelace"})", "", "Ada Lovelace"},
      {"a null name is the empty text", onName, name, R"({"name":null})", "", ""},
      {"no name key stores nothing", onName, name, R"({"id":"1"})", "", std::nullopt},
      {"a name error keeps the old value", onName, name, "", "graph down", std::nullopt},
      {"an id", onId, id, R"({"id":"987654321987654321"})", "", "987654321987654321"},
      {"an id error", onId, id, "", "graph down", std::nullopt},
      {"a single score", onScore, score, R"({"score":12})", "", "12"},
      {"a null score", onScore, score, R"({"score":null})", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FM& m = *Manager();
    // Instance returns the same object for each row, so leftovers from the row before are cleared
    // first.
    m.ProfileName.reset();
    m.userFacebookID.reset();
    m.scoreText.reset();
    // The error text selects the kind of answer: empty means raw is parsed as JSON, otherwise raw
    // is ignored.
    c.handler(m, c.error.empty() ? SocialGraphResult::FromJson(c.raw) : SocialGraphResult::Error(c.error));
    EXPECT_EQ(c.field(m), c.expected);
  }
  EXPECT_TRUE(Logged("graph down"));
}

TEST_F(FacebookManagerTest, TheAppScoreIsTheEntryOfThisAppAndOtherAppsLeaveItUnset) {
  net->appId = "555";
  LoggedInBefore();
  FacebookManager& m = *Manager();
  // The entries carry app ids 1 and 2 while this app is 555, so neither 5 nor 9 may be taken as
  // the score.
  net->AnswerGraph(
      FacebookManager::kScoresQuery,
      SocialGraphResult::FromJson(
          R"({"data":[{"score":5,"application":{"id":"1"}},{"score":9,"application":{"id":"2"}}]})"));
  m.GetProfile();
  Settle();
  EXPECT_EQ(FacebookManager::appID(), "555");
  EXPECT_FALSE(m.scoreText) << "every entry belongs to another app";
  EXPECT_EQ(m.ProfileName, "Blue  Sky <b>Team</b> Alpha One Two Three");
  EXPECT_EQ(m.userFacebookID, "4242");
  ASSERT_TRUE(m.ProfilePic);
  EXPECT_EQ(m.ProfilePic->width, 128);
  EXPECT_EQ(m.AppLinkURL, "https://torvo.example/app/4242");

  m.GetProfile();  // the app id is known now: straight to the score
  Settle();
  EXPECT_EQ(m.scoreText, "77");
  EXPECT_TRUE(Logged("Current Player Score is 77 For Current AppID 555"));

  net->appLinkUrl.clear();
  net->FailNext(Call::Graph, "no scores");
  m.GetProfile();  // the first of its requests fails; the others answer
  Settle();
  EXPECT_EQ(m.AppLinkURL, FacebookManager::kDefaultAppLink);
  EXPECT_EQ(m.ProfileName, "Blue  Sky <b>Team</b> Alpha One Two Three") << "kept on an error";
}

TEST_F(FacebookManagerTest, InitOnAnInitialisedServiceFetchesNothingAndTheHideHandlerSetsTheTimeScale) {
  LoggedInBefore();
  FacebookManager& m = *Manager();
  // Counted before InitFB, so the later comparison shows that being logged in already triggers no
  // new query.
  const std::size_t queries = net->graphQueries().size();
  m.InitFB();
  Settle();
  EXPECT_TRUE(m.IsLoggedIn);
  EXPECT_EQ(net->graphQueries().size(), queries);
  EXPECT_FALSE(m.ProfileName);
  EXPECT_FALSE(m.ProfilePic);

  // Half speed is neither of the results, so both changes are visible: OnHideKiln(false) stops
  // time at 0, and true sets 1 rather than going back to 0.5.
  engine::Time::setTimeScale(0.5f);
  m.OnHideKiln(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  m.OnHideKiln(true);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(FacebookManagerTest, TheScreenshotPostsTheFrameAsPngWithTheOverlayInAMatchAndWithoutOneInTheMenu) {
  // A small fixed screen makes the sizes of the capture and of the decoded picture predictable.
  engine::Screen::SetResolution(64, 48);
  LoggedInBefore();
  for (const bool inMatch : {false, true}) {
    SCOPED_TRACE(inMatch ? "match" : "menu");
    net->ClearGraphAnswers();
    engine::GameObject* hudObject = nullptr;
    Nuvio_Control* hud = nullptr;
    if (inMatch) {
      hudObject = e.CreateGameObject("HUD");
      hud = hudObject->AddComponent<Nuvio_Control>();
      hud->facebookShareItems = e.CreateGameObject("Share", &hudObject->transform());
      hud->facebookShareItems->SetActive(false);
      hud->butonlarEnd = e.CreateGameObject("Buttons", &hudObject->transform());
      e.Step(kFrame);
      // Armed before the button is pressed, so the post fails in the match run; the overlay must
      // come off regardless.
      net->FailNext(Call::Graph, "the post failed");
    }
    ui::ScreenCapture::ClearCaptures();
    const std::size_t posts = net->graphPosts().size();
    if (hud) {
      hud->ScreenShot();  // the end screen's button
    } else {
      Manager()->ScreenShot();
    }
    // Checked before the next frame: the display is swapped at once, while the capture waits for
    // the frame to run.
    if (hud) {
      EXPECT_TRUE(hud->facebookShareItems->activeSelf()) << "the overlay is in the picture";
      EXPECT_FALSE(hud->butonlarEnd->activeSelf());
    }
    e.Step(kFrame);
    ASSERT_EQ(ui::ScreenCapture::captures().size(), 1u);
    EXPECT_EQ(ui::ScreenCapture::captures()[0].width, 64);
    // A failed post is still recorded, so the count rises by one in both runs.
    ASSERT_EQ(net->graphPosts().size(), posts + 1);
    const auto& post = net->graphPosts().back();
    EXPECT_EQ(post.path, FacebookManager::kPhotosPath);
    ASSERT_EQ(post.form.size(), 1u);
    EXPECT_EQ(post.form[0].name, "image");
    EXPECT_TRUE(post.form[0].binary);
    EXPECT_EQ(post.form[0].fileName, "Screenshot.png");
    // Decoding the bytes shows that they form a real PNG of the screen's size, not just a field
    // with the right name.
    const auto png = services::DecodePng(post.form[0].value);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 64);
    EXPECT_EQ(png->height, 48);
    if (hud) {
      EXPECT_FALSE(hud->facebookShareItems->activeSelf()) << "put back at once, even though the post fails";
      EXPECT_TRUE(hud->butonlarEnd->activeSelf());
      e.Destroy(hudObject);
    }
    Settle();
  }
  EXPECT_TRUE(PhotoPost());
}

TEST_F(FacebookManagerTest, TheSharesSendTheirFixedContentAndReportOnlyToTheLog) {
  LoggedInBefore();
  FacebookManager& m = *Manager();
  // Set by hand because no profile was fetched here; the feed share has to carry this link.
  m.AppLinkURL = "https://torvo.example/app/4242";
  m.Share();
  m.ShareWithUsers();
  m.GiveAchievement();
  m.ShareViaGraph();
  Settle();
  ASSERT_EQ(net->feedShares().size(), 1u);
  EXPECT_EQ(net->feedShares()[0].link, "https://torvo.example/app/4242");
  EXPECT_EQ(net->feedShares()[0].linkDescription, "Check out this game");
  ASSERT_EQ(net->appRequests().size(), 1u);
  EXPECT_EQ(net->appRequests()[0].message, "asdasdsadsadsa");
  EXPECT_EQ(net->appRequests()[0].title, "AS:DKASDLKAS:DK");
  EXPECT_TRUE(Logged("Success on share"));
  ASSERT_EQ(net->graphPosts().size(), 2u);
  EXPECT_EQ(net->graphPosts()[1].form[2].value, "Super Oyun");

  net->CancelNext(Call::Share);
  m.Share();
  Settle();
  EXPECT_TRUE(Logged("Share Cancelled"));
}

TEST_F(FacebookManagerTest, TheReferralBookkeepingStartsOnceAndOnlyTheFriendCountFollowsLaterCalls) {
  FacebookManager& m = *Manager();
  // From 5 friends the target becomes 8, three more. The second call with 11 finds the referral
  // running, so the saved start and target stay and just the static count moves.
  m.ArkadasSistemiReset(5);
  EXPECT_EQ(Saved("FriendCount"), 5);
  EXPECT_EQ(Saved("HedefFriendCount"), 8);
  EXPECT_EQ(Saved("FriendSystemRun"), 1);
  EXPECT_EQ(FBscript::arkadasSayisi(), 5);

  m.ArkadasSistemiReset(11);
  EXPECT_EQ(Saved("FriendCount"), 5);
  EXPECT_EQ(Saved("HedefFriendCount"), 8);
  EXPECT_EQ(FBscript::arkadasSayisi(), 11);
  EXPECT_TRUE(m.arkadasSistemiHazir);

  // The friends-list answer counts its entries into the same bookkeeping.
  m.FriendsListCallback(SocialGraphResult::FromJson(R"({"data":[{"name":"A"},{"name":"B"}]})"));
  // Two entries replace the 11 from before; the text names the last entry, B, followed by the
  // count.
  EXPECT_EQ(FBscript::arkadasSayisi(), 2);
  EXPECT_EQ(m.friendNames, " B 2");
}
