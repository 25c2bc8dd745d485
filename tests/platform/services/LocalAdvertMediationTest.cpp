/*
 * Drives the local ad service through a stepped engine and checks the exact order of its events.
 * AdWorld sets short timings and turns the events into text lines, so a test scripts an outcome,
 * loads or shows an ad, steps time with For and compares the lines. Both formats write to one
 * list, which keeps the order across them too. An outcome has to be scripted before the Load or
 * Show it is meant for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/LocalAdvertMediation.h"

using services::AdFormat;

namespace {

// Writes every event of both formats as one line, in order.
struct AdWorld {
  engine::Engine e;
  services::LocalAdvertMediation ads;
  std::vector<std::string> lines;

  // The handlers capture this, so an AdWorld has to stay at the address where it was built; after
  // a copy or a move they would still write to the old object.
  AdWorld() {
    ads.loadDelay = 0.5;
    ads.showSeconds = 2.0;
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      auto& ev = ads.Events(f);
      ev.loaded.Subscribe([this](const std::string& u, const services::AdInfo& i) {
        // std::to_string prints six decimals, so a revenue of 0.0025 gives "0.002500", and its
        // first six characters are "0.0025".
        lines.push_back("loaded " + u + " " + std::to_string(i.revenue).substr(0, 6));
      });
      ev.loadFailed.Subscribe([this](const std::string& u, const services::AdErrorInfo& i) {
        lines.push_back("loadFailed " + u + " " + i.message);
      });
      ev.displayed.Subscribe(
          [this](const std::string& u, const services::AdInfo&) { lines.push_back("displayed " + u); });
      ev.displayFailed.Subscribe(
          [this](const std::string& u, const services::AdErrorInfo& i, const services::AdInfo&) {
            lines.push_back("displayFailed " + u + " " + i.message);
          });
      ev.clicked.Subscribe(
          [this](const std::string& u, const services::AdInfo&) { lines.push_back("clicked " + u); });
      ev.hidden.Subscribe(
          [this](const std::string& u, const services::AdInfo&) { lines.push_back("hidden " + u); });
      ev.rewardReceived.Subscribe(
          [this](const std::string& u, const services::AdReward& r, const services::AdInfo&) {
            lines.push_back("reward " + u + " " + r.ToString());
          });
    }
    ads.sdkInitialized.Subscribe([this] { lines.push_back("initialised"); });
  }
  void For(float s) { e.StepFor(s, 0.05f); }
  void Start() {
    ads.SetSdkKey("key");
    ads.InitializeSdk();
    For(1.f);
  }
};

}  // namespace

TEST(LocalAdvertMediation, InitialiseLoadShowAndRewardInOrder) {
  AdWorld w;
  w.ads.InitializeSdk();
  w.For(1.f);
  EXPECT_TRUE(w.e.log().Contains(engine::LogLevel::Error, "no SDK key"));
  EXPECT_FALSE(w.ads.IsInitialized());

  w.Start();
  // The attempt without a key raised no event, so the one line here comes from Start, which sets
  // the key first.
  EXPECT_EQ(w.lines, (std::vector<std::string>{"initialised"}));
  w.ads.Load(AdFormat::Rewarded, "r1");
  w.ads.Load(AdFormat::Rewarded, "r1");
  EXPECT_FALSE(w.ads.IsReady(AdFormat::Rewarded, "r1"));
  // 0.6 s is just past the 0.5 s load delay.
  w.For(0.6f);
  EXPECT_TRUE(w.ads.IsReady(AdFormat::Rewarded, "r1"));
  EXPECT_EQ(w.ads.loadRequests(AdFormat::Rewarded), 2);

  w.ads.ClickNextShow(AdFormat::Rewarded);
  w.ads.Show(AdFormat::Rewarded, "r1");
  EXPECT_FALSE(w.ads.IsReady(AdFormat::Rewarded, "r1")) << "a shown ad is consumed";
  // 3 s outlasts the 2 s show, so hidden is in the list; the reward is expected before it.
  w.For(3.f);
  EXPECT_EQ(w.lines, (std::vector<std::string>{"initialised", "loaded r1 0.0025", "displayed r1",
                                               "clicked r1", "reward r1 Reward: 1 coins", "hidden r1"}))
      << "a second load of a loading unit answers nothing more";
}

TEST(LocalAdvertMediation, ScriptedFailuresEarlyCloseAndNoFill) {
  AdWorld w;
  w.ads.Load(AdFormat::Interstitial, "i1");
  w.For(1.f);
  EXPECT_EQ(w.lines.back(), "loadFailed i1 The mediation service is not initialised");

  w.Start();
  w.ads.FailLoads(AdFormat::Rewarded, services::LocalAdvertMediation::kAlways);
  for (int i = 0; i < 3; ++i) {
    w.ads.Load(AdFormat::Rewarded, "r1");
    w.For(1.f);
    EXPECT_EQ(w.lines.back(), "loadFailed r1 No Fill");
  }
  // Zero ends the standing failure; without it the rewarded load further down would answer No Fill
  // as well.
  w.ads.FailLoads(AdFormat::Rewarded, 0);

  w.ads.Show(AdFormat::Rewarded, "r1");
  w.For(0.2f);
  EXPECT_EQ(w.lines.back(), "displayFailed r1 No ad is ready to show");

  w.lines.clear();
  w.ads.Load(AdFormat::Rewarded, "r1");
  w.For(1.f);
  w.ads.CloseEarlyNextShow(AdFormat::Rewarded);
  w.ads.Show(AdFormat::Rewarded, "r1");
  w.For(3.f);
  EXPECT_EQ(w.lines, (std::vector<std::string>{"loaded r1 0.0025", "displayed r1", "hidden r1"}));

  w.lines.clear();
  w.ads.Load(AdFormat::Interstitial, "i1");
  w.For(1.f);
  w.ads.FailNextShow(AdFormat::Interstitial);
  w.ads.Show(AdFormat::Interstitial, "i1");
  w.For(0.2f);
  EXPECT_EQ(w.lines, (std::vector<std::string>{"loaded i1 0.0025", "displayFailed i1 Ad failed to play"}));
  // A show that failed to play uses up the ad too, so the unit needs a new Load.
  EXPECT_FALSE(w.ads.IsReady(AdFormat::Interstitial, "i1"));
}
