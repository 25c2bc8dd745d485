/*
 * Start schedules the delayed destruction once, reading timeOut only then.
 */
#include "player/BulletAutoDestroy.h"

#include "platform/engine/Engine.h"

void BulletAutoDestroy::Start() {
  engine().Destroy(&gameObject(), timeOut);
}
