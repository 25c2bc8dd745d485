// Syncing poses, stepping the simulation, writing bodies back and delivering trigger and collision
// events.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/ComponentEvents.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics::detail {

namespace {

// A trigger overlap starts when the shapes are within this distance and lasts while they stay within
// Bullet's contact-breaking distance, so resting overlaps do not flicker.
constexpr float kEnterSlop = 1e-3f;

PairKey KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
  return a.id < b.id ? PairKey{a.id, b.id} : PairKey{b.id, a.id};
}

PairRecord RecordOf(ColliderProxy& a, ColliderProxy& b) {
  return a.id < b.id ? PairRecord{a.owner, b.owner} : PairRecord{b.owner, a.owner};
}

enum class TriggerKind { Enter, Stay, Exit };

engine::GameObject* BodyObjectIfOther(Collider& c) {
  RigidBody* body = c.attachedRigidbody();
  if (!body || &body->gameObject() == &c.gameObject()) return nullptr;
  return &body->gameObject();
}

void DeliverTrigger(TriggerKind kind, const PairRecord& pair) {
  Collider* a = pair.a.get();
  Collider* b = pair.b.get();
  if (!a || !b) return;
  // The trigger's side hears first.
  Collider* trigger = a->isTrigger() || !b->isTrigger() ? a : b;
  Collider* other = trigger == a ? b : a;
  engine::Ref<Collider> triggerRef(trigger), otherRef(other);
  auto send = [&](engine::GameObject* go, const engine::Ref<Collider>& arg) {
    Collider* about = arg.get();
    if (!about) return;
    SendToComponents(go, [&](engine::Component& c) {
      switch (kind) {
        case TriggerKind::Enter: c.OnTriggerEnter(*about); break;
        case TriggerKind::Stay: c.OnTriggerStay(*about); break;
        case TriggerKind::Exit: c.OnTriggerExit(*about); break;
      }
    });
  };
  engine::GameObject* triggerBody = BodyObjectIfOther(*trigger);
  engine::GameObject* otherBody = BodyObjectIfOther(*other);
  send(&trigger->gameObject(), otherRef);
  if (otherRef) send(&other->gameObject(), triggerRef);
  if (triggerRef && triggerBody) send(triggerBody, otherRef);
  if (otherRef && otherBody) send(otherBody, triggerRef);
}

// Each side hears of the other: its own object first, then its body's object when that differs.
void DeliverCollisionEnter(const WorldImpl& world, const BeganContact& began) {
  Collider* a = began.pair.a.get();
  Collider* b = began.pair.b.get();
  if (!a || !b) return;
  const engine::Vec3 velocityA = world.ImpactVelocity(a->attachedRigidbody());
  const engine::Vec3 velocityB = world.ImpactVelocity(b->attachedRigidbody());
  Collision toA{{b}, velocityB - velocityA, began.points};
  Collision toB{{a}, velocityA - velocityB, began.points};
  for (auto& p : toB.contacts) p.normal = -p.normal;
  engine::Ref<Collider> refA(a), refB(b);
  auto send = [](engine::GameObject* go, const Collision& c, const engine::Ref<Collider>& about) {
    if (!about) return;
    SendToComponents(go, [&](engine::Component& comp) { comp.OnCollisionEnter(c); });
  };
  send(&a->gameObject(), toA, refB);
  if (refB) send(&b->gameObject(), toB, refA);
  if (refA && refB) send(BodyObjectIfOther(*a), toA, refB);
  if (refA && refB) send(BodyObjectIfOther(*b), toB, refA);
}

}  // namespace

// ---- syncing ----------------------------------------------------------------------------------------

