// Colliders, bodies and joints entering and leaving the Bullet world, and the shapes built for them.
#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics::detail {

namespace {

// Keeps the Bullet world in step with the game's colliders, bodies and joints through proxy
// records that own the Bullet objects. A collider either lends its shape to the rigid body on its
// own object, as that body's primary, or gets a collision object of its own. Changes to shape or
// settings follow one path: out of the world, rebuild, back in, because Bullet reads shape, flags
// and bounds when an object enters. Leaving the world also drops a body's constraints, so joints
// are only marked dirty here and BuildJoints makes them later.
constexpr float kMinExtent = 1e-4f;

// Decides which broad-phase pairs Bullet keeps; see WorldImpl::NeedsPair.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const WorldImpl& w) : world_(w) {}
  // Bullet asks this when two bounds start to overlap and keeps the answer as long as the pair
  // lives. A later change to anything NeedsPair reads therefore needs RefreshFilter to be noticed.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const ColliderProxy* a = WorldImpl::ProxyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ColliderProxy* b = WorldImpl::ProxyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && world_.NeedsPair(*a, *b);
  }

 private:
  const WorldImpl& world_;
};

// Scales read back from a rotated transform carry rounding noise; only real changes count.
bool ScaleChanged(const engine::Vec3& now, const engine::Vec3& built) {
  const engine::Vec3 d = glm::abs(now - built);
  // The tolerance is relative above a scale of 1 and absolute below it: a built scale of 50 allows
  // 0.005 of drift, one of 0.2 allows 0.0001.
  const engine::Vec3 tolerance = 1e-4f * glm::max(glm::abs(built), engine::Vec3(1.f));
  return d.x > tolerance.x || d.y > tolerance.y || d.z > tolerance.z;
}

// Drops the record `p` from the list that owns it.
template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& owned, const T* p) {
  // `p` must be in the list, since erasing the end iterator is undefined. The record is destroyed
  // here, so pointers to it have to be cleared beforehand.
  owned.erase(std::find_if(owned.begin(), owned.end(), [p](const auto& q) { return q.get() == p; }));
}

// A mesh shape needs a mesh without problems; every other shape can be built from any description.
bool Buildable(const ShapeDesc& desc) {
  return desc.kind != ShapeDesc::Kind::Mesh || (desc.mesh && desc.mesh->Problem().empty());
}

float MaxComponent(const engine::Vec3& v) {
  return std::max(v.x, std::max(v.y, v.z));
}

// Bullet's damping factor per second that gives RigidBody's drag rule (velocity times 1 / (1 + drag * dt)
// per step) at the fixed step `dt`.
float DampingFor(float drag, float dt) {
  // The negated tests also send NaN to zero damping, and they keep the division by `dt` below from
  // seeing zero.
  if (!(drag > 0.f) || !(dt > 0.f)) return 0.f;
  // Bullet multiplies velocity by pow(1 - damping, dt) each step, so the per-step factor is raised
  // to 1 / dt here. With drag 1 and dt 0.02 the factor is 0.980, its 50th power 0.372 and the
  // damping 0.628.
  const float perStep = 1.f / (1.f + drag * dt);
  return std::clamp(1.f - std::pow(perStep, 1.f / dt), 0.f, 1.f);
}

}  // namespace

// A primary collider answers with its body's Bullet object, even if a standalone object from
// earlier is still held in `object`. The result is null for a collider that has neither yet.
btCollisionObject* ColliderProxy::bt() const {
  return primaryOf ? static_cast<btCollisionObject*>(primaryOf->rb.get()) : object.get();
}

WorldImpl::WorldImpl() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world keeps plain pointers to these four parts, so they have to outlive it; the destructor
  // resets the world before the members go.
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  world_->setGravity(btVector3(0.f, -9.81f, 0.f));
  // More iterations than Bullet's 10 keep jointed chains (ragdolls) from stretching.
  world_->getSolverInfo().m_numIterations = 20;
  // Static geometry is asleep and never moves by itself; its bounds are refreshed when it is placed.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>(*this);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

