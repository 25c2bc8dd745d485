/*
 * Runs the static FacebookManagerNew calls against a local social network and checks the answer
 * each hands to its callback. The fixture installs the network, and its helpers turn the callbacks
 * into return values by stepping the engine for a while. Order matters in the tests: Init comes
 * before Login, and Login before the token or the profile can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/LocalSocialNetwork.h"
#include "services/FacebookManagerNew.h"

namespace {

using Call = services::LocalSocialNetwork::Call;

class FacebookManagerNewTest : public ::testing::Test {
 protected:
  engine::Engine e;
  std::shared_ptr<services::LocalSocialNetwork> net = std::make_shared<services::LocalSocialNetwork>();
  FacebookManagerNewTest() {
    net->SetUser("Blue Sky Team Alpha One", "77");
    // The signed text depends on the user id alone, so for user 77 the expected token is
    // token-of-77.
    net->SetSigner([](const std::string& id, std::int64_t) { return "token-of-" + id; });
    services::SocialNetwork::Install(net);
  }
  void Settle() { e.StepFor(0.5f, 0.05f); }
  // Returns nothing when no answer came, which differs from false. With settle off no frame runs,
  // so a value shows that the callback was called inside the call itself. The callback writes to a
  // local by reference, so the answer must arrive before this returns, within 0.5 s of steps at
  // most.
  std::optional<bool> Answer(void (*call)(FacebookManagerNew::Done), bool settle = true) {
    std::optional<bool> out;
    call([&](bool ok) { out = ok; });
    if (settle && !out) Settle();
    return out;
  }
  struct Profile {
    bool ok = false;
    std::optional<std::string> name, id;
  };
  Profile GetProfile() {
    Profile p;
    FacebookManagerNew::GetUserProfile(
        [&](bool ok, std::optional<std::string> n, std::optional<std::string> i) {
          p = {ok, n, i};
        });
    Settle();
    return p;
  }
};

}  // namespace

TEST_F(FacebookManagerNewTest, InitOnceLoginThenRefreshAndTheTokenOnlyWhileLoggedIn) {
  EXPECT_EQ(Answer(FacebookManagerNew::Login, false), false) << "before Init: false at once";
  // A login before Init must neither initialise the service on the side nor open a login screen.
  EXPECT_EQ(net->initCount(), 0);
  EXPECT_EQ(net->loginScreens(), 0);
  EXPECT_EQ(FacebookManagerNew::GetFacebookUniqueID(), "");

  EXPECT_EQ(Answer(FacebookManagerNew::Init), true);
  EXPECT_EQ(Answer(FacebookManagerNew::Init, false), true) << "already initialised: inside the call";
  EXPECT_EQ(net->initCount(), 1);

  EXPECT_EQ(Answer(FacebookManagerNew::Login), true);
  EXPECT_EQ(FacebookManagerNew::GetFacebookUniqueID(), "token-of-77");
  EXPECT_EQ(Answer(FacebookManagerNew::Login), true) << "logged in: a refresh";
  // Two successful logins but one screen: the second took the refresh path, which is why the next
  // two cases cancel and fail Refresh rather than LogIn.
  EXPECT_EQ(net->loginScreens(), 1);
  net->CancelNext(Call::Refresh);
  EXPECT_EQ(Answer(FacebookManagerNew::Login), false);
  net->FailNext(Call::Refresh, "expired");
  EXPECT_EQ(Answer(FacebookManagerNew::Login), false);

  FacebookManagerNew::Logout();
  EXPECT_EQ(FacebookManagerNew::GetFacebookUniqueID(), "") << "an empty text, never null";
  net->FailNext(Call::LogIn, "The user denied the request");
  EXPECT_EQ(Answer(FacebookManagerNew::Login), false);
  EXPECT_TRUE(e.log().Contains("The user denied the request"));
  EXPECT_FALSE(e.log().Contains("token-of-77")) << "the token never reaches the log";
}

TEST_F(FacebookManagerNewTest, TheProfileAnswerNeedsANonEmptyNameAndId) {
  Answer(FacebookManagerNew::Init);
  Answer(FacebookManagerNew::Login);
  const Profile good = GetProfile();
  EXPECT_TRUE(good.ok);
  EXPECT_EQ(good.name, "Blue Sky Team Alpha One");
  EXPECT_EQ(good.id, "77");
  EXPECT_EQ(net->graphQueries().back(), "/me?fields=id,name");

  struct Case {
    const char* what;
    services::SocialGraphResult answer;
    const char* line;
  };
  using Dict = std::map<std::string, std::string>;
  const Case cases[] = {
      {"an error", {"(#200) no", "", std::nullopt, std::nullopt}, "FB Error: (#200) no"},
      {"no id",
       {"", "{\"name\":\"A\"}", Dict{{"name", "A"}}, std::nullopt},
       "FB Error: Can't get id JSON:{\"name\":\"A\"}"},
      {"no dictionary", {"", "[1]", std::nullopt, std::nullopt}, "FB Error: Can't get name JSON:[1]"},
      {"an empty name",
       {"", "{}", Dict{{"name", ""}, {"id", "1"}}, std::nullopt},
       "FB Error: Can't get name or id or email"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net->AnswerNextGraph(c.answer);
    const Profile p = GetProfile();
    EXPECT_FALSE(p.ok);
    // A refused answer must carry neither field, even where one was present, as in the case with a
    // name but no id.
    EXPECT_FALSE(p.name || p.id);
    EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, c.line));
  }
}