void WorldImpl::SyncCollider(ColliderProxy& p) {
  const int layer = ClampLayer(p.owner->gameObject().layer());
  if (layer != p.layer) {
    p.layer = layer;
    // Level geometry keeps its broad-phase pairs; rays read the layer kept here.
    if (p.category != Category::Static) RefreshFilter(p);
  }
  if (p.category == Category::Static) return;
  const ObjectPose pose = ReadPose(p.owner->transform());
  if (TakeScale(p, pose.scale)) return;
  if (BodyProxy* b = p.primaryOf; b && !b->owner->isKinematic()) {
    // The simulation moves dynamic bodies; only a move made by game code since the last write-back
    // (a teleport) is taken over.
    const engine::Transform& t = p.owner->transform();
    if (b->written && t.localPosition() == b->writtenLocalPos && t.localRotation() == b->writtenLocalRot &&
        t.parent() == b->writtenParent) {
      return;
    }
    RefreshPose(*p.owner);
    return;
  }
  if (p.placed && pose.pos == p.pos && pose.rot == p.rot) return;
  PlaceObject(p, pose.pos, pose.rot);
}

void WorldImpl::SyncTransforms() {
  // Index loop: a rebuilt shape never adds or removes colliders, but stay on the safe side.
  for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
}

// ---- stepping ---------------------------------------------------------------------------------------

void WorldImpl::FixedStep(float dt) {
  if (!(dt > 0.f)) return;
  lastDt_ = dt;
  SyncTransforms();
  if (jointsDirty_) BuildJoints();
  if (staticsAdded_) {
    broadphase_->optimize();
    staticsAdded_ = false;
  }
  for (auto& b : bodies_) {
    if (b->inWorld && !b->owner->isKinematic()) b->preStepVelocity = ToVec(b->rb->getLinearVelocity());
  }
  world_->stepSimulation(dt, 0, dt);
  WriteBack();
  ProcessContacts();
}

void WorldImpl::WriteBack() {
  struct Item {
    int depth;
    BodyProxy* body;
  };
  std::vector<Item> moved;
  for (auto& b : bodies_) {
    if (!b->inWorld || b->owner->isKinematic() || !b->rb->isActive()) continue;
    int depth = 0;
    for (const engine::Transform* t = b->owner->transform().parent(); t; t = t->parent()) ++depth;
    moved.push_back({depth, b.get()});
  }
  // Parents first, so writing a child's world pose is not undone by its parent moving after it.
  std::stable_sort(moved.begin(), moved.end(),
                   [](const Item& x, const Item& y) { return x.depth < y.depth; });
  for (const Item& item : moved) {
    BodyProxy& b = *item.body;
    const btTransform& xf = b.rb->getWorldTransform();
    const engine::Quat rot = glm::normalize(ToQuat(xf.getRotation()));
    const engine::Vec3 pos = ToVec(xf.getOrigin()) - BodyCenterOffset(b, rot);
    engine::Transform& t = b.owner->transform();
    t.setRotation(rot);
    t.setPosition(pos);
    NoteBodyPose(b, pos, rot);
  }
  if (moved.empty()) return;
  // Colliders riding on a moved body follow it now, so queries after the step see them in place.
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    ColliderProxy& p = *colliders_[i];
    if (!p.primaryOf && p.attached && !p.attached->isKinematic() && p.category == Category::Body)
      SyncCollider(p);
  }
}

// ---- events -----------------------------------------------------------------------------------------

engine::Vec3 WorldImpl::ImpactVelocity(const RigidBody* body) const {
  if (!body) return engine::Vec3(0.f);
  const BodyProxy* b = Find(*body);
  if (b && b->inWorld && !body->isKinematic()) return b->preStepVelocity;
  return body->velocity();
}

