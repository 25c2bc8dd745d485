/*
 * Keeps a cached active-in-hierarchy flag in step with the object's own flag and its parent's, and
 * has the engine activate or deactivate components when the cached value flips. SetActive and
 * OnHierarchyChanged work out the parent's state and pass it to PropagateActive, which recurses
 * through the children. The message calls read that cached flag and dispatch by name through each
 * component's method table.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before the engine is told, because a component's own lookups go through gameObject_.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  engine_.OnComponentAttached(*raw);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const Transform* p = transform_.parent();
  PropagateActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnHierarchyChanged(bool wasActive) {
  const Transform* p = transform_.parent();
  const bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
  if ((activeSelf_ && parentActive) != wasActive) PropagateActive(parentActive);
}

void GameObject::PropagateActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  // Ends the walk where nothing flips: a child whose own flag is off stays false when its parent
  // wakes, so its descendants are not visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: enable and disable steps may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyRequested_) continue;
    if (now) {
      if (engine_.constructionDepth_ > 0 && !c.awakened_) continue;  // woken when the scope closes
      engine_.Activate(c);
    } else {
      engine_.Deactivate(c, true);
    }
  }
  for (std::size_t i = 0; i < transform_.children().size(); ++i) {
    transform_.children()[i]->gameObject().PropagateActive(now);
  }
}

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
  if (!activeInHierarchy_) return false;
  bool any = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyRequested_ || !c.Methods().Has(method)) continue;
    any = true;
    // A receiver that rejects the argument still counts as found, so the result stays true.
    if (!c.Methods().Call(c, method, arg)) {
      Debug::LogError("SendMessage " + method + " on " + name_ + " has a wrong argument type");
    }
  }
  return any;
}

bool GameObject::BroadcastMessage(const std::string& method, const MethodArg& arg) {
  if (!activeInHierarchy_) return false;
  bool any = SendMessage(method, arg);
  // Iterates over a copy, so a receiver that reparents children does not disturb the loop.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) any = child->gameObject().BroadcastMessage(method, arg) || any;
  return any;
}

bool GameObject::SendMessageUpwards(const std::string& method, const MethodArg& arg) {
  bool any = false;
  // The call stands left of the ||, so an earlier hit cannot short-circuit it. An inactive object
  // receives nothing, but the walk still goes on to its parents.
  for (Transform* t = &transform_; t; t = t->parent()) any = t->gameObject().SendMessage(method, arg) || any;
  return any;
}

}  // namespace engine
