// The server end over HTTP and HTTPS, in this process: the loopback rule, and certificate checks by
// the platform's HTTP client. The contract over plain HTTP runs against the server process in
// tests/app/backend_server.
#include "platform/backend/BackendServer.h"

#include <gtest/gtest.h>

#include "platform/backend/LocalBackend.h"
#include "tests/platform/backend/BackendWorld.h"
#include "tests/platform/backend/TestCertificate.h"
#include "tests/support/TempDir.h"

using backend::BackendServer;
using backend::BackendServerOptions;

namespace {

// A BackendServer in this process, reached over loopback.
class InProcessServer : public backendtest::BackendUnderTest {
 public:
  // Starts the server at once. ASSERT macros return from the function and cannot be used in a
  // constructor, so a failed start is recorded with EXPECT and construction goes on.
  InProcessServer(BackendServerOptions options, std::string url, std::string caFile)
      : server_(backend_.service(), std::move(options)), url_(std::move(url)), caFile_(std::move(caFile)) {
    std::string error;
    started_ = server_.Start(error);
    EXPECT_TRUE(started_) << error;
  }
  void Connect(backend::BackendClient& client) override {
    // url_ holds just the scheme. The address is asked of the running server, because with port 0
    // the system picks the port at start.
    ASSERT_TRUE(client.SetServerAddress(url_ + server_.address()));
    client.SetCaFile(caFile_);
    client.SetTimeout(5.0);
  }
  std::string SocialKey() override { return backend_.service().settings().socialTokenKey; }
  std::pair<int, std::string> Raw(const std::string&, const std::string&, const std::string&) override {
    return {0, ""};
  }
  // True makes ClientWorld sleep 1 ms after each frame, giving the exchange real time to finish.
  bool overHttp() const override { return true; }
  void SetCaFile(std::string path) { caFile_ = std::move(path); }

 private:
  // Declared before server_, so it is built first and destroyed last; the server works on its
  // service.
  backend::LocalBackend backend_;
  BackendServer server_;
  std::string url_;
  std::string caFile_;
  bool started_ = false;
};

}  // namespace

TEST(BackendServer, AnAddressOtherThanLoopbackNeedsACertificateAndAKey) {
  backend::LocalBackend backend;
  // The third case is loopback, where no certificate is needed, yet a certificate without its key
  // is still refused.
  const struct {
    const char* address;
    const char* cert;
    const char* key;
    const char* says;
  } refused[] = {
      {"0.0.0.0", "", "", "needs --cert and --key"},
      {"192.0.2.1", "", "", "needs --cert and --key"},
      {"127.0.0.1", "cert.pem", "", "go together"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.address);
    BackendServerOptions o;
    o.address = c.address;
    o.port = 0;
    o.certFile = c.cert;
    o.keyFile = c.key;
    BackendServer server(backend.service(), o);
    std::string error;
    EXPECT_FALSE(server.Start(error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(BackendServer, HttpsIsVerifiedAgainstTheTrustedCertificate) {
  testsupport::TempDir dir;
  ASSERT_TRUE(backendtest::WriteTestCertificate(dir.File("cert.pem"), dir.File("key.pem")));
  BackendServerOptions o;
  o.port = 0;
  o.certFile = dir.File("cert.pem");
  o.keyFile = dir.File("key.pem");

  // The client is given the server's own certificate as its CA file, so verification succeeds.
  InProcessServer trusted(o, "https://", dir.File("cert.pem"));
  {
    // The block ends this world, and its engine, before the next one is made.
    backendtest::ClientWorld w(trusted);
    const auto r = w.Register("ali", "password1");
    EXPECT_TRUE(r.ok()) << r.error.message;
  }
  InProcessServer untrusted(o, "https://", "");  // the system's trust store knows nothing of it
  {
    backendtest::ClientWorld w(untrusted);
    const auto r = w.Register("ali", "password1");
    EXPECT_EQ(r.error.code, 2);
    // Code 2 also covers the plain http failure below, so the message is what shows that the
    // certificate was the cause.
    EXPECT_NE(r.error.message.find("not trusted"), std::string::npos) << r.error.message;
  }
  InProcessServer plain(o, "http://", "");
  {
    backendtest::ClientWorld w(plain);
    EXPECT_EQ(w.Register("ali", "password1").error.code, 2) << "plain http reached a TLS server";
  }
}