StepContacts WorldImpl::ScanManifolds() const {
  StepContacts now;
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    ColliderProxy* pa = ProxyOf(m->getBody0());
    ColliderProxy* pb = ProxyOf(m->getBody1());
    if (!pa || !pb || !pa->owner || !pb->owner) continue;
    float closest = m->getContactPoint(0).getDistance();
    for (int k = 1; k < points; ++k) closest = std::min(closest, m->getContactPoint(k).getDistance());
    const PairKey key = KeyOf(*pa, *pb);
    const bool trigger = (pa->owner->isTrigger() || pb->owner->isTrigger()) && (IsMover(*pa) || IsMover(*pb));
    if (trigger) {
      const float limit = triggerPairs_.count(key) ? m->getContactBreakingThreshold() : kEnterSlop;
      if (closest <= limit) now.triggers.emplace(key, RecordOf(*pa, *pb));
    } else if (IsDynamic(*pa) || IsDynamic(*pb)) {
      // The solver already acts on points within the breaking distance, so that is where a
      // collision begins (and the pre-step velocity is the speed of the impact).
      const bool known = contactPairs_.count(key) != 0;
      if (closest > m->getContactBreakingThreshold()) continue;
      if (now.contacts.emplace(key, RecordOf(*pa, *pb)).second && !known) {
        BeganContact began{RecordOf(*pa, *pb), {}};
        const bool aIsBody0 = began.pair.a.get() == pa->owner;
        for (int k = 0; k < points; ++k) {
          const btManifoldPoint& cp = m->getContactPoint(k);
          // Bullet's normal points from body 1 towards body 0.
          const engine::Vec3 normal = ToVec(cp.m_normalWorldOnB) * (aIsBody0 ? 1.f : -1.f);
          const engine::Vec3 point =
              0.5f * (ToVec(cp.getPositionWorldOnA()) + ToVec(cp.getPositionWorldOnB()));
          began.points.push_back({point, normal, cp.getDistance()});
        }
        now.began.push_back(std::move(began));
      }
    }
  }
  std::sort(now.began.begin(), now.began.end(),
            [](const BeganContact& x, const BeganContact& y) { return KeyOfIds(x.pair) < KeyOfIds(y.pair); });
  return now;
}

void WorldImpl::ProcessContacts() {
  StepContacts now = ScanManifolds();

  // Trigger pairs gone since the last step exit, new ones enter, the others stay.
  std::vector<PairRecord> exits, enters, stays;
  for (const auto& [key, rec] : triggerPairs_) {
    if (!now.triggers.count(key)) exits.push_back(rec);
  }
  for (const auto& [key, rec] : now.triggers) {
    (triggerPairs_.count(key) ? stays : enters).push_back(rec);
  }
  triggerPairs_ = std::move(now.triggers);
  contactPairs_ = std::move(now.contacts);

  // Handlers may enable, disable or destroy colliders; exits those cause wait until this pass ends.
  delivering_ = true;
  for (const auto& rec : exits) DeliverTrigger(TriggerKind::Exit, rec);
  for (const auto& rec : enters) {
    if (PairLive(rec)) DeliverTrigger(TriggerKind::Enter, rec);
  }
  for (const auto& rec : stays) {
    if (PairLive(rec)) DeliverTrigger(TriggerKind::Stay, rec);
  }
  for (const auto& began : now.began) DeliverCollisionEnter(*this, began);
  delivering_ = false;
  FlushPendingExits();
}

bool WorldImpl::PairLive(const PairRecord& rec) const {
  const Collider* a = rec.a.get();
  const Collider* b = rec.b.get();
  if (!a || !b || !a->proxy_ || !b->proxy_) return false;
  return triggerPairs_.count(KeyOfIds(rec)) != 0;
}

PairKey WorldImpl::KeyOfIds(const PairRecord& rec) {
  const Collider* a = rec.a.get();
  const Collider* b = rec.b.get();
  const std::uint64_t ia = a ? a->instanceId() : 0;
  const std::uint64_t ib = b ? b->instanceId() : 0;
  return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

void WorldImpl::EndPairsOf(ColliderProxy& p, bool deliverExits) {
  std::vector<PairRecord> ended;
  for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
    if (it->first.lo == p.id || it->first.hi == p.id) {
      ended.push_back(it->second);
      it = triggerPairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = contactPairs_.begin(); it != contactPairs_.end();) {
    it = it->first.lo == p.id || it->first.hi == p.id ? contactPairs_.erase(it) : std::next(it);
  }
  if (!deliverExits) return;
  pendingExits_.insert(pendingExits_.end(), ended.begin(), ended.end());
  if (!delivering_) FlushPendingExits();
}

void WorldImpl::FlushPendingExits() {
  while (!pendingExits_.empty()) {
    std::vector<PairRecord> batch = std::move(pendingExits_);
    pendingExits_.clear();
    delivering_ = true;
    for (const auto& rec : batch) DeliverTrigger(TriggerKind::Exit, rec);
    delivering_ = false;
  }
}

}  // namespace physics::detail
