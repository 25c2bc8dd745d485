// The floating name tag of a computer-controlled fighter that is no networked soldier (the ghost-mode
// bots, and with singleMode the campaign enemies): green for the local player's team, red otherwise
// ("Enemy" in red in the campaign), turned towards the main camera.
//
// Callers may rely on:
// - The colour (and the campaign's text) is set once when the component wakes, from
//   RoomController::Static()->ourTeam at that moment (red without a controller), and again only by
//   IsimColor. The ghost-mode spawner writes the name into nameText.
// - Every frame, while the cached camera's object is active, nameLabelTransform looks at the camera;
//   otherwise the scene's current main camera is cached and the tag turns from the next frame on.
#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class RakipIsimB : public engine::Component {
 public:
  engine::Ref<ui::Label> nameText;
  int teamID = 0;
  bool singleMode = false;
  engine::Ref<engine::GameObject> nameLabelTransform;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> mainCameraT;

  void Awake() override;
  void Update() override;
  void IsimColor();
};
