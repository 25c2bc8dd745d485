// The client end: when answers arrive, failure injection, the login state, and where requests go.
#include "platform/backend/BackendClient.h"

#include <gtest/gtest.h>

#include "platform/backend/LocalBackend.h"
#include "platform/engine/ClientHarness.h"
#include "platform/engine/Component.h"
#include "tests/support/Journal.h"

using backend::BackendClient;
using backend::ErrorCode;
using backend::LoginResult;
using backend::Result;

namespace {

// Writes the frame number into a journal at each update, so a test can place an answer before or
// after that frame's updates. The journal must be set before the first step, because Update uses
// the pointer directly.
struct UpdateRecorder : engine::Component {
  testsupport::Journal* journal = nullptr;
  void Update() override { journal->Add("update" + std::to_string(engine::Time::frameCount())); }
};

class BackendClientTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: Current() is asked for once the
  // engine exists, and the backend outlives the engine.
  backend::LocalBackend backend;
  engine::Engine engine;
  BackendClient& client = BackendClient::Current();
  void SetUp() override { client.UseEmbedded(&backend); }

  // The latest answer taken by Keep(). It is empty until one arrives, and each later answer
  // overwrites it.
  std::optional<Result<LoginResult>> last;
  BackendClient::Callback<LoginResult> Keep() {
    return [this](const Result<LoginResult>& r) { last = r; };
  }
  void Step(float seconds = 1.f / 60.f) { engine.Step(seconds); }
};

}  // namespace

TEST_F(BackendClientTest, AnswersComeInTheServicesPhaseOfALaterFrameAndNotBeforeTheDelay) {
  testsupport::Journal journal;
  engine.CreateGameObject("recorder")->AddComponent<UpdateRecorder>()->journal = &journal;
  Step();
  client.RegisterUser("ali", "password1", false, [&](const Result<LoginResult>& r) {
    journal.Add(std::string(r.ok() ? "answer" : "failed") + std::to_string(engine::Time::frameCount()));
  });
  // One step has run, so the journal holds update1 alone. The call was made after frame 1, and its
  // answer has to wait for frame 2.
  EXPECT_EQ(journal.Join(), "update1") << "answered inside the call";
  Step();
  EXPECT_EQ(journal.Join(), "update1 answer2 update2") << "the answer comes before the frame's updates";

  client.SetDelay(0.5f);
  journal.Clear();
  client.LoginWithUsername("ali", "password1", [&](const Result<LoginResult>&) {
    journal.Add("answer" + std::to_string(engine::Time::frameCount()));
  });
  // The login is sent after frame 2, so these steps are frames 3 to 7. The fifth brings the
  // elapsed time to 0.5 s, which puts the answer in frame 7, still ahead of that frame's update.
  for (int i = 0; i < 5; ++i) Step(0.1f);  // 0.1 .. 0.5 s of real time
  EXPECT_EQ(journal.Join(), "update3 update4 update5 update6 answer7 update7");
}

TEST_F(BackendClientTest, InjectedFailuresAnswerLikeTheBackendWithoutReachingIt) {
  // The comma operator registers, steps and then reads the answer in one assertion. The step has
  // to come before last is dereferenced.
  ASSERT_TRUE((client.RegisterUser("ali", "password1", false, Keep()), Step(), last->ok()));
  // With one failure after one call let through, the first write succeeds, the second gets 1039
  // and the third succeeds again.
  client.InjectFailure("UpdateUserData", ErrorCode::ServiceUnavailable, 1, /*after=*/1);
  std::vector<int> codes;
  for (const char* value : {"first", "second", "third"}) {
    client.UpdateUserData(
        {{std::string("k") + value, value, backend::Permission::Private}},
        [&](const Result<backend::Done>& r) { codes.push_back(r.ok() ? 0 : r.error.code); });
  }
  // The three writes are already queued, so this one step delivers their answers, in the order
  // they were sent.
  Step();
  EXPECT_EQ(codes, (std::vector<int>{0, 1039, 0}));
  const std::string id = client.login()->playerId;
  // Read straight from the service's storage, because the client's answer alone cannot show
  // whether the write was carried out.
  EXPECT_EQ(backend.service().StoredValue(id, "ksecond"), std::nullopt)
      << "the failed write reached the backend";
  EXPECT_EQ(backend.service().StoredValue(id, "kthird"), "third");
}