WorldImpl::~WorldImpl() {
  // Everything leaves the Bullet world before anything is freed.
  for (auto& j : joints_) {
    if (j->constraint) world_->removeConstraint(j->constraint.get());
    // Components may outlive the world. With a null record, later calls made for them find nothing
    // and return early.
    if (j->owner) j->owner->proxy_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->inWorld) world_->removeRigidBody(b->rb.get());
    if (b->owner) b->owner->proxy_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->inBroadphase && c->object) world_->removeCollisionObject(c->object.get());
    if (c->owner) c->owner->proxy_ = nullptr;
  }
  joints_.clear();
  bodies_.clear();
  colliders_.clear();
  world_.reset();
}

// ---- rules ------------------------------------------------------------------------------------------

bool WorldImpl::IsDynamic(const ColliderProxy& p) {
  // A controller has its own category, so it does not count as dynamic even when it sits below a
  // dynamic body.
  return p.category == Category::Body && p.attached && !p.attached->isKinematic();
}

// Climbs from `object` towards the scene root; an object counts as being in its own tree.
bool WorldImpl::InTreeOf(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

bool WorldImpl::NeedsPair(const ColliderProxy& a, const ColliderProxy& b) const {
  if (!a.owner || !b.owner) return false;
  // Colliders of one body never collide with each other. The null test matters, because two
  // colliders without a body would otherwise look like parts of the same one.
  if (a.attached && a.attached == b.attached) return false;
  const bool trigger = a.owner->isTrigger() || b.owner->isTrigger();
  // Pairs matter only when something responds (a dynamic body) or reports (a trigger with a mover).
  if (!IsDynamic(a) && !IsDynamic(b) && !(trigger && (IsMover(a) || IsMover(b)))) return false;
  // Live layers: static colliders are not synced, and builders often set the layer after the collider.
  if (LayersIgnored(a.owner->gameObject().layer(), b.owner->gameObject().layer())) return false;
  // A controller ignores whatever hangs below its own object. Both orders are tested because
  // either side of the pair can be the controller.
  if (a.controller && InTreeOf(b.owner->gameObject(), a.owner->gameObject())) return false;
  if (b.controller && InTreeOf(a.owner->gameObject(), b.owner->gameObject())) return false;
  return true;
}

bool WorldImpl::LayersIgnored(int a, int b) const {
  // Reading one row is enough, as IgnoreLayerCollision writes both halves of the table.
  return (ignoredLayers_[ClampLayer(a)] & LayerBit(b)) != 0;
}

void WorldImpl::IgnoreLayerCollision(int a, int b, bool ignore) {
  a = ClampLayer(a);
  b = ClampLayer(b);
  if (ignore) {
    // The table stays symmetric: ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    ignoredLayers_[a] |= LayerBit(b);
    ignoredLayers_[b] |= LayerBit(a);
  } else {
    ignoredLayers_[a] &= ~LayerBit(b);
    ignoredLayers_[b] &= ~LayerBit(a);
  }
  for (auto& p : colliders_) {
    const int layer = ClampLayer(p->owner->gameObject().layer());
    // Existing pairs were judged under the old table, so colliders on either layer have their
    // pairs dropped and judged again.
    if (layer == a || layer == b) RefreshFilter(*p);
  }
}

void WorldImpl::setGravity(const engine::Vec3& g) {
  world_->setGravity(ToBt(g));
  for (auto& b : bodies_) {
    // Bullet's own setGravity passes over sleeping bodies, so each falling body is set here and
    // woken; otherwise one at rest would hang on to the old pull. Bodies outside the world get
    // theirs in AttachBody.
    if (b->inWorld && b->owner->useGravity() && !b->owner->isKinematic()) {
      b->rb->setGravity(ToBt(g));
      b->rb->activate(true);
    }
  }
}

// ---- lookup -----------------------------------------------------------------------------------------

ColliderProxy* WorldImpl::Find(const Collider& c) const {
  return c.proxy_;
}
BodyProxy* WorldImpl::Find(const RigidBody& b) const {
  return b.proxy_;
}

btRigidBody* WorldImpl::RigidOf(const RigidBody& b) const {
  const BodyProxy* p = b.proxy_;
  return p && p->inWorld ? p->rb.get() : nullptr;
}

// Finds the nearest registered body on the collider's object or above it. Bodies without a record
// are passed over, so AddBody sets `proxy_` and RemoveBody clears it before they recompute
// attachments.
RigidBody* WorldImpl::FindAttachedBody(const Collider& c) const {
  for (const engine::Transform* t = &c.transform(); t; t = t->parent()) {
    for (RigidBody* rb : t->gameObject().GetComponents<RigidBody>()) {
      if (rb->proxy_) return rb;
    }
  }
  return nullptr;
}

void WorldImpl::UpdateCategory(ColliderProxy& p) {
  // The order is the priority: a controller stays one even under a body, and the static flag
  // counts only for colliders without a body.
  if (p.controller) {
    p.category = Category::Controller;
  } else if (p.attached) {
    p.category = Category::Body;
  } else {
    p.category = p.owner->isStatic() ? Category::Static : Category::Loose;
  }
}

void WorldImpl::RecomputeAttachments(const engine::GameObject& changed) {
  // Only colliders at or below the body's object can change hands.
  for (auto& p : colliders_) {
    if (!InTreeOf(p->owner->gameObject(), changed)) continue;
    RigidBody* body = FindAttachedBody(*p->owner);
    if (body == p->attached) continue;
    p->attached = body;
    UpdateCategory(*p);
    // The pair filter reads both the attached body and the category, so pairs made under the old
    // ones must go.
    RefreshFilter(*p);
  }
}

void WorldImpl::RefreshFilter(ColliderProxy& p) {
  // Re-creating the broad-phase proxy drops its pairs, so the pair filter judges them again.
  btCollisionObject* o = p.bt();
  // An object outside the broad phase has no pairs to drop; it is judged when it enters.
  if (!o || !o->getBroadphaseHandle()) return;
  world_->refreshBroadphaseProxy(o);
}

void WorldImpl::RefreshAttachedTo(const RigidBody& body) {
  for (auto& p : colliders_) {
    // The primary is left out because its Bullet object is the body itself, which BodyChanged has
    // just put back into the world with fresh pairs.
    if (p->attached == &body && !p->primaryOf) RefreshFilter(*p);
  }
}

// ---- shapes and placement ---------------------------------------------------------------------------

ObjectPose WorldImpl::ReadPose(const engine::Transform& t) {
  // One pass over the parent chain; position, rotation and scale each would walk it again.
  const engine::Mat4 m = t.localToWorldMatrix();
  ObjectPose pose;
  pose.pos = engine::Vec3(m[3]);
  const engine::Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
  // The lengths of the matrix columns are the scale. They carry no sign, so a mirrored object
  // reads as positive here.
  const engine::Vec3 scale(glm::length(c0), glm::length(c1), glm::length(c2));
  pose.scale = scale;
  // Dividing by a zero column is impossible, and a mirrored basis is not a rotation: scale (-1, 1,
  // 1) gives lengths (1, 1, 1) but a negative determinant. Both cases take the transform's own
  // rotation instead.
  const bool degenerate =
      scale.x < 1e-12f || scale.y < 1e-12f || scale.z < 1e-12f || glm::dot(glm::cross(c0, c1), c2) < 0.f;
  pose.rot = degenerate ? t.rotation()
                        : glm::normalize(glm::quat_cast(glm::mat3(c0 / scale.x, c1 / scale.y, c2 / scale.z)));
  return pose;
}

bool WorldImpl::TakeScale(ColliderProxy& p, const engine::Vec3& scale) {
  if (!ScaleChanged(scale, p.scale)) return false;
  // Stored before the rebuild, because BuildShape sizes the shape from `p.scale`. ColliderChanged
  // also places what it rebuilds, so RefreshPose stops when this returns true.
  p.scale = scale;
  ColliderChanged(*p.owner);
  return true;
}

// Makes the shape anew from a fresh description. Callers take the collider or its body out of the
// world first, since the Bullet object still points at the shape freed here; InsertObject or
// ApplyBodySettings then hands it the new one.
void WorldImpl::BuildShape(ColliderProxy& p) {
  p.desc = p.owner->Describe();
  const engine::Vec3 s = glm::abs(p.scale);
  p.shape.reset();  // before the triangles it may point at
  p.meshData.reset();
  p.hullShape = false;
  switch (p.desc.kind) {
    case ShapeDesc::Kind::Box: {
      // A flat or zero-scaled box still gets some thickness. Half extents of (1, 0.004, 1) lead to
      // a margin of 0.002, half the thinnest one.
      const engine::Vec3 he = glm::max(p.desc.halfExtents * s, engine::Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(he));
      // The margin sits inside the box and rounds its edges for sweeps; keep it small so steps and
      // corners stay sharp, and smaller than thin boxes.
      box->setMargin(std::min(0.01f, 0.5f * std::min(he.x, std::min(he.y, he.z))));
      p.shape = std::move(box);
      break;
    }
    case ShapeDesc::Kind::Sphere:
      // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 1)
      // becomes 1.
      p.shape = std::make_unique<btSphereShape>(std::max(p.desc.radius * MaxComponent(s), kMinExtent));
      break;
    case ShapeDesc::Kind::Capsule: {
      const int axis = std::clamp(p.desc.axis, 0, 2);
      const float across = axis == 0   ? std::max(s.y, s.z)
                           : axis == 1 ? std::max(s.x, s.z)
                                       : std::max(s.x, s.y);
      const float r = std::max(p.desc.radius * across, kMinExtent);
      // The height includes both caps while Bullet wants only the part between them. Radius 0.5
      // and height 2 leave a cylinder of 1; with the long axis scaled by 0.25 the height is raised
      // from 0.5 to 1, the cylinder is 0 and the capsule is a ball.
      const float h = std::max(p.desc.height * s[axis], 2.f * r);
      const float cylinder = h - 2.f * r;
      if (axis == 0) {
        p.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      } else if (axis == 1) {
        p.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      } else {
        p.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      }
      break;
    }
    case ShapeDesc::Kind::Mesh: {
      const TriangleMesh& mesh = *p.desc.mesh;
      // Bullet's triangle mesh shape is meant for objects that the simulation does not move, so a
      // dynamic body gets the convex hull of the points. The choice hangs on the kinematic
      // setting, which is why BodyChanged rebuilds the shape.
      const bool hull = p.primaryOf && !p.primaryOf->owner->isKinematic();
      if (hull) {
        auto h = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
        // points.
        for (const auto& v : mesh.vertices) h->addPoint(ToBt(v * p.scale), false);
        h->setMargin(0.01f);  // a hull's margin lies outside its points: keep the gap small
        h->recalcLocalAabb();
        p.shape = std::move(h);
        p.hullShape = true;
      } else {
        p.meshData = std::make_unique<btTriangleMesh>(true, false);
        // Triangles go in by mesh order, so the index Bullet reports for a hit is the mesh's own.
        // Indices left over at the end are skipped: 7 of them give 2 triangles.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
          p.meshData->addTriangle(ToBt(mesh.vertices[mesh.indices[i]] * p.scale),
                                  ToBt(mesh.vertices[mesh.indices[i + 1]] * p.scale),
                                  ToBt(mesh.vertices[mesh.indices[i + 2]] * p.scale));
        }
        // The shape refers to `meshData` without owning it, so the two must live and be replaced
        // together.
        p.shape = std::make_unique<btBvhTriangleMeshShape>(p.meshData.get(), true, true);
      }
      break;
    }
  }
  // The offset from the object's origin to the middle of its shape, in the object's unrotated
  // axes; ShapeMiddle and BodyCenterOffset turn it.
  p.scaledCenter = p.owner->center() * p.scale;
}

