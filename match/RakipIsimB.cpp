/*
 * Gives a fighter's floating name tag its first colour on waking, then turns it to the camera each
 * frame.
 */
#include "match/RakipIsimB.h"

#include "match/RoomController.h"

void RakipIsimB::Awake() {
  ui::Label* label = nameText.get();
  // A campaign enemy returns no early colour from the team test, so its teamID plays no part here.
  if (!singleMode) return IsimColor();
  if (!label) return;
  label->setText(kCampaignText);
  label->setColor(kFoe);
}

void RakipIsimB::IsimColor() {
  ui::Label* label = nameText.get();
  if (!label) return;
  const RoomController* rc = RoomController::Static();
  label->setColor(rc && rc->ourTeam == teamID ? kFriend : kFoe);
}

void RakipIsimB::Update() {
  engine::GameObject* cam = mainCameraT.get();
  if (mainCamera && cam && cam->activeInHierarchy()) {
    if (engine::GameObject* tag = nameLabelTransform.get())
      tag->transform().LookAt(cam->transform().position());
    return;
  }
  mainCamera = engine::Camera::main();
  mainCameraT = mainCamera ? &mainCamera->gameObject() : nullptr;
}
