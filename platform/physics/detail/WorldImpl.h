// Private to platform/physics: the Bullet world behind PhysicsWorld and the records it keeps for each
// collider, body and joint. Game code never includes this header.
//
// Triggers are ordinary collision objects flagged CF_NO_CONTACT_RESPONSE, not ghost objects: their
// overlaps are read from the dispatcher's contact manifolds after each step, which are exact contacts
// rather than the bounding-box overlaps a ghost object reports, and need no btGhostPairCallback. A
// pair filter on the broad phase keeps only pairs that can matter (see NeedsPair), so level geometry
// never pairs with itself.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/BulletMath.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace physics {
class Joint;
class RigidBody;
}  // namespace physics

namespace physics::detail {

struct BodyProxy;

// What a collider is to the pair filter and the event rules.
enum class Category : std::uint8_t {
  Static,      // level geometry: no body, marked static
  Loose,       // no body, not static: follows its object, touches only bodies and controllers
  Body,        // belongs to a rigid body (kinematic or dynamic)
  Controller,  // a character controller's capsule
};

struct ColliderProxy {
  Collider* owner = nullptr;
  CharacterController* controller = nullptr;  // set when the owner is one
  std::uint64_t id = 0;
  ShapeDesc desc;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> meshData;   // triangles of a mesh shape
  bool hullShape = false;                     // a mesh shape built as a convex hull
  std::unique_ptr<btCollisionObject> object;  // own object; unused while the primary of a body
  BodyProxy* primaryOf = nullptr;
  RigidBody* attached = nullptr;
  Category category = Category::Loose;
  int layer = 0;         // the object's layer when it entered or was last synced
  bool trigger = false;  // the owner's trigger flag, kept current
  engine::Vec3 scale{1.f};
  engine::Vec3 scaledCenter{0.f};
  engine::Vec3 pos{0.f};  // object pose last given to Bullet
  engine::Quat rot = engine::IdentityQuat();
  bool placed = false;
  bool inBroadphase = false;

  btCollisionObject* bt() const;
};

struct BodyProxy {
  RigidBody* owner = nullptr;
  std::unique_ptr<btRigidBody> rb;
  ColliderProxy* primary = nullptr;
  bool inWorld = false;
  // Local pose written back after the last step; a different one means game code moved the object.
  engine::Vec3 writtenLocalPos{0.f};
  engine::Quat writtenLocalRot = engine::IdentityQuat();
  engine::Transform* writtenParent = nullptr;
  bool written = false;
  engine::Vec3 preStepVelocity{0.f};  // before the last step's solver: the speed of an impact
};

struct JointProxy {
  Joint* owner = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyProxy* a = nullptr;
  BodyProxy* b = nullptr;
};

struct PairKey {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
  auto operator<=>(const PairKey&) const = default;
};

struct PairRecord {
  engine::Ref<Collider> a;  // the lower instance id
  engine::Ref<Collider> b;
};

// An object's world pose as read from its transform.
struct ObjectPose {
  engine::Vec3 pos{0.f};
  engine::Quat rot = engine::IdentityQuat();
  engine::Vec3 scale{1.f};
};

// A contact that began in the last step, before it becomes a Collision for each side.
struct BeganContact {
  PairRecord pair;
  std::vector<ContactPoint> points;  // normals from b towards a
};

// What the contact manifolds of one step hold: the pairs touching now and the contacts that began.
struct StepContacts {
  std::map<PairKey, PairRecord> triggers;
  std::map<PairKey, PairRecord> contacts;
  std::vector<BeganContact> began;
};

// A ray's hit on one collider, before it becomes a RaycastHit.
struct RayHitAt {
  float distance = 0.f;
  btVector3 normal{0.f, 0.f, 0.f};
  const btCollisionObject* object = nullptr;
  std::uint64_t id = 0;  // the collider's instance id
  int triangle = -1;
};

// A capsule sweep result for the character controller.
struct SweepHit {
  bool hit = false;
  float distance = 0.f;
  engine::Vec3 point{0.f};
  engine::Vec3 normal{0.f};
  ColliderProxy* proxy = nullptr;
};

struct ControllerSettings {
  float slopeLimit = 45.f;
  float stepOffset = 0.3f;
  float contactOffset = 0.01f;
  bool wasGrounded = false;
};

struct ControllerTouch {
  engine::Ref<Collider> collider;
  engine::Vec3 point{0.f};
  engine::Vec3 normal{0.f};
  engine::Vec3 direction{0.f};
  float moveLength = 0.f;
};

struct ControllerMoveResult {
  CollisionFlags flags = CollisionFlags::None;
  engine::Vec3 displacement{0.f};
  std::vector<ControllerTouch> touches;
};

class WorldImpl {
 public:
  WorldImpl();
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  void SetEngine(engine::Engine* e) { engine_ = e; }
  engine::Engine* engine() const { return engine_; }