TEST_F(BackendClientTest, LoginStateFollowsTheAnswersAndForgettingEndsTheSession) {
  client.LoginWithUsername("nobody", "password1", Keep());
  EXPECT_FALSE(client.IsLoggedIn());
  Step();
  EXPECT_FALSE(client.IsLoggedIn());
  client.RegisterUser("ali", "password1", false, Keep());
  EXPECT_FALSE(client.IsLoggedIn()) << "logged in before the answer";
  Step();
  ASSERT_TRUE(client.IsLoggedIn());
  EXPECT_EQ(client.login()->playerId, last->value->playerId);

  // The client's own login state clears inside the call. The backend's session is checked after a
  // step, once the request has had a frame to run.
  client.ForgetAllCredentials();
  EXPECT_FALSE(client.IsLoggedIn());
  Step();
  EXPECT_EQ(backend.service().Count("sessions"), 0) << "the backend still honours the old session";
  // An optional tells "no answer came" apart from an answer with a code. Without a login the call
  // still appears in calls() and still answers through its callback.
  std::optional<int> code;
  client.GetVirtualCurrency([&](const auto& r) { code = r.error.code; });
  Step();
  EXPECT_EQ(code, 1074);
  EXPECT_EQ(client.calls().back(), "GetUserVirtualCurrency");
}

TEST_F(BackendClientTest, ServerAddressesTakeHttpOnlyForLoopback) {
  // Without a scheme, loopback gets http and another host gets https. Plain http written out for
  // another host is refused, as are a missing port, a port above 65535, a path and a foreign
  // scheme.
  const struct {
    const char* address;
    const char* url;  // nullptr: refused
  } cases[] = {
      {"127.0.0.1:27360", "http://127.0.0.1:27360"},
      {"localhost:80", "http://localhost:80"},
      {"[::1]:9000", "http://[::1]:9000"},
      {"backend.example:443", "https://backend.example:443"},
      {"https://127.0.0.1:8443", "https://127.0.0.1:8443"},
      {"http://backend.example:80", nullptr},
      {"127.0.0.1", nullptr},
      {"127.0.0.1:99999", nullptr},
      {"127.0.0.1:80/path", nullptr},
      {"ftp://127.0.0.1:21", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // Each round starts from a known address, so a refused one can be shown to leave the earlier
    // address in place.
    ASSERT_TRUE(client.SetServerAddress("127.0.0.1:1"));
    std::string error;
    EXPECT_EQ(client.SetServerAddress(c.address, &error), c.url != nullptr) << error;
    EXPECT_EQ(client.serverUrl(), c.url ? c.url : "http://127.0.0.1:1");
  }
  EXPECT_TRUE(client.SetServerAddress(""));
  EXPECT_EQ(client.serverUrl(), "");
}

TEST(BackendClientHarness, TheHarnessClientsShareOneBackend) {
  engine::ClientHarness harness;
  auto& shared = harness.Shared<backend::LocalBackend>();
  for (int i = 0; i < 2; ++i) {
    // The setup runs inside each client's own engine, where Current() gives that client's
    // BackendClient. Both are pointed at the same backend.
    harness.AddClient({}, [&](engine::Engine&) { BackendClient::Current().UseEmbedded(&shared); });
  }
  harness.Run(
      0, [](engine::Engine&) { BackendClient::Current().RegisterUser("ali", "password1", false, nullptr); });
  // The registration must be answered before client 0 adds currency, since that call needs its
  // session.
  harness.StepAll(1.f / 60.f);
  harness.Run(0, [](engine::Engine&) { BackendClient::Current().AddVirtualCurrency("GD", 40, nullptr); });
  harness.Run(
      1, [](engine::Engine&) { BackendClient::Current().LoginWithUsername("ali", "password1", nullptr); });
  harness.StepAll(1.f / 60.f);
  std::optional<std::int64_t> seen;
  harness.Run(1, [&](engine::Engine&) {
    BackendClient::Current().GetVirtualCurrency([&](const auto& r) { seen = r.value->at("GD"); });
  });
  harness.StepAll(1.f / 60.f);
  // Client 1 logged in to the account client 0 made, so it sees the 40 added there although the
  // two share no client state.
  EXPECT_EQ(seen, 40);
}
