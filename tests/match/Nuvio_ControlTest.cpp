// The HUD's in-match cash grant: its pop-up, sound and blinks on their clock, then the credit of
// "TotalCoin" and its post to the backend currency "GD"; a grant whose HUD goes first is lost.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "core/backend/QuayManager.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "match/Nuvio_Control.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 0.01f;

// One client with a save store logged in to an own account on the embedded backend, a sound player and
// a HUD with the grant's widgets.
class CashGrant : public ::testing::Test {
 protected:
  CashGrant() : e(Config(dir.path())) {}

  void SetUp() override {
    QuayManager::LogOut();  // the backend client's login is per thread, and tests share the thread
    client.UseEmbedded(&server);
    {
      engine::Engine::ConstructionScope scope(e);
      store = e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
      engine::GameObject* soundObject = e.CreateGameObject("SoundController");
      auto* sound = soundObject->AddComponent<SoundController>();
      sound->audioSources.push_back(
          e.CreateGameObject("Channel", &soundObject->transform())->AddComponent<audio::AudioSource>());
      sound->coinSeveral = audio::MakeClip("coinSeveral", 0.05f);
      engine::GameObject* root = e.CreateGameObject("UI Root");
      hud = root->AddComponent<Nuvio_Control>();
      hud->coinPopUpLabel = e.CreateGameObject("CoinPopUp", &root->transform())->AddComponent<ui::Label>();
      hud->toplamCoinText = e.CreateGameObject("Coins", &root->transform())->AddComponent<ui::Label>();
      hud->odulEffectSprite = e.CreateGameObject("Sparkle", &root->transform())->AddComponent<ui::Sprite>();
      hud->odulEffectSprite->setEnabled(false);
    }
    std::optional<bool> registered;
    QuayManager::RegisterWithVornak("payer", "password1", [&](bool ok, ServerErrorPtr) { registered = ok; });
    for (int i = 0; i < 600 && !registered; ++i) e.Step(kFrame);
    ASSERT_TRUE(registered.value_or(false));
    playerId = QuayManager::quayID;
    if (!store->loginInfo) store->loginInfo = std::make_shared<LoginInfo>();
    store->loginInfo->loginMethod = LoginInfo::LoginMethod::Vornak;
    store->LoadProfile("payer");
    e.Step(kFrame);
  }
  void TearDown() override { QuayManager::LogOut(); }

  std::int64_t Backend() { return server.service().Balance(playerId, "GD").value_or(0); }
  // Steps until `seconds` of game time have passed since `start`.
  void StepTo(double start, double seconds) {
    while (engine::Time::time() - start < seconds - 1e-6) e.Step(kFrame);
  }

  testsupport::TempDir dir;
  engine::Engine e;
  backend::LocalBackend server;
  backend::BackendClient& client = backend::BackendClient::Current();
  SaveManager* store = nullptr;
  Nuvio_Control* hud = nullptr;
  std::string playerId;

 private:
  static engine::EngineConfig Config(const std::string& path) {
    engine::EngineConfig c;
    c.app.persistentDataPath = path;
    return c;
  }
};

}  // namespace

TEST_F(CashGrant, ThePopUpSoundAndBlinksComeFirstThenTheCoinsAreSavedAndPosted) {
  SaveManager::SetInt("TotalCoin", 100);
  const audio::AudioRecorder& played = audio::AudioRecorder::Current();
  const double start = engine::Time::time();
  hud->OdulVerOyunIci(15);
  StepTo(start, 0.15);
  EXPECT_EQ(hud->coinPopUpLabel->text(), "");
  StepTo(start, 0.25);
  EXPECT_EQ(hud->coinPopUpLabel->text(), "+15");
  EXPECT_EQ(played.CountClip("coinSeveral"), 0);
  int blinks = 0;
  bool lit = false;
  while (engine::Time::time() - start < 1.2) {
    e.Step(kFrame);
    if (hud->odulEffectSprite->enabled() && !lit) ++blinks;
    lit = hud->odulEffectSprite->enabled();
  }
  EXPECT_EQ(played.CountClip("coinSeveral"), 1) << "1.05 s after the grant";
  EXPECT_EQ(blinks, 4);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), 100) << "not before the blinks end";
  EXPECT_EQ(Backend(), 0);
  StepTo(start, 1.3);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), 115);
  EXPECT_EQ(hud->toplamCoin, 115);
  EXPECT_EQ(hud->toplamCoinText->text(), "115");
  for (int i = 0; i < 5; ++i) e.Step(kFrame);
  EXPECT_EQ(Backend(), 15) << "the grant, not the balance, is posted";
}

TEST_F(CashGrant, AGrantWhoseHudGoesFirstIsLostAndABalanceStopsAtTheLargestInt) {
  SaveManager::SetInt("TotalCoin", INT_MAX - 5);
  const double start = engine::Time::time();
  hud->OdulVerOyunIci(10);
  StepTo(start, 1.3);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), INT_MAX);

  SaveManager::SetInt("TotalCoin", 40);
  const double second = engine::Time::time();
  hud->OdulVerOyunIci(10);
  StepTo(second, 1.0);
  e.Destroy(&hud->gameObject());  // the match scene closes
  StepTo(second, 2.0);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), 40);
  EXPECT_EQ(Backend(), 10) << "only the first grant reached the backend";
}
