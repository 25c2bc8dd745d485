// The "Static()" of a scene component that may have several instances: the instance of T whose
// creation step (Awake) ran last on this client thread.
//
// Callers may rely on:
// - One slot per type and client thread; T's Awake calls Set(this), and T::Static() returns Get().
// - The slot holds a weak handle: once that instance is destroyed Get() gives nullptr, so a scene
//   without one never hands out an earlier scene's.
#pragma once

#include "platform/engine/Object.h"

template <class T>
class LastWoken {
 public:
  static T* Get() { return Slot().get(); }
  static void Set(T* instance) { Slot() = instance; }

 private:
  static engine::Ref<T>& Slot() {
    static thread_local engine::Ref<T> slot;
    return slot;
  }
};
