// The platform's HTTP client against small servers of this test on loopback that misbehave on
// purpose (silent, oversized, gone, late), over TLS, and with registered pages in place of the
// network.
#include "platform/services/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/LoopbackHttpServer.h"
#include "tests/platform/backend/TestCertificate.h"
#include "tests/platform/services/HttpTestClient.h"

using services::HttpClient;
using services::HttpOptions;
using services::HttpResponse;

namespace {

// Accepts connections on a free loopback port and answers each with `reply` (nothing at all when
// empty: a server that hangs), until destroyed.
class FakeServer {
 public:
  explicit FakeServer(std::string reply) : reply_(std::move(reply)) {
    // The address below leaves the port at zero, so the system picks a free one and getsockname
    // reads it back. The thread starts last, once the socket and port are set.
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeServer() {
    // The flag is set before the shutdown that wakes a blocked accept, so the loop ends whichever
    // of the two it meets first. Joining before the client sockets are closed means clients_ is
    // never used by two threads at once and needs no lock.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
    for (int c : clients_) ::close(c);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1/Op"; }
  int port() const { return port_; }

 private:
  // Serves one connection at a time: reads once, without parsing the request, and writes the reply
  // as it stands.
  void Serve() {
    while (!stop_) {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      // The socket is kept open until the destructor. With an empty reply the client therefore
      // sees silence; closing here would look like a dropped connection instead of a hanging
      // server.
      clients_.push_back(c);
      char buf[4096];
      ::recv(c, buf, sizeof buf, 0);
      std::size_t sent = 0;
      while (sent < reply_.size()) {
        // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns writing to a
        // client that has hung up into an error return; otherwise SIGPIPE could end the whole test
        // process.
        const ssize_t n = ::send(c, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
    }
  }
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> clients_;
};

// FakeServer does not close the socket after replying, so Content-Length, counted in bytes, is
// what tells the client where the body ends.
std::string Answer(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class HttpClientTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  HttpClient& http = HttpClient::Current();

  // Sends one POST and steps frames until its callback; returns the answer and the frame it came in.
  std::pair<HttpResponse, int> Post(const std::string& url, HttpOptions options = {}) {
    std::optional<HttpResponse> got;
    int frame = -1;
    http.Post(url, "{}", "application/json", std::move(options), [&](const HttpResponse& r) {
      got = r;
      frame = engine::Time::frameCount();
    });
    // The deadline runs on the real clock because the sockets do; the short sleep lets the server
    // thread work between frames. It turns a lost callback into a test failure instead of an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
      engine.Step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(got) << "no callback within 10 s";
    // Without an answer the caller gets an empty response and frame -1, so its own checks can
    // still run.
    return {got.value_or(HttpResponse{}), frame};
  }
};

}  // namespace

TEST_F(HttpClientTest, AnAnswerArrivesInALaterFrame) {
  FakeServer server(Answer(R"({"code":0})"));
  engine.Step(1.f / 60.f);
  // Read before the request is sent, so a strictly greater frame number at the callback rules out
  // a call from inside Post.
  const int sentIn = engine::Time::frameCount();
  const auto [r, frame] = Post(server.url());
  EXPECT_TRUE(r.answered()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"code":0})");
  EXPECT_GT(frame, sentIn);
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpClientTest, ASilentServerIsATimeoutNotAHang) {
  FakeServer server("");
  HttpOptions o;
  o.timeoutSeconds = 0.3;
  const auto started = std::chrono::steady_clock::now();
  const auto [r, frame] = Post(server.url(), o);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_FALSE(r.answered());
  EXPECT_TRUE(r.timedOut);
  EXPECT_NE(r.error.find("no answer within 0.3 s"), std::string::npos) << r.error;
  // Generous next to the 0.3 s timeout to allow for a slow machine, but well under the ten-second
  // deadline in Post.
  EXPECT_LT(took, 3.0);
}

TEST_F(HttpClientTest, AnOversizedAnswerIsAnErrorAndNotHeld) {
  FakeServer server(Answer(std::string(5000, 'x')));
  HttpOptions o;
  // The 5000-byte body is over this limit. The response must come back with an empty body, not
  // with the first 4096 bytes.
  o.maxResponseBytes = 4096;
  const auto [r, frame] = Post(server.url(), o);
  EXPECT_FALSE(r.answered());
  EXPECT_NE(r.error.find("over 4096 bytes"), std::string::npos) << r.error;
  EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, RefusedAndUnreachableRequestsStillCallBackOnce) {
  int deadPort = 0;
  {
    // Borrow a port the system has just handed out, then let the server go at the end of the
    // block, so that nothing listens there when the request is made.
    FakeServer gone("");
    deadPort = gone.port();
  }
  const struct {
    std::string url;
    const char* says;
  } cases[] = {
      {"http://192.0.2.1:80/x", "plain http is only for loopback"},  // refused before any packet leaves
      {"not a url", "not an http or https URL"},
      {"http://127.0.0.1:" + std::to_string(deadPort) + "/x", "request failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    int calls = 0;
    std::string error;
    http.Post(c.url, "", "text/plain", {}, [&](const HttpResponse& r) {
      ++calls;
      error = r.error;
    });
    // Even a URL refused at once reports through a later frame, so callers can rely on Post
    // returning before their callback runs.
    EXPECT_EQ(calls, 0) << "called back inside Post";
    for (int i = 0; i < 200 && calls == 0; ++i) {
      engine.Step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more frame after the first callback, to catch a second one.
    engine.Step(1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(HttpUrl, ParsesWhatTheClientTakes) {
  // The brackets keep the colons of an IPv6 host apart from the port. They are dropped from `host`
  // and put back by Origin().
  const auto u = services::HttpUrl::Parse("https://[::1]:8443/v1/Login");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->host, "::1");
  EXPECT_EQ(u->port, 8443);
  EXPECT_EQ(u->path, "/v1/Login");
  EXPECT_EQ(u->Origin(), "https://[::1]:8443");
  EXPECT_EQ(services::HttpUrl::Parse("http://h")->port, 80);
  // In order: no scheme, no host, user information, port zero, a port that is not a number, and a
  // foreign scheme.
  for (const char* bad : {"h:80", "http://", "http://user@h/", "http://h:0", "http://h:x", "gopher://h"})
    EXPECT_FALSE(services::HttpUrl::Parse(bad)) << bad;
  // The whole 127 block counts as loopback, not just its first address.
  for (const char* loop : {"127.0.0.1", "127.255.0.9", "::1", "localhost"})
    EXPECT_TRUE(HttpClient::IsLoopbackHost(loop));
  // Near misses: one past the block, too few or too many parts, a private network, and a name that
  // merely starts with localhost. The leading zero matters because some resolvers read 0127 as
  // octal, which is 87 and not loopback.
  for (const char* far :
       {"128.0.0.1", "127.0.0", "127.0.0.1.5", "10.0.0.1", "localhost.example", "0127.0.0.1"})
    EXPECT_FALSE(HttpClient::IsLoopbackHost(far)) << far;
}

namespace {

// Tells back what it was sent: method and path, content type, then the form fields one a line. Its
// status is the "status" query parameter (200 without one).
class EchoServer : public services::LoopbackHttpServer {
 public:
  using LoopbackHttpServer::LoopbackHttpServer;
  // Stopping here ends serving while this class's Handle still exists. Once this destructor has
  // finished, a late request would no longer dispatch to the override.
  ~EchoServer() override { Stop(); }

 protected:
  // The path comes without its query and the form fields come decoded, so a test compares the body
  // with what it typed. For a GET without a content type the body is the first line followed by an
  // empty one.
  services::HttpServerReply Handle(const services::HttpServerRequest& r) override {
    std::string out = r.method + " " + r.path + "\n" + r.contentType + "\n";
    for (const auto& [k, v] : r.form) out += k + "=" + v + "\n";
    const std::optional<std::string> status = r.Field("status");
    // The status must be a number: std::stoi throws on other text.
    return {status ? std::stoi(*status) : 200, out};
  }
};

EchoServer& Started(EchoServer& server) {
  std::string error;
  EXPECT_TRUE(server.Start(error)) << error;
  return server;
}

}  // namespace

TEST(HttpClient, GetAndFormPostReachTheServerWithTheirStatusAndFieldsAsTyped) {
  servicestest::HttpTestClient c;
  EchoServer server;
  Started(server);

  const HttpResponse got = c.Get(server.origin() + "/page?status=404");
  EXPECT_TRUE(got.answered()) << got.error;
  // answered() and ok() differ: a 404 is a complete answer from the server, but not a success.
  EXPECT_FALSE(got.ok());
  EXPECT_EQ(got.status, 404);
  EXPECT_EQ(got.body, "GET /page\n\n");

  // The values contain the separators & and =, a space, a plus, a percent sign and multi-byte
  // UTF-8, each of which would be split or changed if it were sent unescaped.
  const services::HttpFields fields = {
      {"action", "GiftReset"}, {"name", "a&b=c d+e%"}, {"text", "\xC3\xA7\xE2\x9C\x93"}, {"empty", ""}};
  const HttpResponse posted = c.PostForm(server.origin() + "/db.php", fields);
  EXPECT_TRUE(posted.ok()) << posted.error;
  EXPECT_EQ(posted.body,
            "POST /db.php\napplication/x-www-form-urlencoded\naction=GiftReset\nname=a&b=c d+e%\n"
            "text=\xC3\xA7\xE2\x9C\x93\nempty=\n");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[1].query.empty()) << "the fields travel in the body, never in the URL";
  // The raw body shows the escaping that the echo above has undone: "a&b=c d+e%" travels as
  // a%26b%3Dc+d%2Be%25. The space becomes a plus, so a real plus has to become %2B.
  EXPECT_EQ(requests[1].body, "action=GiftReset&name=a%26b%3Dc+d%2Be%25&text=%C3%A7%E2%9C%93&empty=");
}

TEST(HttpClient, FormEncodeLeavesOnlyTheSafeCharactersAsTheyAre) {
  // Form encoding is not the usual URL escaping: a space becomes a plus, and ~ is escaped while *
  // is not. The 0xFF case needs the byte treated as unsigned, since a sign-extended char would
  // print more than two digits.
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Az09*-._", "Az09*-._"}, {"a b", "a+b"},       {"+", "%2B"},    {"&=", "%26%3D"},
      {"~/?#", "%7E%2F%3F%23"}, {"\n\x7f", "%0A%7F"}, {"\xFF", "%FF"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpClient::FormEscape(c.text), c.encoded) << c.text;
  // An empty name with an empty value still yields its "=", so the pair is not lost.
  EXPECT_EQ(HttpClient::FormEncode({{"a", "1"}, {"b c", "x&y"}, {"", ""}}), "a=1&b+c=x%26y&=");
  EXPECT_EQ(HttpClient::FormEncode({}), "");
}

TEST(HttpClient, EachRequestKeepsItsOwnTimeout) {
  servicestest::HttpTestClient c;
  EchoServer server;
  Started(server);
  // One second lies between the two timeouts, 0.3 and 5.0, so the same delay must fail one request
  // and satisfy the other.
  server.Script("/slow", services::ScriptedAnswer::Late(1.0));
  HttpOptions quick;
  quick.timeoutSeconds = 0.3;
  HttpOptions patient;
  patient.timeoutSeconds = 5.0;
  std::optional<HttpResponse> a, b;
  // Both requests are under way together, so a timeout shared by the client, or overwritten by the
  // later call, would give them the same outcome.
  c.http.Get(server.origin() + "/slow", quick, [&](const HttpResponse& r) { a = r; });
  c.http.Get(server.origin() + "/slow", patient, [&](const HttpResponse& r) { b = r; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(a && b) && std::chrono::steady_clock::now() < deadline) {
    c.engine.Step(1.f / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->timedOut);
  EXPECT_NE(a->error.find("no answer within 0.3 s"), std::string::npos) << a->error;
  EXPECT_TRUE(b->ok()) << b->error;
  EXPECT_EQ(b->body, "GET /slow\n\n");
}

TEST(HttpClient, HttpsIsVerifiedAgainstTheTrustStoreOrTheGivenCertificate) {
  // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char dir[] = "/tmp/http-tls-XXXXXX";
  ASSERT_TRUE(::mkdtemp(dir));
  const std::string cert = std::string(dir) + "/cert.pem";
  const std::string key = std::string(dir) + "/key.pem";
  ASSERT_TRUE(backendtest::WriteTestCertificate(cert, key));
  servicestest::HttpTestClient c;
  services::LoopbackHttpServerOptions o;
  o.certFile = cert;
  o.keyFile = key;
  EchoServer server(o);
  Started(server);
  ASSERT_EQ(server.origin().rfind("https://127.0.0.1:", 0), 0u);

  const HttpResponse untrusted = c.Get(server.origin() + "/v");  // the system's store knows nothing of it
  EXPECT_FALSE(untrusted.answered());
  EXPECT_NE(untrusted.error.find("not trusted"), std::string::npos) << untrusted.error;
  // The certificate is passed with this request's options, so the same server that was refused a
  // moment ago is now accepted.
  HttpOptions trusting;
  trusting.caFile = cert;
  const HttpResponse trusted = c.Get(server.origin() + "/v", trusting);
  EXPECT_TRUE(trusted.ok()) << trusted.error;
  // The count of one is the trusted request: the refused one failed on the certificate, before its
  // request went out.
  EXPECT_EQ(server.requestCount(), 1u) << "the untrusted request must not have been sent";
  server.Stop();
  // rmdir removes only an empty directory, so both files go first.
  std::remove(cert.c_str());
  std::remove(key.c_str());
  ::rmdir(dir);
}

TEST(HttpClient, RegisteredPagesAnswerInPlaceOfTheNetworkOnTheEngineClock) {
  servicestest::HttpTestClient c;
  // Time advances 0.05 s a frame, so the 0.2 s allowed on top of each expected delay below is four
  // frames.
  c.frameSeconds = 0.05f;
  const std::string store = "https://store.example/store/apps/details?id=com.game";
  using services::HttpPage;
  ASSERT_TRUE(c.http.ServePage(store, HttpPage::Answer("<div>1.2</div>")));
  c.http.ServePage("https://store.example/slow", HttpPage::Answer("late", 200, 2.0));
  c.http.ServePage("https://store.example/down", HttpPage::Failure("could not resolve host", 0.5));
  c.http.ServePage("https://store.example/big", HttpPage::Answer(std::string(5000, 'x')));
  // This page can be registered but does not lift the rule on plain http: the request for it is
  // refused before the page is looked up.
  c.http.ServePage("http://plain.example/", HttpPage::Answer("never"));
  EXPECT_FALSE(c.http.ServePage("store.example/x", {}));

  const struct {
    std::string url;
    double timeout;
    int status;
    const char* body;
    const char* error;  // part of it; "" for an answer
    // For a page that is slower than the timeout this is the timeout: the two-second page asked
    // with a limit of 1 s ends after 1.0.
    double after;       // engine real seconds from the request to its answer, at least
  } cases[] = {
      {store, 10, 200, "<div>1.2</div>", "", 0},
      {"https://store.example:443/store/apps/details?id=com.game", 10, 200, "<div>1.2</div>", "", 0},
      {"https://store.example/store/apps/details?id=other", 10, 404, "Not Found", "", 0},
      {"https://store.example/slow", 10, 200, "late", "", 2.0},
      {"https://store.example/slow", 1, 0, "", "no answer within 1 s", 1.0},
      {"https://store.example/down", 10, 0, "", "could not resolve host", 0.5},
      {"https://store.example/big", 10, 0, "", "over 4096 bytes", 0},
      {"http://plain.example/", 10, 0, "", "plain http is only for loopback", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.url + " timeout " + std::to_string(k.timeout));
    HttpOptions o;
    o.timeoutSeconds = k.timeout;
    // Registered pages obey the same size limit as network answers, which is why the 5000-byte
    // page fails.
    o.maxResponseBytes = 4096;
    const int sentFrame = engine::Time::frameCount();
    const double sentAt = c.engine.time().realTime;
    const HttpResponse r = c.Get(k.url, o);
    const double took = c.engine.time().realTime - sentAt;
    EXPECT_GT(engine::Time::frameCount(), sentFrame);
    EXPECT_EQ(r.status, k.status);
    EXPECT_EQ(r.body, k.body);
    if (*k.error) {
      EXPECT_NE(r.error.find(k.error), std::string::npos) << r.error;
    } else {
      EXPECT_TRUE(r.answered()) << r.error;
    }
    // The small tolerance absorbs rounding, since 0.05 is not exact in binary and is added up over
    // many frames.
    EXPECT_GE(took, k.after - 1e-6);
    EXPECT_LT(took, k.after + 0.2);
  }
  // Eight cases less the refused one. The 404 for the unknown id, the timeout and the oversized
  // answer all count as served.
  ASSERT_EQ(c.http.servedRequests().size(), 7u) << "the refused plain-http request reaches no page";
  EXPECT_EQ(c.http.servedRequests()[0].method, "GET");
  // The journal writes the default port out although the request left it off, which is also why
  // the first two cases find the same page.
  EXPECT_EQ(c.http.servedRequests()[0].url, "https://store.example:443/store/apps/details?id=com.game");
}

TEST(HttpClient, APageStandsInForItsWholeOriginUntilTheLastOneGoes) {
  servicestest::HttpTestClient c;
  EchoServer server;
  Started(server);
  c.http.ServePage(server.origin() + "/a", services::HttpPage::Answer("from the page"));
  EXPECT_EQ(c.Get(server.origin() + "/a").body, "from the page");
  // No page is registered for /b, but its origin has one, so the client answers 404 itself instead
  // of asking the running server.
  EXPECT_EQ(c.Get(server.origin() + "/b").status, 404);
  EXPECT_EQ(server.requestCount(), 0u);
  c.http.RemovePage(server.origin() + "/a");
  // With its last page removed the origin is back on the network: the body is now the server's
  // echo, and its request count rises from 0 to 1.
  EXPECT_EQ(c.Get(server.origin() + "/a").body, "GET /a\n\n");
  EXPECT_EQ(server.requestCount(), 1u);
}
