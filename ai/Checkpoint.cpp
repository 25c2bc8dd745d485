#include "ai/Checkpoint.h"

void Checkpoint::OnTriggerEnter(physics::Collider& /*other*/) {
  // Not built yet: the checkpoint dialog and the level's finish come with the campaign HUD.
}
