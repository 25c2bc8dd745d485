// Whole clients in the start-up scene for the login tests. A StartClient is one client on a data
// folder: the real scene 0 (StartSceneBuilder), the test's embedded backend (in memory, the minimum
// password cost, shared by every client of the test), the embedded advert, analytics and social
// services with short delays (the social service signing with that backend's key), the legacy
// preference folder in the data folder, and a small scene 1 with a logout button. StartTest holds the
// backend and one client on a fresh folder; a test may run more clients (a second start) one after
// another.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/QuayManager.h"
#include "core/dialogs/DialogSystem.h"
#include "core/login/LoginManager.h"
#include "core/login/LogoutButton.h"
#include "core/save/SM.h"
#include "core/startup/SplashScene.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/SocialToken.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/LocalAdvertMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalSocialNetwork.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/StartSceneBuilder.h"
#include "services/AdvertSettings.h"
#include "tests/core/CoreFixture.h"

namespace starttest {

using Method = LoginInfo::LoginMethod;
using services::Preferences;

constexpr float kFrame = 1.f / 30.f;
constexpr const char* kMenuObject = "MenuProbe";
constexpr const char* kSocialName = "Blue Sky Team Alpha One";

class StartClient {
 public:
  engine::Engine engine;
  std::shared_ptr<services::LocalAdvertMediation> ads = std::make_shared<services::LocalAdvertMediation>();
  std::shared_ptr<services::LocalAnalytics> analytics = std::make_shared<services::LocalAnalytics>();
  std::shared_ptr<services::LocalSocialNetwork> social = std::make_shared<services::LocalSocialNetwork>();

  StartClient(backend::LocalBackend& backend, const std::string& folder)
      : engine(coretest::ConfigFor(folder)) {
    QuayManager::LogOut();  // the login fields are per thread, and clients of a test share the thread
    backend::BackendClient::Current().UseEmbedded(&backend);
    ads->initDelay = 0.1;
    ads->loadDelay = 0.3;
    ads->showSeconds = 1.0;
    services::AdvertMediation::Install(ads);
    analytics->checkDelay = 0.05;
    services::Analytics::Install(analytics);
    social->answerDelay = 0.1;
    social->SetUser(kSocialName, "fb-77");
    const std::string key = backend.service().settings().socialTokenKey;
    social->SetSigner(
        [key](const std::string& id, std::int64_t exp) { return backend::SocialToken::Sign(key, id, exp); });
    services::SocialNetwork::Install(social);
    services::AppEnvironment::Current().setLegacyPreferencesFolder(folder);
    StartSceneBuilder::Register(engine, AdvertSettings::Load());
    engine.scenes().Register(1, "Menu", [](engine::Engine& e) {
      engine::GameObject* menu = e.CreateGameObject(kMenuObject);
      menu->AddComponent<ui::Button>()->AddOnClick(menu->AddComponent<LogoutButton>(), "OnClickButton");
    });
  }
  ~StartClient() { QuayManager::LogOut(); }

  // ---- running ----
  void Step(float seconds = kFrame) { engine.Step(seconds); }
  // Loads scene 0 and runs the frame in which its components start.
  void Start() {
    engine::SceneManager::LoadScene(0);
    Step();
    Step();
  }
  void For(float seconds) { engine.StepFor(seconds, kFrame); }
  // Steps until `done` or `seconds` have passed; true when done.
  bool Until(const std::function<bool()>& done, float seconds = 15.f) {
    for (float t = 0.f; t < seconds && !done(); t += kFrame) Step();
    return done();
  }
  bool InMenu() const { return engine::SceneManager::GetActiveScene().buildIndex == 1; }
  bool ReachMenu() {
    return Until([this] { return InMenu(); });
  }
  bool Logged(const std::string& fragment) { return engine.log().Contains(fragment); }

  // ---- reading the screen ----
  bool Shown(const char* path) const {
    engine::GameObject* go = engine.Find(path);
    return go && go->activeInHierarchy();
  }
  std::string Panels() const {
    std::string out;
    if (Shown(StartSceneBuilder::kPrivacyPanel)) out += "privacy ";
    if (Shown(StartSceneBuilder::kLoginPanel)) out += "login ";
    if (Shown(StartSceneBuilder::kLoadingPanel)) out += "loading ";
    if (!out.empty()) out.pop_back();
    return out;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    DialogSystem* ds = DialogSystem::Instance();
    if (!ds) return out;
    for (const auto& n : ds->NotifyList) {
      if (n && !n->isUseable) out.push_back(n->Content->text());
    }
    return out;
  }
  bool Toasted(const std::string& text) const {
    const auto all = Toasts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  bool Overlay() const {
    DialogSystem* ds = DialogSystem::Instance();
    return ds && ds->IsLoadingShown();
  }
  Method StoredMethod() const {
    LoginInfo* info = SM::LoginInfo();
    return info ? info->loginMethod : Method::None;
  }

  // ---- acting ----
  bool Press(const std::string& path) {
    engine::GameObject* go = engine.Find(path);
    ui::Button* b = go ? go->GetComponent<ui::Button>() : nullptr;
    return b && b->Press();
  }
  ui::InputField* Input(const std::string& path) {
    engine::GameObject* go = engine.Find(path);
    return go ? go->GetComponent<ui::InputField>() : nullptr;
  }
  // Writes the fields of a form in order: user name, password, repeated password.
  void Fill(const std::string& form, const std::vector<std::string>& values) {
    const char* fields[] = {"Username", "Password", "RePassword"};
    for (std::size_t i = 0; i < values.size(); ++i) Input(form + "/" + fields[i])->setText(values[i]);
  }
  // An own account on the test's backend; nobody is logged in afterwards.
  void RegisterAccount(const std::string& user, const std::string& password) {
    std::optional<bool> done;
    QuayManager::RegisterWithVornak(user, password, [&](bool ok, ServerErrorPtr) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    ASSERT_TRUE(*done);
    QuayManager::LogOut();
  }
  // Consent given, the login panel showing (as after a logout).
  void ToLoginPanel() {
    Preferences::SetInt("Privacy", 1);
    Preferences::SetInt("readyToLogin", 1);
    Start();
  }
};

class StartTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  backend::LocalBackend backend;
  std::unique_ptr<StartClient> c = std::make_unique<StartClient>(backend, dir.path());

  // Ends the running client and starts another on `folder` (the same data folder: the next start).
  StartClient& Restart(const std::string& folder) {
    c.reset();
    c = std::make_unique<StartClient>(backend, folder);
    return *c;
  }
};

}  // namespace starttest
