// Base of the scene components of which only one may live at a time (the save store, the fader, the
// login controllers, the advert manager).
//
// Each derived type T has its own slot, per client thread. Callers may rely on:
// - The creation step (Awake) registers the component: when the slot already holds a live component
//   other than this object's own T, it logs "[SingletonComponent] Instance already set for type " +
//   T's full name, destroys this component's object when IsDontDestroyOnLoad is set (at the end of
//   the frame, so the rest of the derived creation step still runs, once) and leaves the slot as it
//   was; otherwise it stores this object's T in the slot and, with IsDontDestroyOnLoad, keeps the
//   object across scene loads. A duplicate without the flag lives on beside the registered one.
// - The slot is never cleared here; once its component is destroyed it reads as empty (Exists()
//   false), because slots hold weak references.
// Derived types that override Awake call SingletonComponent<T>::Awake() first.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

namespace detail {
// The demangled name of a type ("SaveManager", "game::Thing").
std::string DemangledTypeName(const char* mangled);
}  // namespace detail

template <class T>
class SingletonComponent : public engine::Component {
 public:
  bool IsDontDestroyOnLoad = false;

  static T* Instance() { return Slot().get(); }
  static void setInstance(T* value) { Slot() = value; }
  static bool Exists() { return Slot().get() != nullptr; }

  // Registers this component; true when it became the instance.
  bool SetInstance() {
    T* own = gameObject().template GetComponent<T>();
    T* current = Slot().get();
    if (current && current != own) {
      engine::Debug::LogWarning("[SingletonComponent] Instance already set for type " +
                                detail::DemangledTypeName(typeid(T).name()));
      if (IsDontDestroyOnLoad) engine().Destroy(&gameObject());
      return false;
    }
    Slot() = own;
    if (IsDontDestroyOnLoad) engine().DontDestroyOnLoad(&gameObject());
    return true;
  }

  void Awake() override { SetInstance(); }

 private:
  // Carries no data: the editor drew a separator here between the base's setting and the type's own.
  [[maybe_unused]] int Seperator0 = 0;
  static engine::Ref<T>& Slot() {
    static thread_local engine::Ref<T> slot;
    return slot;
  }
};
