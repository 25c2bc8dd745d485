/*
 * Plays an advert session as a small state machine: Initialize resets the timeline, and
 * ServicesStep answers callbacks, then delivers, then reports the view. session_ grows with each
 * Initialize, which lets later steps notice that a session was replaced.
 */
#include "platform/services/EmbeddedBillboardAds.h"

#include "platform/engine/Engine.h"

namespace services {

namespace {
const engine::TimeState& Clock() {
  return engine::Engine::Current().time();
}
// Frames of 1/60 s add up to a delay with rounding; a microsecond short still counts as there.
constexpr double kSlack = 1e-6;
}  // namespace

void EmbeddedBillboardAds::SetMainCamera(engine::Camera* camera) {
  camera_ = camera;
  calls_.push_back("SetMainCamera(" + (camera ? camera->gameObject().name() : std::string("none")) + ")");
}

void EmbeddedBillboardAds::Initialize(const BillboardUser& user, InitCallback done) {
  calls_.push_back("Initialize(age " + BillboardAgeSegmentName(user.ageSegment) + ", gender " +
                   BillboardGenderName(user.gender) + (done ? ", callback)" : ", no callback)"));
  user_ = user;
  ++session_;
  running_ = !failInitialize;
  startFrame_ = Clock().frameCount;
  startTime_ = Clock().realTime;
  adArrived_ = false;
  viewed_ = false;
  // Even a failed start is queued, so the caller hears of it in a later frame and never from
  // inside Initialize.
  if (done) answers_.push_back({startFrame_, session_, std::move(done)});
}

void EmbeddedBillboardAds::Terminate() {
  calls_.push_back("Terminate()");
  running_ = false;
}

void EmbeddedBillboardAds::ServicesStep() {
  const engine::TimeState& clock = Clock();
  // Callbacks first; one may start or end a session, which the steps below then see.
  std::vector<Answer> due;
  for (auto it = answers_.begin(); it != answers_.end();) {
    if (it->frame < clock.frameCount) {
      due.push_back(std::move(*it));
      it = answers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Answer& a : due) {
    const bool ok = running_ && a.session == session_;
    a.done(ok);
  }

  // The frame test holds delivery back to a later frame even when deliveryDelay is 0.
  if (running_ && !adArrived_ && startFrame_ < clock.frameCount &&
      clock.realTime + kSlack >= startTime_ + deliveryDelay) {
    adArrived_ = true;
    arrivedAt_ = clock.realTime;
    ad_ = BillboardAd{unitId, "ad-" + std::to_string(++deliveries_)};
    const int session = session_;
    NotifyAdDelivered(ad_);
    // A handler that calls Terminate leaves session_ alone; the running_ test below covers that
    // case.
    if (session != session_) return;  // a handler started over
  }
  if (running_ && adArrived_ && !viewed_ && camera_ && clock.realTime + kSlack >= arrivedAt_ + viewDelay) {
    viewed_ = true;
    NotifyUnitViewed(ad_);
  }
}

}  // namespace services
