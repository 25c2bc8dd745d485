/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent links on each call. Nothing is cached, so a change to a parent shows at once in
 * its descendants, and the cost of a query grows with depth. World setters convert back through
 * the parent before storing. SetParent keeps parent_ and the parent's children_ in step, and the
 * searches and sibling methods rely on that.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
Mat4 LocalMatrix(const Vec3& p, const Quat& q, const Vec3& s) {
  Mat4 m = glm::mat4_cast(q);
  // Scaling the columns of the rotation matrix gives rotation times scale, so a point is scaled
  // first, then rotated, then moved. With scale (2, 1, 1), no rotation and position (5, 0, 0), the
  // point (1, 0, 0) lands on (7, 0, 0).
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vec4(p, 1.f);
  return m;
}
}  // namespace

Mat4 Transform::localToWorldMatrix() const {
  const Mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const {
  // Needs a nonzero scale on every axis up to the root, as a matrix flattened by a zero scale has
  // no inverse.
  return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.f));
}

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.f)) : p;
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const Quat& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
  // stops rounding errors from building up over repeated turns.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
  return Vec3(localToWorldMatrix() * Vec4(p, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(worldToLocalMatrix() * Vec4(p, 1.f));
}

Vec3 Transform::TransformVector(const Vec3& v) const {
  // With w = 0 the translation column drops out, so scale and rotation apply but position does
  // not; points use w = 1.
  return Vec3(localToWorldMatrix() * Vec4(v, 0.f));
}

Vec3 Transform::InverseTransformVector(const Vec3& v) const {
  return Vec3(worldToLocalMatrix() * Vec4(v, 0.f));
}

void Transform::Translate(const Vec3& delta, Space relativeTo) {
  setPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
  const Quat r = EulerToQuat(eulerDegrees);
  if (relativeTo == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * r);
  } else {
    setRotation(r * rotation());
  }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * AngleAxis(degrees, axis));
  } else {
    setRotation(AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat r = AngleAxis(degrees, axis);
  // Turns the offset from the pivot, then the object itself by the same rotation. A half turn
  // about y around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 dir = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (SqrMagnitude(dir) < 1e-12f) return;
  setRotation(LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The walk includes newParent itself, so parenting to itself is refused too. A cycle would make
  // the recursive world queries endless.
  for (Transform* t = newParent; t; t = t->parent_) {
    if (t == this) return;  // would make a cycle
  }
  // World values and the active state must be read before relinking, because they depend on the
  // old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();

  if (parent_) parent_->RemoveChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);

  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : vec3::one;
    // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. On an
    // axis where the parent's scale is 0 the world value is stored undivided.
    localScale_ = Vec3(ps.x != 0.f ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0.f ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0.f ? worldScale.z / ps.z : worldScale.z);
  }
  owner_.OnHierarchyChanged(wasActive);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& nameOrPath) const {
  const Transform* cur = this;
  std::size_t start = 0;
  while (cur) {
    const std::size_t slash = nameOrPath.find('/', start);
    // For "Arm/Hand" the first round takes "Arm" and sets start to 4, and the second takes "Hand".
    // Each level goes on with the first child of that name and does not come back to try another.
    const std::string part =
        nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    if (slash == std::string::npos) return const_cast<Transform*>(next);
    cur = next;
    start = slash + 1;
  }
  return nullptr;
}

Transform* Transform::FindDeep(const std::string& name) const {
  for (Transform* c : children_) {
    if (c->owner_.name() == name) return c;
    // Searches depth first, so a match inside the first child is returned before a direct second
    // child of the same name.
    if (Transform* d = c->FindDeep(name)) return d;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    // A transform counts as a child of itself.
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::find(v.begin(), v.end(), this));
  // Clamped after the removal, so the index refers to the list without this transform. Moving A to
  // 1 in [A, B, C] leaves [B, C] and gives [B, A, C]; SetAsLastSibling passes 3, which becomes 2.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // SetParent removes each child from children_, so the loop must run over a copy.
  const std::vector<Transform*> copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

std::string Transform::path() const {
  return parent_ ? parent_->path() + "/" + owner_.name() : owner_.name();
}

void Transform::RemoveChild(Transform* child) {
  // Leaves the child's own parent_ unchanged; SetParent sets it right after.
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
