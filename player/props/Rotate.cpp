/*
 * Scales the turn by the frame time, so its speed is independent of the frame rate.
 */
#include "player/props/Rotate.h"

#include "platform/engine/Engine.h"

void Rotate::Update() {
  transform().Rotate(axis * (engine::Time::deltaTime() * rate), engine::Space::Self);
}
