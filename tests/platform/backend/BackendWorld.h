// A backend under test and one game client that talks to it, for the contract tests that run alike
// against the embedded backend and against the backend server over loopback.
//
// Each call waits for its answer by stepping the client's frames (and, over HTTP, the wall clock),
// bounded in time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"

namespace backendtest {

// Where the client's requests go.
class BackendUnderTest {
 public:
  virtual ~BackendUnderTest() = default;
  virtual void Connect(backend::BackendClient& client) = 0;
  // The key social tokens must be signed with to be believed.
  virtual std::string SocialKey() = 0;
  // One request exactly as given, bypassing the client (malformed ones included): status and body.
  virtual std::pair<int, std::string> Raw(const std::string& operation, const std::string& session,
                                          const std::string& body) = 0;
  virtual bool overHttp() const = 0;
};

class ClientWorld {
 public:
  explicit ClientWorld(BackendUnderTest& backend) : backend_(backend) { backend.Connect(client()); }

  engine::Engine& engine() { return engine_; }
  backend::BackendClient& client() { return backend::BackendClient::Current(); }

  void Step() {
    engine_.Step(1.f / 60.f);
    if (backend_.overHttp()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Steps until `done` holds; false (with a test failure) after 15 s of wall clock.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "no answer from the backend within 15 s";
        return false;
      }
      Step();
    }
    return true;
  }
  // Runs one client call and waits for its answer.
  template <class T>
  backend::Result<T> Await(const std::function<void(backend::BackendClient::Callback<T>)>& call) {
    std::optional<backend::Result<T>> out;
    call([&](const backend::Result<T>& r) { out = r; });
    StepUntil([&] { return out.has_value(); });
    return out.value_or(backend::Result<T>{});
  }

  backend::Result<backend::LoginResult> Register(const std::string& user, const std::string& password) {
    return Await<backend::LoginResult>(
        [&](auto done) { client().RegisterUser(user, password, false, std::move(done)); });
  }
  backend::Result<backend::LoginResult> Login(const std::string& user, const std::string& password) {
    return Await<backend::LoginResult>(
        [&](auto done) { client().LoginWithUsername(user, password, std::move(done)); });
  }
  backend::Result<backend::LoginResult> Social(const std::string& token, bool create) {
    return Await<backend::LoginResult>(
        [&](auto done) { client().LoginWithSocialToken(token, create, std::move(done)); });
  }
  backend::Result<std::string> SetDisplayName(const std::string& name) {
    return Await<std::string>([&](auto done) { client().UpdateDisplayName(name, std::move(done)); });
  }
  backend::Result<backend::AccountInfo> Account(const std::string& name) {
    return Await<backend::AccountInfo>([&](auto done) { client().GetAccountInfo(name, std::move(done)); });
  }
  backend::Result<backend::Done> Write(const std::vector<backend::DataEntry>& entries) {
    return Await<backend::Done>([&](auto done) { client().UpdateUserData(entries, std::move(done)); });
  }
  backend::Result<backend::UserData> Read(const std::optional<std::string>& player,
                                          const std::vector<std::string>& keys) {
    return Await<backend::UserData>([&](auto done) { client().GetUserData(player, keys, std::move(done)); });
  }
  backend::Result<std::int64_t> Add(const std::string& currency, std::int64_t amount) {
    return Await<std::int64_t>(
        [&](auto done) { client().AddVirtualCurrency(currency, amount, std::move(done)); });
  }
  backend::Result<std::int64_t> Subtract(const std::string& currency, std::int64_t amount) {
    return Await<std::int64_t>(
        [&](auto done) { client().SubtractVirtualCurrency(currency, amount, std::move(done)); });
  }
  std::map<std::string, std::int64_t> Balances() {
    auto r = Await<std::map<std::string, std::int64_t>>(
        [&](auto done) { client().GetVirtualCurrency(std::move(done)); });
    return r.value.value_or(std::map<std::string, std::int64_t>{});
  }

 private:
  BackendUnderTest& backend_;
  engine::Engine engine_;
};

}  // namespace backendtest
