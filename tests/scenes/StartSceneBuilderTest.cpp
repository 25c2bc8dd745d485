/*
 * Runs the start scene with its login flow, first alone and then as two complete clients that
 * share an embedded backend. The harness gives each client its own engine and data folder, so
 * progress can pass between them only through that backend. Tests act as a player would, pressing
 * buttons and filling fields by object path, and wait by stepping all clients until a condition
 * holds. The long test carries one coin amount from a guest to a new account and on to a second
 * client.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/dialogs/DialogSystem.h"
#include "core/login/LoginManager.h"
#include "core/login/LoginUIManager.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/startup/SplashScene.h"
#include "lobby/ConnectMenu.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/ClientHarness.h"
#include "platform/engine/DataFile.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/StartSceneBuilder.h"
#include "services/ADSManager.h"
#include "services/AdvertSettings.h"
#include "tests/support/TempDir.h"

namespace {

// The folder becomes the client's persistent data path, which keeps its saved data apart from that
// of other clients.
engine::EngineConfig ConfigFor(const std::string& folder) {
  engine::EngineConfig c;
  c.app.persistentDataPath = folder;
  return c;
}

// False when the object is not found, when it has no button, or when the button itself refuses the
// press, so one expectation covers all three.
bool Press(engine::Engine& e, const std::string& path) {
  engine::GameObject* go = e.Find(path);
  ui::Button* b = go ? go->GetComponent<ui::Button>() : nullptr;
  return b && b->Press();
}

// A path that is not found is passed over silently; the mistake then shows up later, when the form
// does not lead to the next scene.
void Type(engine::Engine& e, const std::string& path, const std::string& text) {
  if (engine::GameObject* go = e.Find(path)) go->GetComponent<ui::InputField>()->setText(text);
}

// Takes no engine, so it has to be called from inside On, where the client in question is the
// running one.
int ActiveScene() {
  return engine::SceneManager::GetActiveScene().buildIndex;
}

// Several whole clients of the real scenes 0 and 1, sharing one embedded backend.
class StartHarness {
 public:
  engine::ClientHarness harness;
  // Holds the temporary folders for as long as the harness lives; a local one would be gone when
  // AddClient returns.
  std::vector<std::unique_ptr<testsupport::TempDir>> folders;

  // Returns the number by which the other methods address the client. The backend is requested
  // from the harness on each call and is the same object for all clients.
  int AddClient() {
    folders.push_back(std::make_unique<testsupport::TempDir>());
    auto& backend = harness.Shared<backend::LocalBackend>();
    return harness.AddClient(ConfigFor(folders.back()->path()), [&backend](engine::Engine& e) {
      // Comes before the load, so the objects of scene 0 already talk to the shared backend when
      // they start.
      backend::BackendClient::Current().UseEmbedded(&backend);
      StartSceneBuilder::Register(e);
      // Scene 1 is registered as well, since logging in leads there from scene 0.
      MenuSceneBuilder::Register(e);
      engine::SceneManager::LoadScene(0);
    });
  }
  void On(int client, const std::function<void(engine::Engine&)>& fn) { harness.Run(client, fn); }
  // Steps every client until `done` holds on `client`, at most `seconds`.
  bool Until(int client, const std::function<bool(engine::Engine&)>& done, float seconds = 20.f) {
    // On hands back nothing, so the answer of the condition comes out through this captured
    // variable.
    bool ok = false;
    // The condition is tested before the first step, so one that already holds costs no time. With
    // the default 20 s and steps of 1/30 s it is polled about 600 times before giving up. The time
    // is simulated, and the other clients advance by the same amount.
    for (float t = 0.f; t <= seconds; t += 1.f / 30.f) {
      On(client, [&](engine::Engine& e) { ok = done(e); });
      if (ok) return true;
      harness.StepAll(1.f / 30.f);
    }
    return false;
  }
  bool InScene(int client, int index) {
    return Until(client, [index](engine::Engine&) { return ActiveScene() == index; });
  }
};

}  // namespace

TEST(StartSceneBuilder, BuildsTheLoginPanelShownEveryButtonBoundAndTheAdvertKeysFromItsSettings) {
  testsupport::TempDir dir;
  engine::Engine e(ConfigFor(dir.path()));
  // The same settings object goes into the builder and into the comparisons below, so the keys are
  // checked without being written out here.
  const AdvertSettings adverts = AdvertSettings::Load();
  StartSceneBuilder::Register(e, adverts);
  engine::SceneManager::LoadScene(0);
  e.Step(1.f / 60.f);
  for (const char* path : {StartSceneBuilder::kLoginPanel, StartSceneBuilder::kSignIn, "SaveManager",
                           "ADSManager", "ScreenFader", "SoundController", "NuvioRaycastBlocker",
                           "LoginManager", "LoginUIManager", "Canvas/SplashScene"}) {
    EXPECT_NE(e.Find(path), nullptr) << path;
  }
  // Find passes over inactive objects, which is why a hidden panel reads as null here.
  EXPECT_EQ(e.Find(StartSceneBuilder::kPrivacyPanel), nullptr) << "built hidden";
  EXPECT_EQ(e.Find(StartSceneBuilder::kLoadingPanel), nullptr) << "built hidden";
  EXPECT_EQ(e.Find(StartSceneBuilder::kSignUp), nullptr) << "built hidden";
  ADSManager* ads = ADSManager::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->sdkKey, adverts.sdkKey);
  EXPECT_EQ(ads->sdkKey.size(), 86u);
  EXPECT_EQ(ads->rewardedAdUnitId, adverts.rewardedAdUnitId);
  EXPECT_TRUE(ads->IsDontDestroyOnLoad);
  EXPECT_TRUE(SaveManager::Instance()->IsDontDestroyOnLoad);
  EXPECT_NE(DialogSystem::Instance(), nullptr) << "the login controller made the dialog system";
  int buttons = 0;
  // The argument true brings in inactive buttons too; without it those on the hidden panels would
  // be missing from the count.
  for (ui::Button* b : e.FindObjectsOfType<ui::Button>(true)) {
    // Counts only buttons whose topmost parent is the canvas; others in the scene are left out.
    if (b->gameObject().transform().root().gameObject().name() != "Canvas") continue;
    ++buttons;
    // With no listener a press would do nothing, and with two it would act twice.
    EXPECT_EQ(b->listenerCount(), 1u) << b->gameObject().transform().path();
  }
  EXPECT_EQ(buttons, 8) << "sign in, sign up, register, back, guest, social, accept, read";
  EXPECT_FALSE(e.log().Contains(engine::LogLevel::Error, "")) << "nothing went wrong building it";

  // Only the key is at fault here: it has 5 characters where the shipped one has 86, while both
  // unit ids are well formed.
  EXPECT_THROW(AdvertSettings::Parse(R"({"sdkKey":"short","interstitialAdUnitId":"0123456789abcdef",
                                     "rewardedAdUnitId":"fedcba9876543210"})",
                                     "adverts.json"),
               engine::DataError);
  // The reverse case: the key is the real one and only the rewarded unit id is malformed.
  EXPECT_THROW(
      AdvertSettings::Parse(R"({"sdkKey":")" + adverts.sdkKey +
                                R"(","interstitialAdUnitId":"A71E4C09F3D58B26","rewardedAdUnitId":"x"})",
                            "adverts.json"),
      engine::DataError);
}

TEST(StartSceneBuilder, AHarnessRunFromGuestThroughLogoutToAnOwnAccountAndASecondClientSignsIntoIt) {
  StartHarness h;
  const int ann = h.AddClient();
  const int bob = h.AddClient();

  // ann: the privacy notice, the guest login, the loading screen, the menu with its controller.
  ASSERT_TRUE(
      h.Until(ann, [](engine::Engine& e) { return e.Find(StartSceneBuilder::kPrivacyPanel) != nullptr; }));
  h.On(ann, [](engine::Engine& e) { EXPECT_TRUE(Press(e, "Canvas/Privacy/AcceptButton")); });
  ASSERT_TRUE(
      h.Until(ann, [](engine::Engine& e) { return e.Find(StartSceneBuilder::kLoadingPanel) != nullptr; }));
  ASSERT_TRUE(h.InScene(ann, 1));
  h.On(ann, [](engine::Engine& e) {
    EXPECT_NE(e.FindObjectOfType<ConnectMenu>(), nullptr);
    EXPECT_EQ(SM::LoginInfo()->loginMethod, LoginInfo::LoginMethod::Guest);
    // An amount to follow: set for the guest, expected again after registering, and expected at
    // the end on bob's client.
    SaveManager::SetInt("TotalCoin", 250);
    EXPECT_TRUE(Press(e, "Lobby/LogoutButton"));
  });

  // Back in scene 0 with the login panel; the guest's progress goes into a new own account.
  ASSERT_TRUE(h.InScene(ann, 0));
  ASSERT_TRUE(
      h.Until(ann, [](engine::Engine& e) { return e.Find(StartSceneBuilder::kLoginPanel) != nullptr; }));
  h.On(ann, [](engine::Engine& e) {
    // The notice was accepted earlier in this run and must not come up a second time.
    EXPECT_EQ(e.Find(StartSceneBuilder::kPrivacyPanel), nullptr);
    EXPECT_TRUE(Press(e, std::string(StartSceneBuilder::kSignIn) + "/SignUpButton"));
  });
  ASSERT_TRUE(h.Until(ann, [](engine::Engine& e) { return e.Find(StartSceneBuilder::kSignUp) != nullptr; }));
  h.harness.StepAllFor(0.5f);
  h.On(ann, [](engine::Engine& e) {
    // Made a std::string so that the field names can be appended with +.
    const std::string form = StartSceneBuilder::kSignUp;
    Type(e, form + "/Username", "annplays");
    Type(e, form + "/Password", "secret12");
    // Repeats the password, as the form has a second field for it.
    Type(e, form + "/RePassword", "secret12");
    EXPECT_TRUE(Press(e, form + "/RegisterButton"));
  });
  ASSERT_TRUE(h.InScene(ann, 1));
  h.On(ann, [](engine::Engine&) {
    EXPECT_EQ(SM::LoginInfo()->loginMethod, LoginInfo::LoginMethod::Vornak);
    EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 250) << "the guest's progress came along";
    SaveManager::Save();  // the cloud copy of the account
  });
  // Lets the save reach the shared backend before bob signs in and reads it.
  h.harness.StepAllFor(1.f);

  // bob, on another phone, logs out of his guest and signs into ann's account.
  h.On(bob, [](engine::Engine& e) { EXPECT_TRUE(Press(e, "Canvas/Privacy/AcceptButton")); });
  // There was no need to wait for bob's privacy notice, because his client was stepped all through
  // ann's part.
  ASSERT_TRUE(h.InScene(bob, 1));
  // The result is not checked here; a press that failed would show in the next line, when scene 0
  // is not reached.
  h.On(bob, [](engine::Engine& e) { Press(e, "Lobby/LogoutButton"); });
  ASSERT_TRUE(h.InScene(bob, 0));
  ASSERT_TRUE(
      h.Until(bob, [](engine::Engine& e) { return e.Find(StartSceneBuilder::kLoginPanel) != nullptr; }));
  h.On(bob, [](engine::Engine& e) {
    const std::string form = StartSceneBuilder::kSignIn;
    Type(e, form + "/Username", "annplays");
    Type(e, form + "/Password", "secret12");
    EXPECT_TRUE(Press(e, form + "/SignInButton"));
  });
  ASSERT_TRUE(h.InScene(bob, 1));
  h.On(bob, [](engine::Engine&) {
    EXPECT_EQ(SM::Profile()->Username(), "annplays");
    // Bob's folder never held 250, so the amount can only have come from the account in the
    // backend.
    EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 250) << "the cloud copy reached the second phone";
  });
}
