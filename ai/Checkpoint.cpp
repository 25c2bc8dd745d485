#include "ai/Checkpoint.h"

#include "core/save/SaveManager.h"
#include "platform/physics/Collider.h"

void Checkpoint::OnTriggerEnter(physics::Collider& other) {
  if (!other.CompareTag("Player")) return;
  physics::Collider* volume = GetComponent<physics::Collider>();
  if (volume && !volume->enabled()) return;
  if (!endGamePoint) {
    // Not built yet: Nuvio_Control::CheckpointAnswer(checkpointID), the HUD's checkpoint dialog.
    return;
  }
  // The level's finish raises the unlocked level each time it runs: the end point acts once.
  if (volume) volume->setEnabled(false);
  SaveManager::SetInt("Checkpoint", checkpointID);
  // Not built yet: Nuvio_Control::SingleplayerFinish, the HUD's level finish.
}
