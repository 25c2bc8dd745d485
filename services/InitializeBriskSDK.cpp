/*
 * On start, gives the billboard service its camera first, then initialises it with a
 * default-constructed user.
 */
#include "services/InitializeBriskSDK.h"

#include "platform/services/BillboardAds.h"

void InitializeBriskSDK::Start() {
  if (!GameCamera) GameCamera = engine::Camera::main();
  services::BillboardAds& billboards = services::BillboardAds::Current();
  billboards.SetMainCamera(GameCamera.get());
  billboards.Initialize(services::BillboardUser{});
}
