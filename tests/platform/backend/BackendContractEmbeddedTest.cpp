// The backend's contract against the embedded backend (the same tests run against the backend server
// process in tests/app/backend_server).
#include "platform/backend/LocalBackend.h"
#include "tests/platform/backend/BackendContract.h"

namespace {

// Reaches the backend by direct calls. Each instance owns its LocalBackend, so tests share no
// accounts.
class Embedded : public backendtest::BackendUnderTest {
 public:
  void Connect(backend::BackendClient& client) override { client.UseEmbedded(&backend_); }
  std::string SocialKey() override { return backend_.service().settings().socialTokenKey; }
  std::pair<int, std::string> Raw(const std::string& op, const std::string& session,
                                  const std::string& body) override {
    // The body goes to the backend unparsed, so malformed text arrives exactly as the test wrote
    // it.
    const backend::BackendReply r = backend_.Handle(op, session, body);
    return {r.status, r.body};
  }
  // False lets ClientWorld step frames without sleeping between them.
  bool overHttp() const override { return false; }

 private:
  backend::LocalBackend backend_;
};

}  // namespace

// The tests appear as Embedded/BackendContract.<test>/Embedded.
INSTANTIATE_TEST_SUITE_P(Embedded, BackendContract,
                         ::testing::Values(backendtest::BackendKind{
                             "Embedded", [] { return std::make_unique<Embedded>(); }}),
                         backendtest::KindName);