engine::Vec3 WorldImpl::ShapeMiddle(const ColliderProxy& p, const engine::Vec3& pos,
                                    const engine::Quat& rot) {
  return pos + rot * p.scaledCenter;
}

void WorldImpl::MoveObject(btCollisionObject& o, const btTransform& xf) {
  o.setWorldTransform(xf);
  // The world does not refresh the bounds of sleeping objects during a step, so a moved static
  // collider would keep its old ones without this.
  if (o.getBroadphaseHandle()) world_->updateSingleAabb(&o);
}

void WorldImpl::PlaceObject(ColliderProxy& p, const engine::Vec3& pos, const engine::Quat& rot) {
  // The record holds the pose of the game object, not that of the shape's middle, and it is kept
  // even while there is no Bullet object.
  p.pos = pos;
  p.rot = rot;
  p.placed = true;
  btCollisionObject* o = p.bt();
  if (!o) return;
  // A controller's capsule stays upright whatever its object's rotation.
  const engine::Vec3 middle = ShapeMiddle(p, pos, rot);
  MoveObject(*o, p.controller ? btTransform(btQuaternion::getIdentity(), ToBt(middle)) : ToBt(middle, rot));
}

void WorldImpl::InsertObject(ColliderProxy& p) {
  if (!p.object) p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  o.setUserPointer(&p);
  // Colliders that are not static count as kinematic: game code moves them and forces do not.
  int flags = p.category == Category::Static ? btCollisionObject::CF_STATIC_OBJECT
                                             : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (p.owner->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Only active objects get their bounds refreshed by the step, so movable ones must never fall
  // asleep.
  o.forceActivationState(p.category == Category::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  const ObjectPose pose = ReadPose(p.owner->transform());
  // Placed before it is added, because Bullet computes the first bounds from the transform the
  // object has on entry.
  PlaceObject(p, pose.pos, pose.rot);
  world_->addCollisionObject(&o);
  p.inBroadphase = true;
  if (p.category == Category::Static) staticsAdded_ = true;
}

void WorldImpl::RemoveObject(ColliderProxy& p) {
  if (p.inBroadphase && p.object) world_->removeCollisionObject(p.object.get());
  p.inBroadphase = false;
}

// ---- colliders --------------------------------------------------------------------------------------

void WorldImpl::AddCollider(Collider& c) {
  if (Find(c)) return;
  // A collider with an unusable mesh gets no record at all, so later changes to it do nothing
  // until it is added again.
  if (!Buildable(c.Describe())) return;
  auto owned = std::make_unique<ColliderProxy>();
  ColliderProxy& p = *owned;
  p.owner = &c;
  p.controller = dynamic_cast<CharacterController*>(&c);
  p.id = c.instanceId();
  const int layer = c.gameObject().layer();
  if (ClampLayer(layer) != layer) {
    engine::Debug::LogWarning("Collider on '" + c.name() + "' has layer " + std::to_string(layer) +
                              " outside 0..31; it counts as layer 0");
  }
  p.layer = ClampLayer(layer);
  p.trigger = c.isTrigger();
  p.scale = ReadPose(c.transform()).scale;
  c.proxy_ = &p;
  colliders_.push_back(std::move(owned));
  p.attached = FindAttachedBody(c);
  UpdateCategory(p);

  // The first collider on a body's own object becomes the body's shape.
  if (p.attached && &p.attached->gameObject() == &c.gameObject()) {
    BodyProxy* b = Find(*p.attached);
    if (b && !b->primary) {
      // The body leaves the world while its shape is swapped. DetachBody saves its velocities and
      // AttachBody restores them, so it moves on undisturbed.
      DetachBody(*b);
      b->primary = &p;
      p.primaryOf = b;
      BuildShape(p);
      AttachBody(*b);
      return;
    }
  }
  BuildShape(p);
  InsertObject(p);
}

void WorldImpl::RemoveCollider(Collider& c) {
  ColliderProxy* p = Find(c);
  if (!p) return;
  // Comes first, while the record and its links are still whole.
  EndPairsOf(*p, true);
  BodyProxy* body = p->primaryOf;
  if (body) {
    DetachBody(*body);
    body->primary = nullptr;
    p->primaryOf = nullptr;
  } else {
    RemoveObject(*p);
  }
  c.proxy_ = nullptr;
  EraseOwned(colliders_, p);
  if (body) {
    // Runs after the erase, so the collider that is leaving cannot be picked again as the primary.
    ChoosePrimary(*body);
    AttachBody(*body);
  }
}

void WorldImpl::ColliderChanged(Collider& c) {
  ColliderProxy* p = Find(c);
  if (!p) return;
  p->trigger = c.isTrigger();
  // When the new description cannot be built, the old shape stays in the world; only the trigger
  // value in the record is updated.
  if (!Buildable(c.Describe())) return;
  UpdateCategory(*p);
  if (BodyProxy* b = p->primaryOf) {
    DetachBody(*b);
    BuildShape(*p);
    AttachBody(*b);
  } else {
    RemoveObject(*p);
    BuildShape(*p);
    InsertObject(*p);
  }
}

void WorldImpl::RefreshPose(Collider& c) {
  ColliderProxy* p = Find(c);
  if (!p) return;
  const ObjectPose pose = ReadPose(c.transform());
  if (TakeScale(*p, pose.scale)) return;
  if (p->primaryOf) {
    // A primary has no placement of its own: moving it means moving the body.
    PlaceBody(*p->primaryOf, false);
    return;
  }
  PlaceObject(*p, pose.pos, pose.rot);
}

void WorldImpl::TeleportBody(RigidBody& body) {
  if (BodyProxy* b = Find(body)) PlaceBody(*b, false);
}

void WorldImpl::PlaceBody(BodyProxy& b, bool entering) {
  const ObjectPose pose = ReadPose(b.owner->transform());
  btRigidBody& rb = *b.rb;
  // Bullet puts a body's origin at its centre of mass, here the middle of the primary shape. An
  // object at (0, 0, 0) with a scaled centre of (0, 1, 0) has its body at (0, 1, 0).
  rb.setWorldTransform(ToBt(pose.pos + BodyCenterOffset(b, pose.rot), pose.rot));
  // A body entering the world starts where it stands; a dynamic body moved by game code is teleported.
  // A kinematic body's move counts as motion over the next step, so it pushes what it meets.
  if (entering || !b.owner->isKinematic()) rb.setInterpolationWorldTransform(rb.getWorldTransform());
  if (!entering && !b.owner->isKinematic()) rb.activate(true);
  NoteBodyPose(b, pose.pos, pose.rot);
  // For a body not yet in the world this is left to addRigidBody, which computes the bounds on
  // entry.
  if (b.inWorld) world_->updateSingleAabb(&rb);
}

engine::Vec3 WorldImpl::BodyCenterOffset(const BodyProxy& b, const engine::Quat& rot) {
  return b.primary ? rot * b.primary->scaledCenter : engine::Vec3(0.f);
}

void WorldImpl::NoteBodyPose(BodyProxy& b, const engine::Vec3& pos, const engine::Quat& rot) {
  const engine::Transform& t = b.owner->transform();
  b.writtenLocalPos = t.localPosition();
  b.writtenLocalRot = t.localRotation();
  b.writtenParent = t.parent();
  b.written = true;
  if (b.primary) {
    // PlaceObject is not used for a primary, so its record gets the object's pose here.
    b.primary->pos = pos;
    b.primary->rot = rot;
    b.primary->placed = true;
  }
}

// ---- bodies -----------------------------------------------------------------------------------------

void WorldImpl::ChoosePrimary(BodyProxy& b) {
  for (auto& p : colliders_) {
    // Takes the first free collider on the body's own object, in the order they were added;
    // controllers keep their own objects. If there is none, `primary` stays null and the body runs
    // with the empty shape.
    if (!p->primaryOf && !p->controller && &p->owner->gameObject() == &b.owner->gameObject()) {
      RemoveObject(*p);
      p->primaryOf = &b;
      b.primary = p.get();
      BuildShape(*p);
      return;
    }
  }
}

void WorldImpl::AddBody(RigidBody& body) {
  if (Find(body)) return;
  auto owned = std::make_unique<BodyProxy>();
  BodyProxy& b = *owned;
  b.owner = &body;
  // The inertia is a placeholder that ApplyBodySettings replaces. There is no motion state, so
  // poses are copied by hand in PlaceBody.
  btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, &emptyShape_,
                                                btVector3(0.1f, 0.1f, 0.1f));
  b.rb = std::make_unique<btRigidBody>(info);
  body.proxy_ = &b;
  bodies_.push_back(std::move(owned));
  ChoosePrimary(b);
  RecomputeAttachments(body.gameObject());
  AttachBody(b);
}

void WorldImpl::RemoveBody(RigidBody& body) {
  BodyProxy* b = Find(body);
  if (!b) return;
  DetachBody(*b);
  // Cleared before attachments are recomputed, so the colliders look past this body to one further
  // up.
  body.proxy_ = nullptr;
  for (auto& j : joints_) {
    // DetachBody returns early for a body outside the world, so joints are cleared here too before
    // the record is freed.
    if (j->a == b) j->a = nullptr;
    if (j->b == b) j->b = nullptr;
  }
  ColliderProxy* primary = b->primary;
  if (primary) {
    primary->primaryOf = nullptr;
    b->primary = nullptr;
  }
  EraseOwned(bodies_, b);
  RecomputeAttachments(body.gameObject());
  if (primary) {
    // Waits for RecomputeAttachments, as InsertObject takes its flags from the new category. With
    // no primary link left, a mesh goes back from hull to triangles.
    BuildShape(*primary);
    InsertObject(*primary);
  }
}

void WorldImpl::BodyChanged(RigidBody& body) {
  BodyProxy* b = Find(body);
  if (!b) return;
  DetachBody(*b);
  if (b->primary) {
    UpdateCategory(*b->primary);
    BuildShape(*b->primary);
  }
  AttachBody(*b);
  RefreshAttachedTo(body);
}

void WorldImpl::DetachBody(BodyProxy& b) {
  if (!b.inWorld) return;
  // Constraints hold references to their bodies, and Bullet does not remove them along with the
  // body.
  RemoveConstraintsOf(b);
  // Keep the motion so a rebuilt body goes on as it was.
  if (!b.owner->isKinematic()) {
    b.owner->velocity_ = ToVec(b.rb->getLinearVelocity());
    b.owner->angularVelocity_ = ToVec(b.rb->getAngularVelocity());
  }
  world_->removeRigidBody(b.rb.get());
  b.inWorld = false;
  if (b.primary) b.primary->inBroadphase = false;
}

// Must run while the body is out of the world: Bullet sorts bodies into static and moving ones
// when they are added, going by the flags set here.
void WorldImpl::ApplyBodySettings(BodyProxy& b) {
  btRigidBody& rb = *b.rb;
  const RigidBody& o = *b.owner;
  btCollisionShape* shape = b.primary ? b.primary->shape.get() : &emptyShape_;
  rb.setCollisionShape(shape);
  rb.setUserPointer(b.primary);
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (b.primary && b.primary->owner->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (o.isKinematic()) {
    rb.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));  // sets the static flag, replaced below
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setCcdMotionThreshold(0.f);
  } else {
    btVector3 inertia(0.f, 0.f, 0.f);
    if (b.primary && shape->isConvex()) {
      shape->calculateLocalInertia(o.mass(), inertia);
    } else {
      // A solid sphere has inertia 0.4 * m * r * r, which for r = 0.5 is 0.1 * m: a mass of 10
      // gives 1 about each axis. It serves bodies whose shape is missing or not convex.
      inertia = btVector3(1.f, 1.f, 1.f) * (0.1f * o.mass());  // a half-unit sphere
    }
    rb.setCollisionFlags(flags);
    rb.setMassProps(o.mass(), inertia);
    rb.updateInertiaTensor();
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0.f);
    // Some resistance to rolling and spinning, or a ball (a ragdoll's head) rolls on for ever and its
    // island never sleeps.
    rb.setRollingFriction(0.1f);
    rb.setSpinningFriction(0.1f);
    if (b.primary) {
      // Continuous collision keeps fast small bodies (projectiles, limbs) from passing through walls.
      btVector3 c;
      btScalar radius = 0.f;
      shape->getBoundingSphere(c, radius);
      // With a bounding radius of 0.2, a body that travels more than 0.1 in one step is swept as a
      // sphere of 0.08. The smaller sphere keeps it from catching on surfaces it already rests on.
      rb.setCcdMotionThreshold(0.5f * radius);
      rb.setCcdSweptSphereRadius(0.4f * radius);
    }
  }
  rb.setFlags(o.useGravity() ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                             : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // The damping fits only the step length it was computed for, and is zero while no step length is
  // known.
  rb.setDamping(DampingFor(o.drag(), lastDt_), DampingFor(o.angularDrag(), lastDt_));
  rb.setAngularFactor(o.freezeRotation() ? 0.f : 1.f);

  PlaceBody(b, true);
  if (o.isKinematic()) {
    rb.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    rb.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
  } else {
    rb.setLinearVelocity(ToBt(o.velocity_));
    rb.setAngularVelocity(ToBt(o.freezeRotation() ? engine::Vec3(0.f) : o.angularVelocity_));
  }
}

