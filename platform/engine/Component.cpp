/*
 * Gives a component access to its object and engine, and turns its requests into engine calls.
 * Everything goes through gameObject_, which must be set first; the engine and its routine
 * scheduler keep the pending calls and routines, while setEnabled changes the local flag and lets
 * the engine run the matching callback.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
  return gameObject_->CompareTag(t);
}
Engine& Component::engine() const {
  return gameObject_->engine();
}

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or on an inactive object only the flag changes; Engine::Activate reads it later.
  if (!awakened_ || destroyRequested_ || !gameObject_->activeInHierarchy()) return;
  if (value) {
    engine().CallEnable(*this);
  } else {
    engine().Deactivate(*this, false);  // routines keep running while only the component is off
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // release() hands over the coroutine, so a refused one has to be destroyed here.
  auto h = routine.release();
  if (!h) return {};
  if (!gameObject_->activeInHierarchy() || destroyRequested_) {
    h.destroy();
    Debug::LogWarning("Coroutine couldn't be started because the the game object '" + name() +
                      "' is inactive!");
    return {};
  }
  return engine().routines().Start(*this, h);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle.valid()) engine().routines().Stop(handle.state());
}

void Component::StopAllRoutines() {
  engine().routines().StopAll(*this);
}

void Component::Invoke(const std::string& method, float delay) {
  // A negative rate marks a single call, which RunInvokes drops once it has come due.
  engine().AddInvoke(*this, method, delay, -1.f);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  engine().AddInvoke(*this, method, delay, rate);
}

void Component::CancelInvoke() {
  // A null name matches all pending calls of this component.
  engine().CancelInvokes(*this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
  engine().CancelInvokes(*this, &method);
}
bool Component::IsInvoking() const {
  return engine().HasInvoke(*this, nullptr);
}
bool Component::IsInvoking(const std::string& method) const {
  return engine().HasInvoke(*this, &method);
}

}  // namespace engine
