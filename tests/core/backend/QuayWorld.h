// A core client with a save store and the embedded backend of this test, for QuayManager's tests:
// helpers to wait for callbacks, to reach the backend's tables and to make a second account.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "core/backend/QuayManager.h"
#include "core/save/JsonConverterForPlayerData.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/SocialToken.h"
#include "tests/core/CoreFixture.h"

namespace quaytest {

struct Outcome {
  bool success = false;
  ServerErrorPtr error;
  std::shared_ptr<Profile> profile;
  std::optional<std::string> text;
};

class QuayTest : public coretest::CoreTest {
 protected:
  backend::LocalBackend backend;
  backend::BackendClient& client = backend::BackendClient::Current();
  SaveManager* store = nullptr;

  void SetUp() override {
    QuayManager::LogOut();  // the login fields are per thread, and tests share the thread
    client.UseEmbedded(&backend);
    store = AddStore();
  }
  void TearDown() override { QuayManager::LogOut(); }

  backend::BackendService& service() { return backend.service(); }
  std::optional<std::string> Stored(const std::string& key) {
    return service().StoredValue(QuayManager::quayID, key);
  }

  // Steps until `done` holds (the embedded backend answers within a frame or a test delay).
  void StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    ASSERT_TRUE(done()) << "no callback";
  }
  QuayManager::Callback Into(std::optional<Outcome>& out) {
    return [&out](bool ok, ServerErrorPtr e) { out = Outcome{ok, std::move(e), nullptr, std::nullopt}; };
  }
  Outcome Wait(const std::function<void(QuayManager::Callback)>& call) {
    std::optional<Outcome> out;
    call(Into(out));
    StepUntil([&] { return out.has_value(); });
    return out.value_or(Outcome{});
  }
  Outcome WaitProfile(const std::function<void(QuayManager::ProfileCallback)>& call) {
    std::optional<Outcome> out;
    call([&](bool ok, ServerErrorPtr e, std::shared_ptr<Profile> p) {
      out = Outcome{ok, std::move(e), std::move(p), {}};
    });
    StepUntil([&] { return out.has_value(); });
    return out.value_or(Outcome{});
  }
  Outcome WaitText(const std::function<void(QuayManager::TextCallback)>& call) {
    std::optional<Outcome> out;
    call([&](bool ok, ServerErrorPtr e, std::optional<std::string> t) {
      out = Outcome{ok, std::move(e), nullptr, std::move(t)};
    });
    StepUntil([&] { return out.has_value(); });
    return out.value_or(Outcome{});
  }

  Outcome Register(const std::string& user, const std::string& password = "password1") {
    return Wait([&](auto cb) { QuayManager::RegisterWithVornak(user, password, cb); });
  }
  Outcome Login(const std::string& user, const std::string& password = "password1") {
    return Wait([&](auto cb) { QuayManager::LoginWithVornak(user, password, cb); });
  }
  Outcome Reconcile(const std::string& username, LoginInfo::LoginMethod m = LoginInfo::LoginMethod::Vornak) {
    return WaitProfile([&](auto cb) { QuayManager::GetOrCreateProfileForLogin(m, username, cb); });
  }
  // Another account that holds a display name; afterwards nobody is logged in.
  void OtherAccountNamed(const std::string& displayName) {
    ASSERT_TRUE(Register("other-" + std::to_string(++others_)).success);
    ASSERT_TRUE(Wait([&](auto cb) { QuayManager::UpdateDisplayName(displayName, cb); }).success);
    QuayManager::LogOut();
  }
  // Writes a profile file the way the store does.
  void WriteProfileFile(const std::string& name, const std::vector<std::pair<std::string, int>>& ints) {
    Profile p;
    p.username = name;
    p.playerData = Profile::EntryList{};
    for (const auto& [k, v] : ints) p.playerData->push_back(std::make_shared<SaveSystemData>(k, v));
    dir.Write(SaveManager::ProfileFileName(name), JsonConverterForPlayerData::SerializeObject(p));
  }
  int others_ = 0;
  static int IntOf(const Profile& p, const std::string& key) {
    if (!p.playerData) return -1;
    for (const auto& e : *p.playerData) {
      if (e && e->key == key) return e->GetValueAsInt().value_or(-1);
    }
    return -1;
  }
};

}  // namespace quaytest
