// A scene object: name, tag, layer, active flag, transform and components.
//
// Objects are created through the engine (CreateGameObject, a scene builder, a template) and owned by
// it; game code holds raw pointers for the current step and Ref<> across steps. Callers may rely on:
// - activeInHierarchy is activeSelf of the object and of every parent.
// - Component lookup returns the first match in attach order; the "InChildren" forms search the object
//   itself first, then its descendants depth-first in sibling order, skipping inactive ones unless
//   asked; "InParent" searches the object, then each parent up to the root.
// - SendMessage reaches every component of an active object that has the named method, enabled or
//   not; an object with no receiver is not an error.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activates or deactivates this object; the change reaches every descendant whose own flag is set.
  void SetActive(bool value);

  // Id of the scene the object belongs to (see SceneManager); kept-alive objects report kKeepAliveScene.
  int sceneHandle() const { return sceneHandle_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this object that has it; true if any had it.
  bool SendMessage(const std::string& method, const MethodArg& arg = {});
  // Same, on this object and every active descendant.
  bool BroadcastMessage(const std::string& method, const MethodArg& arg = {});
  // Same, on this object and each parent up to the root.
  bool SendMessageUpwards(const std::string& method, const MethodArg& arg = {});

  Engine& engine() const { return engine_; }

 private:
  friend class Engine;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> c);
  // Re-evaluates activeInHierarchy after a parent change; `wasActive` is the value before it.
  void OnHierarchyChanged(bool wasActive);
  void PropagateActive(bool parentActive);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int sceneHandle_ = 0;
  std::size_t slot_ = 0;  // index in the engine's object list
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
