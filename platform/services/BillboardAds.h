// The in-scene billboard advert service: adverts drawn on billboards inside the 3D maps, which needs
// the camera the player looks through. The game hands it the main camera, initialises it with what it
// knows of the player, terminates it, and may listen to its two notifications.
//
// Callers may rely on:
// - Current() is the current client's service: the embedded default (EmbeddedBillboardAds.h) until a
//   test installs another; Install(nullptr) puts a fresh default back.
// - The notifications belong to the client, not to the service installed: a handler subscribed
//   before an Install still hears the new service. They, and every callback, run on the client's main
//   thread in the Services phase of a frame.
// - The service may fail; its failures reach the game only as a false in the initialise callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace engine {
class Camera;
}

namespace services {

enum class BillboardAgeSegment { Unknown, Under18, From18To24, From25To34, From35To44, From45To54, Over54 };
enum class BillboardGender { Unknown, Male, Female, Other };

struct BillboardUser {
  BillboardAgeSegment ageSegment = BillboardAgeSegment::Unknown;
  BillboardGender gender = BillboardGender::Unknown;
};

// One billboard unit and the advert it shows.
struct BillboardAd {
  std::string unitId;
  std::string adId;
};

class BillboardAds {
 public:
  using InitCallback = std::function<void(bool ok)>;

  virtual ~BillboardAds() = default;

  static BillboardAds& Current();
  static void Install(std::shared_ptr<BillboardAds> service);

  // Raised when an advert has arrived for a unit, and when a unit's advert has been seen.
  static engine::Event<const BillboardAd&>& adDelivered();
  static engine::Event<const BillboardAd&>& unitViewed();

  // The camera the billboards are seen through; nullptr clears it. Kept as a weak handle.
  virtual void SetMainCamera(engine::Camera* camera) = 0;
  // Starts (or starts again) a session for this player; `done`, when given, hears whether it worked.
  virtual void Initialize(const BillboardUser& user, InitCallback done = nullptr) = 0;
  // Ends the session: no advert arrives or is counted until the next Initialize.
  virtual void Terminate() = 0;

 protected:
  // Called once per frame in the Services phase on the installed service.
  virtual void ServicesStep() {}
  static void NotifyAdDelivered(const BillboardAd& ad) { adDelivered().Invoke(ad); }
  static void NotifyUnitViewed(const BillboardAd& ad) { unitViewed().Invoke(ad); }

 private:
  friend struct BillboardAdsSlot;
};

std::string BillboardAgeSegmentName(BillboardAgeSegment segment);
std::string BillboardGenderName(BillboardGender gender);

}  // namespace services
