// The embedded billboard advert service: nothing is drawn; it records every call and plays the
// service's timeline on the engine's real clock, so tests and the headless game see adverts arrive.
//
// Callers may rely on:
// - calls() lists every call in order, as text: "SetMainCamera(<object name>)" or
//   "SetMainCamera(none)", "Initialize(age Unknown, gender Unknown, callback)" (or "no callback"),
//   "Terminate()".
// - Each Initialize's callback answers once, in the Services phase of the next frame: true when the
//   session it started still runs, false when it failed (failInitialize was set when it was called),
//   or was terminated or started over before then.
// - A session that runs delivers one advert (adDelivered: unit `unitId`, ad "ad-<n>", n counting the
//   deliveries of this service from 1) in the Services phase of the first frame after its Initialize
//   whose real time is at least deliveryDelay seconds later; its unit counts as viewed (unitViewed, the
//   same advert) in the first frame at least viewDelay seconds after the delivery in which a main
//   camera is set and still exists.
// - Initialize while a session runs starts it over (timeline from the new call); Terminate ends it,
//   and nothing of it arrives afterwards. Real time is unscaled: a paused game still gets its advert.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/services/BillboardAds.h"

namespace services {

class EmbeddedBillboardAds : public BillboardAds {
 public:
  float deliveryDelay = 2.f;  // real seconds from Initialize to the advert
  float viewDelay = 3.f;      // real seconds from the advert to its view
  bool failInitialize = false;
  std::string unitId = "billboard-1";

  void SetMainCamera(engine::Camera* camera) override;
  void Initialize(const BillboardUser& user, InitCallback done = nullptr) override;
  void Terminate() override;

  const std::vector<std::string>& calls() const { return calls_; }
  engine::Camera* mainCamera() const { return camera_.get(); }
  bool running() const { return running_; }
  const BillboardUser& user() const { return user_; }
  int delivered() const { return deliveries_; }

 protected:
  void ServicesStep() override;

 private:
  struct Answer {
    std::uint64_t frame;  // asked in this frame; answered in a later one
    int session;
    InitCallback done;
  };

  std::vector<std::string> calls_;
  engine::Ref<engine::Camera> camera_;
  BillboardUser user_;
  std::vector<Answer> answers_;
  int session_ = 0;
  bool running_ = false;
  std::uint64_t startFrame_ = 0;
  double startTime_ = 0.0;
  bool adArrived_ = false;
  bool viewed_ = false;
  double arrivedAt_ = 0.0;
  BillboardAd ad_;
  int deliveries_ = 0;
};

}  // namespace services
