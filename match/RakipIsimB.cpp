#include "match/RakipIsimB.h"

#include "match/RoomController.h"

void RakipIsimB::Awake() {
  if (singleMode) {
    if (ui::Label* tag = nameText.get()) {
      tag->setText("Enemy");
      tag->setColor(ui::Color(1.f, 0.f, 0.f, 1.f));
    }
    return;
  }
  IsimColor();
}

void RakipIsimB::IsimColor() {
  const RoomController* rc = RoomController::Static();
  const bool friendly = rc && rc->ourTeam == teamID;
  if (ui::Label* tag = nameText.get())
    tag->setColor(friendly ? ui::Color(0.f, 1.f, 0.f, 1.f) : ui::Color(1.f, 0.f, 0.f, 1.f));
}

void RakipIsimB::Update() {
  const engine::Camera* cam = mainCamera.get();
  const engine::GameObject* camObject = mainCameraT.get();
  if (cam && camObject && camObject->activeInHierarchy()) {
    if (engine::GameObject* tag = nameLabelTransform.get())
      tag->transform().LookAt(camObject->transform().position());
    return;
  }
  if (engine::Camera* current = engine::Camera::main()) {
    mainCamera = current;
    mainCameraT = &current->gameObject();
  }
}
