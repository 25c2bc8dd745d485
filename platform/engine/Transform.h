// The pose of a game object and its place in the hierarchy.
//
// Every GameObject owns exactly one Transform; it is not a component and cannot be removed. The local
// pose (position, rotation, scale relative to the parent) is stored; world values are derived from the
// parent chain when read and converted back when written. Children are kept in sibling order.
// Re-parenting goes through SetParent so the owning objects' active-in-hierarchy state stays right.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local pose.
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) { localPosition_ = p; }
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

  // World pose.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(EulerToQuat(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 lossyScale() const;
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 right() const { return rotation() * vec3::right; }
  Vec3 up() const { return rotation() * vec3::up; }
  void setForward(const Vec3& f) { setRotation(LookRotation(f, vec3::up)); }

  // Conversions. Points take position, rotation and scale; directions only rotation; vectors rotation
  // and scale.
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  Vec3 TransformVector(const Vec3& v) const;
  Vec3 InverseTransformVector(const Vec3& v) const;

  // Motion.
  void Translate(const Vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = vec3::up);
  void LookAt(const Transform& target, const Vec3& worldUp = vec3::up) { LookAt(target.position(), worldUp); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Moves this transform under `newParent` (nullptr: to the root). With worldPositionStays the world
  // pose is kept; otherwise the local pose is kept. Refuses to parent under itself or a descendant.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Child by sibling index; nullptr when out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path of names separated by '/' ("Body/Spine/Chest"); nullptr if none.
  // Inactive children are found too.
  Transform* Find(const std::string& nameOrPath) const;
  // Depth-first search of every descendant by name.
  Transform* FindDeep(const std::string& name) const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  // Full path from the root, names joined by '/'.
  std::string path() const;

 private:
  friend class GameObject;
  friend class Engine;
  void RemoveChild(Transform* child);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_ = vec3::zero;
  Quat localRotation_ = IdentityQuat();
  Vec3 localScale_ = vec3::one;
};

}  // namespace engine