void WorldImpl::AttachBody(BodyProxy& b) {
  if (b.inWorld) return;
  ApplyBodySettings(b);
  world_->addRigidBody(b.rb.get());
  // Set after addRigidBody, which may itself write the world's gravity into the body.
  b.rb->setGravity(b.owner->useGravity() && !b.owner->isKinematic() ? world_->getGravity()
                                                                    : btVector3(0.f, 0.f, 0.f));
  b.inWorld = true;
  if (b.primary) b.primary->inBroadphase = true;
  // Joints that lost their constraint in DetachBody, or were waiting for this body, can now be
  // built.
  jointsDirty_ = true;
}

// ---- joints -----------------------------------------------------------------------------------------

void WorldImpl::AddJoint(Joint& j) {
  if (j.proxy_) return;
  auto owned = std::make_unique<JointProxy>();
  owned->owner = &j;
  j.proxy_ = owned.get();
  joints_.push_back(std::move(owned));
  // Nothing is built yet, because the bodies at either end may not have been added.
  jointsDirty_ = true;
}

void WorldImpl::RemoveJoint(Joint& j) {
  JointProxy* p = j.proxy_;
  if (!p) return;
  if (p->constraint) world_->removeConstraint(p->constraint.get());
  j.proxy_ = nullptr;
  EraseOwned(joints_, p);
}

