// The base of the embedded web stand-ins: scripted answers, refusal while stopped, the same URL after
// a restart, bounded bodies.
#include "platform/services/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include "tests/platform/services/HttpTestClient.h"

using services::HttpResponse;
using services::ScriptedAnswer;

namespace {

// Answers "own <path>" and counts what reached it.
class OwnServer : public services::LoopbackHttpServer {
 public:
  using LoopbackHttpServer::LoopbackHttpServer;
  // Stops serving while this class is still whole. After this destructor the Handle override and
  // the counter are gone, so a request still being served must not reach them; leaving the stop to
  // the base destructor would be too late.
  ~OwnServer() override { Stop(); }
  int handled = 0;

 protected:
  services::HttpServerReply Handle(const services::HttpServerRequest& r) override {
    ++handled;
    return {200, "own " + r.path};
  }
};

// Members are destroyed in reverse order, so the server stops before the client and its engine go
// away.
struct LoopbackHttpServerTest : ::testing::Test {
  servicestest::HttpTestClient c;
  OwnServer server;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
  }
  // An HTTP error status is still an answer and reads like "500 down"; the "error: " form is kept
  // for requests that got no answer at all.
  std::string Fetch(const std::string& path) {
    const HttpResponse r = c.Get(server.origin() + path);
    if (!r.answered()) return "error: " + r.error;
    return std::to_string(r.status) + " " + r.body;
  }
};

}  // namespace

TEST_F(LoopbackHttpServerTest, ScriptsAnswerInPlaceOfTheServiceForTheirKeyAndCount) {
  server.Script("/a", ScriptedAnswer::Status(500, "down"), 2);
  server.Script("", ScriptedAnswer::Body("{not json"), 1);  // newest first: takes the next request
  // The newer script, good for one use, takes the first /a. The two uses scripted for /a then
  // serve the second and fourth requests, with /b going to the service between them, and the last
  // /a finds the scripts used up.
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"/a", "200 {not json"}, {"/a", "500 down"},   {"/b", "200 own /b"},
      {"/a", "500 down"},      {"/a", "200 own /a"},
  };
  for (const auto& [path, expected] : steps) EXPECT_EQ(Fetch(path), expected) << path;
  EXPECT_EQ(server.handled, 2) << "a scripted answer never reaches the service";
  EXPECT_EQ(server.requestCount(), 5u);

  server.Script("/late", ScriptedAnswer::Late(0.3));  // the service's own answer, later
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Fetch("/late"), "200 own /late");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  server.ClearScripts();
  EXPECT_EQ(Fetch("/a"), "200 own /a");
}

TEST_F(LoopbackHttpServerTest, AStoppedServerRefusesAndComesBackOnTheSameUrl) {
  const std::string origin = server.origin();
  EXPECT_NE(server.port(), 0);
  std::string error;
  EXPECT_FALSE(server.Start(error));
  EXPECT_NE(error.find("already running"), std::string::npos);

  server.Stop();
  EXPECT_FALSE(server.running());
  EXPECT_NE(Fetch("/x").find("error: request failed"), std::string::npos);
  ASSERT_TRUE(server.Start(error)) << error;
  // The port is kept across a stop, so a client holding the old origin reaches the restarted
  // server.
  EXPECT_EQ(server.origin(), origin);
  EXPECT_EQ(Fetch("/x"), "200 own /x");
}

TEST_F(LoopbackHttpServerTest, StoppingEndsAWaitingLateAnswer) {
  // The 30 s delay and the 20 s client timeout both lie far beyond the 5 s allowed to Stop, so a
  // quick return means the wait was cut short.
  server.Script("", ScriptedAnswer::Late(30));
  std::optional<HttpResponse> got;
  services::HttpOptions o;
  o.timeoutSeconds = 20;
  c.http.Get(server.origin() + "/slow", o, [&](const HttpResponse& r) { got = r; });
  while (server.requestCount() == 0) c.engine.Step(0.01f);
  const auto started = std::chrono::steady_clock::now();
  server.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // Engine time alone is not enough, since the end of the request reaches the client in wall time;
  // 500 rounds of 2 ms give it at least a second.
  for (int i = 0; i < 500 && !got; ++i) {
    c.engine.Step(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok());
  EXPECT_EQ(server.handled, 0);
}

TEST(LoopbackHttpServer, RefusesABodyOverItsBoundAndParsesFormsAndQueries) {
  servicestest::HttpTestClient c;
  services::LoopbackHttpServerOptions o;
  o.maxBodyBytes = 1000;
  OwnServer server(o);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  const HttpResponse big = c.Await([&](services::HttpClient::Callback done) {
    c.http.Post(server.origin() + "/p", std::string(5000, 'x'), "text/plain", {}, std::move(done));
  });
  EXPECT_EQ(big.status, 413);
  EXPECT_EQ(server.handled, 0);

  c.Await([&](services::HttpClient::Callback done) {
    c.http.Post(server.origin() + "/p?q=1+2&r=%41", "a=x%26y&b=&c&=v&d=%zz",
                "application/x-www-form-urlencoded", {}, std::move(done));
  });
  const auto requests = server.requests();
  // The refused body is not recorded either, so the form post is the only entry.
  ASSERT_EQ(requests.size(), 1u);
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(requests[0].path, "/p");
  EXPECT_EQ(requests[0].query, (Fields{{"q", "1 2"}, {"r", "A"}}));
  // Pairs are split before they are decoded, so %26 ends up as & inside the value of a. A name
  // without = gets an empty value, =v gets an empty name, and %zz, not being hex, stays as
  // written.
  EXPECT_EQ(requests[0].form, (Fields{{"a", "x&y"}, {"b", ""}, {"c", ""}, {"", "v"}, {"d", "%zz"}}));
  EXPECT_EQ(requests[0].Field("a"), "x&y");
  EXPECT_EQ(requests[0].Field("q"), "1 2");
  EXPECT_EQ(requests[0].Field("none"), std::nullopt);
}
