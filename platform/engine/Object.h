// Base of everything the engine owns (game objects and components) and the weak handle to it.
//
// Callers may rely on:
// - `Ref<T>` never dangles: once the engine has really destroyed the object (at the end of the frame
//   in which Destroy was asked, or when its scene unloads), every Ref to it reads as absent
//   (`!ref`, `ref.get() == nullptr`), exactly as the game's "is it still there?" guards expect.
// - A Ref is cheap to copy and compares by identity; two absent Refs compare equal.
// - Refs are per client: never hand one to another client's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; the object clears `ptr` as it dies.
struct LifeToken {
  Object* ptr = nullptr;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique per client, never reused; handy in logs and stable orders.
  std::uint64_t instanceId() const { return instanceId_; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  // True once the engine has begun to destroy this object, until it is freed. A game object's flag is
  // set, with its whole subtree's, before any of their components is disabled or destroyed; each
  // component's just before its own teardown (its OnDestroy when its object goes; its OnDisable when
  // it is destroyed alone), in component order. Destruction begins at the end of the frame in which a
  // Destroy falls due, at a scene unload and at engine shutdown. A Destroy only asked for does not set
  // it: until then the object lives on as before, found by searches and reached by messages.
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  friend class Engine;
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<LifeToken> token_;
  std::uint64_t instanceId_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT: implicit, as the game assigns raw pointers to fields
    if (p) token_ = static_cast<const Object*>(p)->lifeToken();
    ptr_ = p;
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return token_ && token_->ptr ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    token_.reset();
    ptr_ = nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine
