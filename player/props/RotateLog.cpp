/*
 * Keeps its own running angle, so rotation applied by other code is overwritten every frame.
 */
#include "player/props/RotateLog.h"

#include "platform/engine/Engine.h"

void RotateLog::Start() {
  angle = transform().eulerAngles();
}

void RotateLog::Update() {
  angle.y += engine::Time::deltaTime() * 100.f;
  transform().setEulerAngles(angle);
}
