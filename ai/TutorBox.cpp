#include "ai/TutorBox.h"

void TutorBox::OnTriggerEnter(physics::Collider& other) {
  if (!other.CompareTag("Player")) return;
  physics::Collider* volume = boxColider.get();
  if (volume && !volume->enabled()) return;
  // Not built yet: Nuvio_Control::FireTutorBaslat, the fire step of the HUD's tutorial.
  if (volume) volume->setEnabled(false);
}
