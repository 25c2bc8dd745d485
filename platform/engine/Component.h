// A behaviour attached to a game object: the unit of game code.
//
// The engine calls the virtual steps below; see Engine.h for the frame order. Callers may rely on:
// - Awake runs once, when the component first exists on an object that is active in the hierarchy
//   (for objects built by a scene or template builder: after the builder has finished wiring).
// - OnEnable runs right after Awake when the component is enabled, and again every time it becomes
//   enabled on an active object; OnDisable is its mirror. A component that disables itself in Awake
//   gets neither OnEnable nor Start until it is enabled.
// - Start runs once, before the component's first fixed or frame step, and only while enabled.
// - Update, FixedUpdate, LateUpdate and OnGUI run only for started components that are enabled on
//   active objects.
// - Trigger and controller-hit callbacks reach every component of the object, enabled or not.
// - Routines belong to the component that started them: deactivating or destroying its object stops
//   them; disabling only the component does not. Delayed and repeated calls by name keep running
//   while the object is inactive and end when the component is destroyed or they are cancelled.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace physics {
class Collider;
struct ControllerColliderHit;
struct Collision;
}  // namespace physics

namespace engine {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled, awake and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return enableCalled_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Timed routines (see Routine.h). Starting on an inactive object logs a warning and returns an empty
  // handle, as there is nothing to run it.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed and repeated calls of a named method (see MethodTable.h) in game seconds.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  // Named methods of this class; empty unless the class declares ENGINE_NAMED_METHODS.
  static const MethodTable& ClassMethods() {
    static const MethodTable empty;
    return empty;
  }
  virtual const MethodTable& Methods() const { return ClassMethods(); }

  // Engine steps. Public so platform modules (physics, animation) can deliver theirs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(physics::Collider& /*other*/) {}
  virtual void OnTriggerStay(physics::Collider& /*other*/) {}
  virtual void OnTriggerExit(physics::Collider& /*other*/) {}
  virtual void OnCollisionEnter(const physics::Collision& /*collision*/) {}
  virtual void OnControllerColliderHit(const physics::ControllerColliderHit& /*hit*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  Engine& engine() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable has run and OnDisable has not since
  bool startQueued_ = false;
  std::size_t slot_ = 0;      // index in the engine's component list
  bool hadRoutines_ = false;  // lets teardown skip the routine scan
};

}  // namespace engine