void WorldImpl::JointChanged(Joint& j) {
  JointProxy* p = j.proxy_;
  if (!p) return;
  if (p->constraint) world_->removeConstraint(p->constraint.get());
  p->constraint.reset();
  p->a = p->b = nullptr;
  jointsDirty_ = true;
}

void WorldImpl::RemoveConstraintsOf(BodyProxy& b) {
  for (auto& j : joints_) {
    // A joint is affected when the body is at either end. Losing its constraint leaves it in the
    // list, so BuildJoints makes it again.
    if (!j->constraint || (j->a != &b && j->b != &b)) continue;
    world_->removeConstraint(j->constraint.get());
    j->constraint.reset();
    j->a = j->b = nullptr;
    jointsDirty_ = true;
  }
}

void WorldImpl::BuildJoints() {
  // Joints skipped below do not set the flag again; AttachBody does so when a body enters, and
  // that brings the next try.
  jointsDirty_ = false;
  for (auto& jp : joints_) {
    if (jp->constraint) continue;
    Joint& j = *jp->owner;
    RigidBody* own = j.GetComponent<RigidBody>();
    BodyProxy* a = own ? Find(*own) : nullptr;
    if (!a || !a->inWorld) continue;
    RigidBody* other = j.connectedBody();
    BodyProxy* b = other ? Find(*other) : nullptr;
    // A joint without a connected body is tied to the world, but one whose connected body is
    // absent has to wait and must not be pinned to the world in the meantime.
    if (other && (!b || !b->inWorld)) continue;
    if (b == a) continue;
    const engine::Transform& t = j.transform();
    const btTransform frame = ToBt(t.TransformPoint(j.anchor()), t.rotation());
    // One world-space frame is expressed in both bodies, so the two halves coincide now and the
    // present pose becomes the rest pose from which the limits are measured.
    const btTransform inA = a->rb->getWorldTransform().inverse() * frame;
    std::unique_ptr<btConeTwistConstraint> c;
    if (b) {
      const btTransform inB = b->rb->getWorldTransform().inverse() * frame;
      c = std::make_unique<btConeTwistConstraint>(*a->rb, *b->rb, inA, inB);
    } else {
      c = std::make_unique<btConeTwistConstraint>(*a->rb, inA);
    }
    const float swing = std::clamp(j.swingLimit(), 0.f, 180.f) * engine::kDeg2Rad;
    // Equal swing limits on both axes make a round cone. Bullet takes radians: 45 degrees become
    // about 0.785.
    c->setLimit(swing, swing, std::clamp(j.twistLimit(), 0.f, 180.f) * engine::kDeg2Rad);
    // True turns off collision between the two linked bodies, which often overlap at the joint.
    world_->addConstraint(c.get(), true);
    jp->a = a;
    jp->b = b;
    jp->constraint = std::move(c);
  }
}

}  // namespace physics::detail
