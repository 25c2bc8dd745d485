/*
 * Holds the client's billboard service in a slot that also owns the two notifications and the
 * frame hook. Current() makes the embedded default on first need, while Install swaps only the
 * pointer, so subscribers and the hook carry over. Subscribing goes straight to the slot and
 * creates no service.
 */
#include "platform/services/BillboardAds.h"

#include "platform/engine/Engine.h"
#include "platform/services/EmbeddedBillboardAds.h"

namespace services {

// The client's installed service and its notifications; the one Services hook steps whichever service
// is installed, so a replaced service leaves nothing behind in the frame.
struct BillboardAdsSlot {
  std::shared_ptr<BillboardAds> service;
  engine::Event<const BillboardAd&> delivered;
  engine::Event<const BillboardAd&> viewed;

  BillboardAdsSlot() {
    // The hook captures this slot's address and reads `service` afresh each frame, so it needs no
    // new registration after an Install. The pointer is null until Current() or Install fills it,
    // hence the check before the step.
    engine::Engine::Current().AddHook(engine::Phase::Services, [this] {
      std::shared_ptr<BillboardAds> keep = service;  // a callback may install another
      if (keep) keep->ServicesStep();
    });
  }
  static BillboardAdsSlot& Current() { return engine::Engine::Current().Service<BillboardAdsSlot>(); }
};

BillboardAds& BillboardAds::Current() {
  BillboardAdsSlot& slot = BillboardAdsSlot::Current();
  if (!slot.service) slot.service = std::make_shared<EmbeddedBillboardAds>();
  return *slot.service;
}

void BillboardAds::Install(std::shared_ptr<BillboardAds> service) {
  // The slot drops its hold on the old service at once; if that service is in the middle of its
  // step, the hook's own shared pointer keeps it alive until the step returns.
  BillboardAdsSlot::Current().service =
      service ? std::move(service) : std::make_shared<EmbeddedBillboardAds>();
}

engine::Event<const BillboardAd&>& BillboardAds::adDelivered() {
  return BillboardAdsSlot::Current().delivered;
}

engine::Event<const BillboardAd&>& BillboardAds::unitViewed() {
  return BillboardAdsSlot::Current().viewed;
}

std::string BillboardAgeSegmentName(BillboardAgeSegment segment) {
  switch (segment) {
    case BillboardAgeSegment::Unknown: return "Unknown";
    case BillboardAgeSegment::Under18: return "Under18";
    case BillboardAgeSegment::From18To24: return "From18To24";
    case BillboardAgeSegment::From25To34: return "From25To34";
    case BillboardAgeSegment::From35To44: return "From35To44";
    case BillboardAgeSegment::From45To54: return "From45To54";
    case BillboardAgeSegment::Over54: return "Over54";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

std::string BillboardGenderName(BillboardGender gender) {
  switch (gender) {
    case BillboardGender::Unknown: return "Unknown";
    case BillboardGender::Male: return "Male";
    case BillboardGender::Female: return "Female";
    case BillboardGender::Other: return "Other";
  }
  return "Unknown";
}

}  // namespace services
