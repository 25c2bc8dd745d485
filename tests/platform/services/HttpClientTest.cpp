// The platform's HTTP client against small servers of this test on loopback that misbehave on
// purpose: silent, oversized, gone.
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

using services::HttpClient;
using services::HttpOptions;
using services::HttpResponse;

namespace {

// Accepts connections on a free loopback port and answers each with `reply` (nothing at all when
// empty: a server that hangs), until destroyed.
class FakeServer {
 public:
  explicit FakeServer(std::string reply) : reply_(std::move(reply)) {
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
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
    for (int c : clients_) ::close(c);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1/Op"; }
  int port() const { return port_; }

 private:
  void Serve() {
    while (!stop_) {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      clients_.push_back(c);
      char buf[4096];
      ::recv(c, buf, sizeof buf, 0);
      std::size_t sent = 0;
      while (sent < reply_.size()) {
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
      engine.Step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(got) << "no callback within 10 s";
    return {got.value_or(HttpResponse{}), frame};
  }
};

}  // namespace

TEST_F(HttpClientTest, AnAnswerArrivesInALaterFrame) {
  FakeServer server(Answer(R"({"code":0})"));
  engine.Step(1.f / 60.f);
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
  EXPECT_LT(took, 3.0);
}

TEST_F(HttpClientTest, AnOversizedAnswerIsAnErrorAndNotHeld) {
  FakeServer server(Answer(std::string(5000, 'x')));
  HttpOptions o;
  o.maxResponseBytes = 4096;
  const auto [r, frame] = Post(server.url(), o);
  EXPECT_FALSE(r.answered());
  EXPECT_NE(r.error.find("over 4096 bytes"), std::string::npos) << r.error;
  EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, RefusedAndUnreachableRequestsStillCallBackOnce) {
  int deadPort = 0;
  {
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
    EXPECT_EQ(calls, 0) << "called back inside Post";
    for (int i = 0; i < 200 && calls == 0; ++i) {
      engine.Step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.Step(1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(HttpUrl, ParsesWhatTheClientTakes) {
  const auto u = services::HttpUrl::Parse("https://[::1]:8443/v1/Login");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->host, "::1");
  EXPECT_EQ(u->port, 8443);
  EXPECT_EQ(u->path, "/v1/Login");
  EXPECT_EQ(u->Origin(), "https://[::1]:8443");
  EXPECT_EQ(services::HttpUrl::Parse("http://h")->port, 80);
  for (const char* bad : {"h:80", "http://", "http://user@h/", "http://h:0", "http://h:x", "gopher://h"})
    EXPECT_FALSE(services::HttpUrl::Parse(bad)) << bad;
  for (const char* loop : {"127.0.0.1", "127.255.0.9", "::1", "localhost"})
    EXPECT_TRUE(HttpClient::IsLoopbackHost(loop));
  for (const char* far :
       {"128.0.0.1", "127.0.0", "127.0.0.1.5", "10.0.0.1", "localhost.example", "0127.0.0.1"})
    EXPECT_FALSE(HttpClient::IsLoopbackHost(far)) << far;
}