  // ---- membership (called by the components) -------------------------------------------------------
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);  // shape, centre, trigger or static flag
  void RefreshPose(Collider& c);
  void TeleportBody(RigidBody& b);
  void AddBody(RigidBody& b);
  void RemoveBody(RigidBody& b);
  void BodyChanged(RigidBody& b);  // mass, kinematic, gravity, drag, rotation freeze
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);
  void JointChanged(Joint& j);

  // ---- frame --------------------------------------------------------------------------------------
  void SyncTransforms();
  void FixedStep(float dt);

  // ---- queries ------------------------------------------------------------------------------------
  bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance, LayerMask mask,
               RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const engine::Vec3& origin, const engine::Vec3& direction,
                                     float maxDistance, LayerMask mask);
  bool SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& direction, float maxDistance,
                  LayerMask mask, RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(const engine::Vec3& center, float radius, LayerMask mask,
                                       bool triggers);

  // ---- character controllers ----------------------------------------------------------------------
  // One collide-and-slide move; sets the object's position and the capsule's place.
  ControllerMoveResult MoveController(ColliderProxy& self, const engine::Vec3& motion,
                                      const ControllerSettings& s);
  // Sweeps the controller's capsule from `from` (capsule middle) by `delta`.
  SweepHit SweepController(ColliderProxy& self, const engine::Vec3& from, const engine::Vec3& delta);
  // The normal of the surface under a sweep's contact, found by a short ray down just beyond the contact
  // from the capsule middle `middle`: a rounded capsule meets edges with slanted normals, but the edge
  // of a flat ledge is flat ground. The sweep's own normal when the ray finds nothing.
  engine::Vec3 SurfaceUnder(const SweepHit& h, const engine::Vec3& middle) const;
  // Pushes a capsule at `at` out of what it overlaps; returns the corrected middle.
  engine::Vec3 RecoverController(ColliderProxy& self, const engine::Vec3& at);
  // Moves the controller's Bullet object to the capsule middle `at`.
  void PlaceController(ColliderProxy& self, const engine::Vec3& at);

  // ---- settings -----------------------------------------------------------------------------------
  engine::Vec3 gravity() const { return ToVec(world_->getGravity()); }
  void setGravity(const engine::Vec3& g);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersIgnored(int a, int b) const;

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t bodyCount() const { return bodies_.size(); }

  // ---- rules shared with the filter callbacks -----------------------------------------------------
  static ColliderProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
  }
  bool NeedsPair(const ColliderProxy& a, const ColliderProxy& b) const;
  static bool IsDynamic(const ColliderProxy& p);
  static bool IsMover(const ColliderProxy& p) {
    return p.category == Category::Body || p.category == Category::Controller;
  }
  static bool InTreeOf(const engine::GameObject& object, const engine::GameObject& root);

  // Rigid body access for RigidBody's own calls.
  btRigidBody* RigidOf(const RigidBody& b) const;
  // A body's velocity as it met something in the last step.
  engine::Vec3 ImpactVelocity(const RigidBody* b) const;

 private:
  ColliderProxy* Find(const Collider& c) const;
  BodyProxy* Find(const RigidBody& b) const;
  void BuildShape(ColliderProxy& p);
  void UpdateCategory(ColliderProxy& p);
  RigidBody* FindAttachedBody(const Collider& c) const;
  void RecomputeAttachments(const engine::GameObject& changed);
  void InsertObject(ColliderProxy& p);
  void RemoveObject(ColliderProxy& p);
  void PlaceObject(ColliderProxy& p, const engine::Vec3& pos, const engine::Quat& rot);
  // Sets a Bullet object's transform and, while it is in the broad phase, its bounds.
  void MoveObject(btCollisionObject& o, const btTransform& xf);
  static ObjectPose ReadPose(const engine::Transform& t);
  // Where a collider's shape is centred when its object stands at `pos`, `rot`: its scaled `center`
  // turned with the object.
  static engine::Vec3 ShapeMiddle(const ColliderProxy& p, const engine::Vec3& pos, const engine::Quat& rot);
  // Takes a newly read scale: a real change rebuilds and re-places the shape (true); the rounding noise
  // of a scale read back from a rotated transform does not.
  bool TakeScale(ColliderProxy& p, const engine::Vec3& scale);
  void SyncCollider(ColliderProxy& p);
  // Bodies: take out of and put into the Bullet world, rebuilding the rigid body from its settings.
  void DetachBody(BodyProxy& b);
  void AttachBody(BodyProxy& b);
  void ApplyBodySettings(BodyProxy& b);
  void ChoosePrimary(BodyProxy& b);
  // Puts the body where its object stands; `entering` for a body about to enter the world.
  void PlaceBody(BodyProxy& b, bool entering);
  // The one record of a body's pose: where its primary collider stands and the object's local pose,
  // which tells a later move by game code from the world's own write-back.
  void NoteBodyPose(BodyProxy& b, const engine::Vec3& pos, const engine::Quat& rot);
  // From the object's origin to the body's centre of mass (its primary collider's centre).
  static engine::Vec3 BodyCenterOffset(const BodyProxy& b, const engine::Quat& rot);
  void RemoveConstraintsOf(BodyProxy& b);
  void BuildJoints();
  void WriteBack();
  // Events of the step: trigger exits, enters and stays, then collision enters.
  void ProcessContacts();
  StepContacts ScanManifolds() const;
  void EndPairsOf(ColliderProxy& p, bool deliverExits);
  void FlushPendingExits();
  bool PairLive(const PairRecord& rec) const;
  static PairKey KeyOfIds(const PairRecord& rec);
  void RefreshFilter(ColliderProxy& p);
  void RefreshAttachedTo(const RigidBody& body);
  bool ClipRay(const btVector3& from, const btVector3& dir, float maxDistance, float pad,
               float& length) const;
  static RaycastHit MakeHit(const btVector3& point, const btVector3& normal, float distance,
                            const btVector3& dir, const btCollisionObject* object, int triangle);
  // The colliders a ray from `from` along the unit `dir` meets within `length` that `mask` selects, in
  // no order; only the nearest when `nearestOnly`. Boxes are met exactly (see WorldRays.cpp).
  void CastRay(const btVector3& from, const btVector3& dir, float length, LayerMask mask, bool nearestOnly,
               std::vector<RayHitAt>& hits);
  // Checks a query's inputs, normalises its direction and clips it to the world (see ClipRay).
  bool PrepareRay(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance, float pad,
                  btVector3& from, btVector3& dir, float& length) const;

  engine::Engine* engine_ = nullptr;

  // Bullet's parts, destroyed in reverse order after every object has left the world.
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  btEmptyShape emptyShape_;

  std::vector<std::unique_ptr<ColliderProxy>> colliders_;  // in the order they entered
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<std::unique_ptr<JointProxy>> joints_;
  std::map<PairKey, PairRecord> triggerPairs_;
  std::map<PairKey, PairRecord> contactPairs_;
  std::vector<PairRecord> pendingExits_;  // exits caused while events are being delivered
  bool delivering_ = false;
  std::uint32_t ignoredLayers_[kLayerCount] = {};
  bool staticsAdded_ = false;
  bool jointsDirty_ = false;
  float lastDt_ = 0.02f;
  // Reused by every ray, so a query allocates nothing once they have grown.
  std::vector<std::pair<const btDbvtNode*, float>> rayStack_;
  std::vector<RayHitAt> rayHits_;
};

}  // namespace physics::detail
