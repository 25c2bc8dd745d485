#include "services/BriskController.h"

void BriskController::Initiliaze() {
  // Not built yet: the billboard service's hooks (scene change, its two notifications, the spawn event)
}
