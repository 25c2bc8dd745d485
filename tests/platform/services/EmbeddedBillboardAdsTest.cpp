/*
 * Drives the billboard-advert service frame by frame and compares the exact list of events a game
 * would hear. A fixture installs one embedded service, subscribes to the delivered and viewed
 * events, and turns each event or initialise answer into a line of text stamped with its time. The
 * tests call the service, step the engine in quarter-second frames, and check that list along with
 * the service's own journal of calls. Because the lines carry times, changing a delay or the frame
 * length shifts the expected strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/services/EmbeddedBillboardAds.h"

using services::BillboardAd;
using services::BillboardAds;
using services::BillboardUser;
using services::EmbeddedBillboardAds;

namespace {

// A client with the embedded service installed, a main camera, and a journal of what the game would
// hear, stamped with the real time of the frame.
struct BillboardFixture : ::testing::Test {
  engine::Engine e;
  std::shared_ptr<EmbeddedBillboardAds> ads = std::make_shared<EmbeddedBillboardAds>();
  engine::Camera* camera = nullptr;
  std::vector<std::string> heard;

  void SetUp() override {
    BillboardAds::Install(ads);
    engine::GameObject* go = e.CreateGameObject("Main Camera");
    go->setTag("MainCamera");
    camera = go->AddComponent<engine::Camera>();
    BillboardAds::adDelivered().Subscribe(
        [this](const BillboardAd& ad) { Hear("delivered " + ad.unitId + " " + ad.adId); });
    BillboardAds::unitViewed().Subscribe([this](const BillboardAd& ad) { Hear("viewed " + ad.adId); });
  }
  void Hear(const std::string& what) {
    // Four characters keep two decimals below ten seconds and one from ten on: 5.000000 becomes
    // 5.00, 11.500000 becomes 11.5.
    heard.push_back(what + " at " + std::to_string(engine::Time::realtimeSinceStartup()).substr(0, 4));
  }
  BillboardAds::InitCallback Answer(const std::string& name) {
    return [this, name](bool ok) { Hear(name + (ok ? " ok" : " failed")); };
  }
  // Quarters are exact in binary, so summed frame times land on 2.00 or 4.25 without rounding.
  void Seconds(float s) { e.StepFor(s, 0.25f); }
};

}  // namespace

TEST_F(BillboardFixture, AnAdvertArrivesAndIsViewedOnTheRealClock) {
  engine::Time::setTimeScale(0.f);  // paused game, running service
  BillboardAds::Current().SetMainCamera(camera);
  BillboardAds::Current().Initialize(BillboardUser{}, Answer("init"));
  Seconds(6.f);
  EXPECT_EQ(heard, (std::vector<std::string>{"init ok at 0.25", "delivered billboard-1 ad-1 at 2.00",
                                             "viewed ad-1 at 5.00"}));
  EXPECT_EQ(ads->calls(), (std::vector<std::string>{"SetMainCamera(Main Camera)",
                                                    "Initialize(age Unknown, gender Unknown, callback)"}));
  EXPECT_TRUE(ads->running());
  EXPECT_EQ(ads->mainCamera(), camera);
}

TEST_F(BillboardFixture, FailuresEndsAndRestartsAnswerAsTheyShould) {
  ads->failInitialize = true;
  ads->Initialize({services::BillboardAgeSegment::From18To24, services::BillboardGender::Female},
                  Answer("failing"));
  // Three seconds outlast the two-second delivery delay, so hearing no advert shows that a failed
  // start begins no timeline.
  Seconds(3.f);
  EXPECT_EQ(heard, (std::vector<std::string>{"failing failed at 0.25"}));

  heard.clear();
  ads->failInitialize = false;
  ads->Initialize({}, Answer("first"));
  // Both starts happen at 3.0, yet the failure is stamped 3.25: the answer waits for the next
  // frame instead of coming inside Terminate.
  ads->Terminate();  // before the answer: it fails
  ads->Initialize({}, Answer("second"));
  Seconds(1.f);
  // It is now 4.0. The run begun at 3.0 would deliver at 5.0; restarting moves that to 6.0, and
  // the Terminate at 5.5 comes first. The last start, at 9.5, delivers at 11.5.
  ads->Initialize({});  // starting over again, without a callback: the advert waits for the new timeline
  Seconds(1.5f);
  ads->Terminate();
  Seconds(4.f);
  ads->Initialize({});
  Seconds(2.25f);
  EXPECT_EQ(heard, (std::vector<std::string>{"first failed at 3.25", "second ok at 3.25",
                                             "delivered billboard-1 ad-1 at 11.5"}));
  EXPECT_EQ(ads->calls().back(), "Initialize(age Unknown, gender Unknown, no callback)");
  EXPECT_EQ(ads->calls()[0], "Initialize(age From18To24, gender Female, callback)");
  EXPECT_EQ(std::count(ads->calls().begin(), ads->calls().end(), "Terminate()"), 2);
}

TEST_F(BillboardFixture, AUnitIsViewedOnlyThroughALiveCamera) {
  ads->viewDelay = 1.f;
  ads->Initialize({});
  Seconds(4.f);  // no camera was given
  // The view fell due at 3.0, one second after delivery. That delay ran out without a camera, so
  // the view follows in the first frame that has one, at 4.25 and not at 5.0.
  ads->SetMainCamera(camera);
  Seconds(0.25f);
  EXPECT_EQ(heard, (std::vector<std::string>{"delivered billboard-1 ad-1 at 2.00", "viewed ad-1 at 4.25"}));

  heard.clear();
  ads->Initialize({});
  // Advert 2, numbered on from the earlier run, still arrives, but with the camera component gone
  // it is not viewed.
  e.Destroy(camera->gameObject().GetComponent<engine::Camera>());
  Seconds(5.f);
  EXPECT_EQ(heard, (std::vector<std::string>{"delivered billboard-1 ad-2 at 6.25"}));
  EXPECT_EQ(ads->mainCamera(), nullptr);
}

TEST_F(BillboardFixture, ListenersOutliveAnInstallAndTheDefaultIsEmbedded) {
  auto other = std::make_shared<EmbeddedBillboardAds>();
  other->deliveryDelay = 0.f;
  other->unitId = "board-7";
  BillboardAds::Install(other);
  // Goes to `other`, while the handlers were subscribed with `ads` installed: the events belong to
  // the facade, not to one service.
  BillboardAds::Current().Initialize({});
  Seconds(0.25f);
  EXPECT_EQ(heard, (std::vector<std::string>{"delivered board-7 ad-1 at 0.25"}));
  EXPECT_TRUE(ads->calls().empty());

  BillboardAds::Install(nullptr);
  auto* fresh = dynamic_cast<EmbeddedBillboardAds*>(&BillboardAds::Current());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, other.get());
  EXPECT_TRUE(fresh->calls().empty());
}
