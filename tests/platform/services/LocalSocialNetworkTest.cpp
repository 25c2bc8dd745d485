/*
 * Exercises a local social network: init, login, token refresh, graph calls, shares and app links.
 * Answers arrive through callbacks while frames are stepped, so a test makes the call, runs Settle
 * and then reads what the callback stored. Init has to come before a login, and a login before
 * graph queries, token refreshes and shares; out of order they answer with an error. SocialWorld
 * fixes the user, the clock and the signer, which makes tokens predictable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/LocalSocialNetwork.h"

namespace {

struct SocialWorld {
  engine::Engine e;
  services::LocalSocialNetwork net;
  SocialWorld() {
    net.SetUser("Blue Sky", "42");
    // A clock stuck at 1000 and a signer that spells out its inputs let a test compare the whole
    // token as text.
    net.SetClock([] { return std::int64_t{1000}; });
    net.SetSigner(
        [](const std::string& id, std::int64_t exp) { return "signed:" + id + ":" + std::to_string(exp); });
  }
  void Settle() { e.StepFor(1.f, 0.05f); }
  // The callback writes to a local by reference, so Settle must run before the return; if no
  // answer came in that second, the result stays default-constructed.
  services::SocialLoginResult LogIn() {
    services::SocialLoginResult out;
    net.LogInWithReadPermissions({"public_profile"}, [&](const services::SocialLoginResult& r) { out = r; });
    Settle();
    return out;
  }
  void Init() {
    net.Init([] {});
    Settle();
  }
};

}  // namespace

TEST(LocalSocialNetwork, InitLogInTokenRefreshAndLogOut) {
  SocialWorld w;
  bool initAnswered = false;
  w.net.Init([&] { initAnswered = true; });
  EXPECT_FALSE(initAnswered) << "answers come later, in the Services phase";
  w.Settle();
  EXPECT_TRUE(initAnswered);
  EXPECT_TRUE(w.net.IsInitialized());

  const services::SocialLoginResult login = w.LogIn();
  ASSERT_TRUE(login.accessToken);
  EXPECT_TRUE(login.error.empty());
  EXPECT_TRUE(w.net.IsLoggedIn());
  // The expiry is the clock plus one day: 1000 + 86400 = 87400, and after the refresh at 2000 it
  // is 88400.
  EXPECT_EQ(w.net.CurrentAccessToken()->tokenString, "signed:42:87400") << "the signer's token, a day long";
  EXPECT_EQ(w.net.loginScreens(), 1);

  w.net.SetClock([] { return std::int64_t{2000}; });
  services::SocialLoginResult refreshed;
  w.net.RefreshCurrentAccessToken([&](const services::SocialLoginResult& r) { refreshed = r; });
  w.Settle();
  EXPECT_EQ(w.net.CurrentAccessToken()->tokenString, "signed:42:88400");
  EXPECT_EQ(w.net.loginScreens(), 1) << "a refresh shows no screen";

  w.net.LogOut();
  // LogOut takes effect at once; no frame is stepped between it and these checks.
  EXPECT_FALSE(w.net.IsLoggedIn());
  EXPECT_FALSE(w.net.CurrentAccessToken());
}

TEST(LocalSocialNetwork, ScriptedFailuresAndCallsThatNeedState) {
  SocialWorld w;
  EXPECT_EQ(w.LogIn().error, "The social service is not initialised");

  w.net.FailNext(services::LocalSocialNetwork::Call::Init, "offline");
  w.Init();
  EXPECT_FALSE(w.net.IsInitialized());
  w.Init();
  EXPECT_TRUE(w.net.IsInitialized()) << "a failure is scripted once";
  EXPECT_EQ(w.net.initCount(), 2);

  // This cancel is used up by the login right below it, so the failure scripted next meets a login
  // of its own.
  w.net.CancelNext(services::LocalSocialNetwork::Call::LogIn);
  EXPECT_TRUE(w.LogIn().cancelled);
  w.net.FailNext(services::LocalSocialNetwork::Call::LogIn, "denied");
  EXPECT_EQ(w.LogIn().error, "denied");
  EXPECT_FALSE(w.net.IsLoggedIn());

  services::SocialLoginResult refresh;
  w.net.RefreshCurrentAccessToken([&](const services::SocialLoginResult& r) { refresh = r; });
  w.Settle();
  EXPECT_FALSE(refresh.error.empty()) << "nothing to refresh without a login";

  services::SocialGraphResult graph;
  w.net.GraphGet("/me?fields=id,name", [&](const services::SocialGraphResult& r) { graph = r; });
  w.Settle();
  EXPECT_FALSE(graph.error.empty()) << "the graph needs a logged-in user";
}

TEST(LocalSocialNetwork, GraphAnswersTheUserAPictureOrTheScriptedAnswer) {
  SocialWorld w;
  w.Init();
  w.LogIn();
  std::vector<services::SocialGraphResult> answers;
  // Appends in the order of arrival; the indices below rely on answers coming back in the order of
  // the calls.
  auto keep = [&](const services::SocialGraphResult& r) { answers.push_back(r); };
  w.net.GraphGet("/me?fields=id,name", keep);
  w.net.GraphGet("me/picture?type=square&height=128&width=128", keep);
  services::SocialGraphResult scripted;
  scripted.rawResult = "{\"name\":\"x\"}";
  scripted.dictionary = std::map<std::string, std::string>{{"name", "x"}};
  // Two queries are already pending here; the script goes to the next GraphGet, not to them.
  w.net.AnswerNextGraph(scripted);
  w.net.GraphGet("/me?fields=id,name", keep);
  w.Settle();
  ASSERT_EQ(answers.size(), 3u);
  ASSERT_TRUE(answers[0].dictionary);
  EXPECT_EQ(answers[0].dictionary->at("name"), "Blue Sky");
  EXPECT_EQ(answers[0].dictionary->at("id"), "42");
  EXPECT_EQ(answers[0].rawResult, "{\"id\":\"42\",\"name\":\"Blue Sky\"}");
  ASSERT_TRUE(answers[1].texture);
  EXPECT_EQ(answers[1].texture->width, 128);
  // The scripted answer replaces the built-in one whole, so the user's id is not mixed in.
  EXPECT_EQ(answers[2].dictionary->count("id"), 0u);
  EXPECT_EQ(w.net.graphQueries().size(), 3u);
}

TEST(LocalSocialNetwork, TheHideHandlerFramesTheLoginScreenAndTheDefaultIsPerClient) {
  SocialWorld w;
  std::vector<bool> shown;
  w.net.Init([] {}, [&](bool isGameShown) { shown.push_back(isGameShown); });
  w.Settle();
  w.net.LogInWithReadPermissions({"public_profile"}, [](const services::SocialLoginResult&) {});
  // The handler hears false inside the login call itself, before a frame is stepped, and true once
  // the screen is gone.
  EXPECT_EQ(shown, (std::vector<bool>{false}));
  w.Settle();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  // With nothing installed, Current gives a LocalSocialNetwork; Install puts another client in its
  // place, and null takes that one out again. mine still holds its object at the end, so the
  // address can't have been reused and comparing it is meaningful.
  auto* first = &services::SocialNetwork::Current();
  EXPECT_NE(dynamic_cast<services::LocalSocialNetwork*>(first), nullptr);
  auto mine = std::make_shared<services::LocalSocialNetwork>();
  services::SocialNetwork::Install(mine);
  EXPECT_EQ(&services::SocialNetwork::Current(), mine.get());
  services::SocialNetwork::Install(nullptr);
  EXPECT_NE(&services::SocialNetwork::Current(), mine.get());
}

TEST(LocalSocialNetwork, PostsSharesAndTheAppLinkAreRecordedAndScriptablePerPath) {
  SocialWorld w;
  using Call = services::LocalSocialNetwork::Call;
  std::vector<bool> shown;
  w.net.Init([] {}, [&](bool isGameShown) { shown.push_back(isGameShown); });
  w.Settle();

  std::vector<services::SocialShareResult> shares;
  auto keepShare = [&](const services::SocialShareResult& r) { shares.push_back(r); };
  w.net.FeedShare({}, keepShare);  // nobody logged in
  w.Settle();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_FALSE(shares[0].error.empty());

  w.LogIn();
  // The login screen reported false and true as well; clearing leaves just the share's own calls.
  shown.clear();
  services::SocialFeedShare feed;
  feed.link = "https://torvo.example/app";
  w.net.FeedShare(feed, keepShare);
  EXPECT_EQ(shown, (std::vector<bool>{false})) << "the share screen covers the game";
  w.Settle();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_TRUE(shares[1].error.empty());
  EXPECT_FALSE(shares[1].postId.empty());
  EXPECT_EQ(w.net.feedShares().back().link, "https://torvo.example/app");
  // An app request is scripted under Call::Share too, and it is recorded even though it ends
  // cancelled.
  w.net.CancelNext(Call::Share);
  w.net.AppRequest({"hi", "title", "", {}, {}, {}, std::nullopt}, keepShare);
  w.Settle();
  EXPECT_TRUE(shares.back().cancelled);
  EXPECT_EQ(w.net.appRequests().size(), 1u);

  // Graph posts: a binary field is kept as bytes; a path's script answers that path only, `times` times.
  std::vector<services::SocialGraphResult> posts;
  auto keep = [&](const services::SocialGraphResult& r) { posts.push_back(r); };
  // The explicit length keeps the zero byte and the one after it; built from the bare literal, the
  // string would end after four bytes.
  const std::string bytes("\x89PNG\0\x01", 6);
  // Paths match with or without the leading slash. The single use goes to the first photos post;
  // the second gets the built-in answer with a post_id, and the unknown path gets an error.
  w.net.AnswerGraph("/me/photos", services::SocialGraphResult::Error("quota"), 1);
  w.net.GraphPost("me/photos",
                  {services::SocialFormField::Binary("image", bytes, "Screenshot.png", "image/png")}, keep);
  w.net.GraphPost("/me/achievements", {services::SocialFormField::Text("achievement", "a")}, keep);
  w.net.GraphPost("me/photos", {}, keep);
  w.net.GraphPost("me/nowhere", {}, keep);
  w.Settle();
  ASSERT_EQ(posts.size(), 4u);
  EXPECT_EQ(posts[0].error, "quota");
  EXPECT_EQ(posts[1].dictionary->at("success"), "true");
  EXPECT_TRUE(posts[2].error.empty()) << "the script was used up";
  EXPECT_TRUE(posts[2].dictionary->count("post_id"));
  EXPECT_FALSE(posts[3].error.empty());
  // The bytes are recorded even though this post was answered with the scripted error.
  EXPECT_EQ(w.net.graphPosts()[0].form[0].value, bytes);

  std::optional<services::SocialAppLinkResult> link;
  w.net.GetAppLink([&](const services::SocialAppLinkResult& r) { link = r; });
  w.Settle();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->url, "") << "no link set";
  w.net.appLinkUrl = "torvo://open";
  w.net.GetAppLink([&](const services::SocialAppLinkResult& r) { link = r; });
  w.Settle();
  EXPECT_EQ(link->url, "torvo://open");
}
