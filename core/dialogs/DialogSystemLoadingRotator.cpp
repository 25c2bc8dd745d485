/*
 * Turns the spinner each frame: at 200 degrees per second, 0.02 s gives -4 degrees.
 */
#include "core/dialogs/DialogSystemLoadingRotator.h"

void DialogSystemLoadingRotator::Update() {
  if (_transform)
    _transform->Rotate(engine::Vec3{0.f, 0.f, -RotateSpeed * engine::Time::unscaledDeltaTime()});
}
