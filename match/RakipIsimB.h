// The floating name tag of a computer-controlled fighter that is not a networked soldier: a ghost-mode
// bot (whose name the ghost-mode spawner writes into nameText) or, with singleMode set, a campaign enemy.
//
// Callers may rely on:
// - When created it reads "Enemy" in red for a campaign enemy, else takes IsimColor's colour.
// - IsimColor: green while the match controller's ourTeam equals teamID, red otherwise (also with no
//   match controller). The colour changes only through it.
// - Every frame the tag (nameLabelTransform) turns to the cached camera while that camera's object is
//   active; otherwise it caches the scene's main camera, if any, and turns from the next frame on.
#pragma once

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

class RakipIsimB : public engine::Component {
 public:
  static constexpr const char* kCampaignText = "Enemy";
  static constexpr ui::Color kFriend{0.f, 1.f, 0.f, 1.f};
  static constexpr ui::Color kFoe{1.f, 0.f, 0.f, 1.f};

  engine::Ref<ui::Label> nameText;
  int teamID = 0;  // the fighter's team, 1 or 2
  bool singleMode = false;
  engine::Ref<engine::GameObject> nameLabelTransform;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> mainCameraT;

  void Awake() override;
  void Update() override;

  void IsimColor();
};
