// backend_server as a process on loopback: the backend's contract once more over HTTP, several game
// processes sharing one account, the command line, and a slow or dead server. Every test starts and
// stops its own server; every wait has a deadline.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

#include "platform/services/HttpClient.h"
#include "tests/app/backend_server/ServerProcess.h"
#include "tests/platform/backend/BackendContract.h"

using backendtest::ServerProcess;
using roomtest::Child;

namespace {

// Lets the shared backend contract run against a real server process. The ServerProcess member
// ties the server's life to this object, so each instance has its own.
class OverLoopback : public backendtest::BackendUnderTest {
 public:
  void Connect(backend::BackendClient& client) override {
    ASSERT_TRUE(client.SetServerAddress(server_.url()));
    client.SetTimeout(5.0);
  }
  std::string SocialKey() override { return server_.SocialKey(); }
  // Posts without BackendClient, so the contract can send requests exactly as it words them and
  // see the bare status and body. Status 0 means that no answer came.
  std::pair<int, std::string> Raw(const std::string& op, const std::string& session,
                                  const std::string& body) override {
    services::HttpOptions o;
    o.timeoutSeconds = 5.0;
    if (!session.empty()) o.headers.emplace_back("Authorization", "Bearer " + session);
    std::optional<services::HttpResponse> got;
    // The callback writes to a local by reference, so the request's 5 s limit must stay below the
    // 10 s deadline; a callback after the return would write to a dead variable.
    services::HttpClient::Current().Post(server_.url() + "/v1/" + op, body, "application/json", o,
                                         [&](const services::HttpResponse& r) { got = r; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
      // The answer arrives while the engine steps, so the wait has to keep stepping it. The
      // deadline uses the real clock, because a step's 1/60 s of game time says nothing about the
      // time really spent.
      engine::Engine::Current().Step(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!got) return {0, "no answer"};
    return {got->status, got->body};
  }
  bool overHttp() const override { return true; }

 private:
  ServerProcess server_;
};

// Runs a peer process to its end and gives its last line.
std::string RunPeer(const std::string& url, std::vector<std::string> args) {
  args.insert(args.begin(), {BACKEND_PEER_EXE, "--backend", url});
  Child peer(args);
  const auto code = peer.WaitExit(30.0);
  EXPECT_TRUE(code.has_value()) << "the peer did not end";
  return peer.lines().empty() ? "" : peer.lines().back();
}

// Runs backend_server with `args`, its stderr merged into what it prints, and gives its exit code.
std::optional<int> RunServer(const std::string& args, std::string& printed) {
  // The shell is there for the redirection, and exec replaces it with the server, so the exit code
  // is the server's own. The shell splits args at spaces, so paths in them must hold none.
  Child c({"/bin/sh", "-c", std::string("exec ") + BACKEND_SERVER_EXE + " " + args + " 2>&1"});
  const auto code = c.WaitExit(10.0);
  for (const auto& l : c.lines()) printed += l + "\n";
  return code;
}

}  // namespace

// The factory makes a new OverLoopback, and with it a new server, on each call.
INSTANTIATE_TEST_SUITE_P(OverLoopback, BackendContract,
                         ::testing::Values(backendtest::BackendKind{
                             "BackendServer", [] { return std::make_unique<OverLoopback>(); }}),
                         backendtest::KindName);

TEST(BackendServerProcess, GameProcessesShareOneAccountsCurrency) {
  ServerProcess server;
  EXPECT_EQ(RunPeer(server.url(), {"--user", "ali", "--password", "password1", "--register", "--add", "70"}),
            "balance GD 70");
  EXPECT_EQ(RunPeer(server.url(), {"--user", "ali", "--password", "password1", "--add", "30"}),
            "balance GD 100");
  EXPECT_EQ(RunPeer(server.url(), {"--user", "ali", "--password", "wrong-pass"}),
            "error 1003 InvalidUsernameOrPassword");

  // The accounts live in the data folder: a restarted server still knows them.
  server.child().Kill(SIGTERM);
  // The old process must be gone before the new one opens the same folder. An empty result from a
  // timeout does not equal 0, so that fails here too.
  EXPECT_EQ(server.child().WaitExit(10.0), 0);
  server.Start();
  EXPECT_EQ(RunPeer(server.url(), {"--user", "ali", "--password", "password1"}), "balance GD 100");
}

TEST(BackendServerProcess, StopsCleanlyOnSigintAndSigterm) {
  for (const auto& [sig, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
    ServerProcess server;
    server.child().Kill(sig);
    EXPECT_EQ(server.child().WaitExit(10.0), 0) << name;
    EXPECT_TRUE(server.child().SawLine(std::string("backend_server: stopped on ") + name));
  }
}

TEST(BackendServerProcess, ASlowOrDeadServerIsAFailedCallAfterTheTimeout) {
  ServerProcess server;
  struct Stub : backendtest::BackendUnderTest {
    std::string url;
    void Connect(backend::BackendClient& c) override {
      ASSERT_TRUE(c.SetServerAddress(url));
      c.SetTimeout(0.5);
    }
    std::string SocialKey() override { return ""; }
    std::pair<int, std::string> Raw(const std::string&, const std::string&, const std::string&) override {
      return {};
    }
    bool overHttp() const override { return true; }
  } stub;
  stub.url = server.url();
  backendtest::ClientWorld w(stub);
  // Registered while the server still answers, so the later failures come from the transport and
  // not from a missing login.
  ASSERT_TRUE(w.Register("ali", "password1").ok());

  // The kernel keeps the stopped process's listening socket, so the call runs into its timeout
  // instead of being refused.
  server.child().Kill(SIGSTOP);  // accepts nothing, answers nothing
  const auto started = std::chrono::steady_clock::now();
  const auto slow = w.Add("GD", 5);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(slow.error.code, 2);
  EXPECT_NE(slow.error.message.find("no answer within 0.5 s"), std::string::npos) << slow.error.message;
  EXPECT_LT(took, 3.0);
  server.child().Kill(SIGCONT);

  server.child().Kill(SIGKILL);
  // Waiting for the exit makes sure that the port is closed, so the next call fails to connect
  // rather than timing out.
  server.child().WaitExit(10.0);
  const auto dead = w.Add("GD", 5);
  EXPECT_EQ(dead.error.code, 2);
  EXPECT_EQ(dead.error.name, "ConnectionError");
}

TEST(BackendServerProcess, HelpShowsTheDefaults) {
  std::string printed;
  EXPECT_EQ(RunServer("--help", printed), 0);
  for (const char* shown :
       {"--address", "127.0.0.1", "--port", "27360", "--data", "backend-data", "--cert", "--key"})
    EXPECT_NE(printed.find(shown), std::string::npos) << shown << " in\n" << printed;
}

TEST(BackendServerProcess, RefusesToStartWithAnUnusableSetup) {
  testsupport::TempDir dir;
  std::ofstream(dir.File("a-file")) << "x";
  std::filesystem::create_directories(dir.File("broken"));
  std::ofstream(dir.File("broken/backend-settings.json")) << "{not json";
  // Each case breaks one thing: /tmp/short has 10 characters against the 20 required, and 70000 is
  // above the highest port, 65535. Port 0 lets the system choose, so a port in use cannot be the
  // reason for a refusal.
  const struct {
    std::string args;
    const char* says;
  } cases[] = {
      {"--address 0.0.0.0 --port 0 --data " + dir.File("d1"), "needs --cert and --key"},
      {"--data " + dir.File("a-file"), "exists and is not a folder"},
      {"--data " + dir.File("a-file") + "/sub", "cannot be created"},
      {"--data /tmp/short", "shorter than 20 characters"},
      {"--port 0 --data " + dir.File("broken"), "backend-settings.json: does not parse"},
      {"--port 70000", "--port"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    std::string printed;
    const auto code = RunServer(c.args, printed);
    // A server that started after all would keep running, and the wait would end without a code.
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
    EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
    EXPECT_EQ(printed.find("listening on http"), std::string::npos) << printed;
  }
  // Reads just the first character; a deleted or emptied file gives end of file and fails too.
  EXPECT_EQ(std::ifstream(dir.File("broken/backend-settings.json")).rdbuf()->sgetc(), '{')
      << "left as it was";
}
