/*
 * Turns catalogue entries into complete fighters and projectiles. Register stores one builder per
 * template; when the engine runs a fighter's builder, Build puts the components on the root, then
 * makes the children and hands their pointers back to those components. Fighters built on one
 * thread draw their materials, flags and animator controllers from a single shared set. The order
 * of steps matters: the ragdoll chain comes before the chest, the chest before the limbs and
 * weapons, and the animator's controller after all of them.
 */
#include "scenes/EnemyBuilder.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ai/BotWeaponCatalogue.h"
#include "ai/EnemyLayers.h"
#include "ai/Enemy_Animation.h"
#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Attack1_Backup.h"
#include "ai/Enemy_CollisionField.h"
#include "ai/Enemy_DestinationReached.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Detection1_Backup.h"
#include "ai/Enemy_Dismemberment.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Info.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_NavPause.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "ai/Enemy_RagdollActivation.h"
#include "ai/Enemy_Reset.h"
#include "ai/Enemy_Serialize.h"
#include "ai/Enemy_Sounds.h"
#include "ai/Enemy_TakeDamage.h"
#include "ai/Enemy_Weapon.h"
#include "ai/Mob.h"
#include "core/language/UlkeInfo.h"
#include "match/MatchRoomKeys.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RakipIsimB.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/net/NetTransformSync.h"
#include "platform/net/NetView.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshRenderer.h"
#include "player/BulletAutoDestroy.h"
#include "player/BulletScript.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

constexpr float kCollisionFieldRadius = 1.f;
constexpr Vec3 kLabelPosition{0.f, 2.3f, 0.f};
constexpr Vec3 kFlagPosition{0.f, 1.3f, -0.16f};
constexpr Vec3 kChestPosition{0.f, 0.3f, 0.f};

// The active state is set before the caller adds anything, so the components of an inactive child
// are added to an object that is already off.
GameObject* Child(Engine& e, const std::string& name, GameObject* parent, const Vec3& at = Vec3(0.f),
                  bool active = true) {
  GameObject* go = e.CreateGameObject(name, &parent->transform());
  go->transform().setLocalPosition(at);
  go->SetActive(active);
  return go;
}

// What every fighter of one client shares: the animator controllers, the body material, the flags.
struct Shared {
  std::shared_ptr<anim::AnimationLibrary> animations = std::make_shared<anim::AnimationLibrary>();
  // One instance serves every body mesh built on this thread, so a change made to the material
  // itself shows on all of them.
  std::shared_ptr<ui::Material> body = std::make_shared<ui::Material>("SoldierBody");
  std::shared_ptr<ui::Material> muzzle = std::make_shared<ui::Material>("MuzzleFlash");
  // One material per bot slot, so bots in different slots can show different flags at the same
  // time; `flags` has one texture per country sprite, in the order of the country list.
  std::vector<std::shared_ptr<ui::Material>> flagMaterials;
  std::vector<std::shared_ptr<ui::Texture>> flags;
};

// Built on the first call of each thread and kept until that thread ends. The pointer is set
// before anything is loaded, so a failed load is not tried again: later calls return at once with
// whatever the first one managed to fill.
const Shared& SharedParts() {
  thread_local std::unique_ptr<Shared> shared;
  if (shared) return *shared;
  shared = std::make_unique<Shared>();
  // A failure here must not stop the fighter from being built; Build reports the controller it
  // then cannot find.
  try {
    shared->animations->LoadFile(engine::DataPath("anim/enemy.json"));
  } catch (const std::exception& err) {
    engine::Debug::LogError(std::string("EnemyBuilder: no fighter animations: ") + err.what());
  }
  for (int slot = 0; slot < MatchRoomKeys::kBotSlots; ++slot)
    shared->flagMaterials.push_back(std::make_shared<ui::Material>("Flag" + std::to_string(slot)));
  // Without a country list the textures stay empty, while the slot materials above exist all the
  // same.
  if (const auto countries = UlkeInfo::Shipped()) {
    for (const std::string& sprite : countries->spriteName)
      shared->flags.push_back(std::make_shared<ui::Texture>(sprite));
  }
  return *shared;
}

// An empty name in the catalogue means no sound and becomes a null clip, not a clip without a
// name.
audio::ClipRef Clip(const std::string& name) {
  return name.empty() ? nullptr : audio::MakeClip(name);
}

physics::BoxCollider* Box(GameObject* go, const Vec3& size) {
  auto* box = go->AddComponent<physics::BoxCollider>();
  box->setSize(size);
  return box;
}

// An inert body part (a ragdoll bone, a limb): kinematic without gravity, its collider off, on the
// ragdoll layer.
physics::RigidBody* InertPart(GameObject* go, const Vec3& size) {
  go->setLayer(EnemyLayers::kRagdoll);
  Box(go, size)->setEnabled(false);
  auto* body = go->AddComponent<physics::RigidBody>();
  body->setKinematic(true);
  body->setUseGravity(false);
  return body;
}

// Serves both the standalone projectile template and the bullet a fighter carries, so the two have
// the same sphere, mass and script. The catalogue's timeOut has an effect only with `autoDestroy`.
void BuildProjectileParts(GameObject* go, const EnemyCatalogue::Projectile& p, bool autoDestroy) {
  auto* sphere = go->AddComponent<physics::SphereCollider>();
  sphere->setRadius(p.radius);
  sphere->setTrigger(true);
  auto* body = go->AddComponent<physics::RigidBody>();
  body->setMass(p.mass);
  body->setUseGravity(false);
  go->AddComponent<BulletScript>();
  if (autoDestroy) go->AddComponent<BulletAutoDestroy>()->timeOut = p.timeOut;
}

}  // namespace

void EnemyBuilder::Register(engine::Engine& e, const EnemyCatalogue& catalogue) {
  EnemyLayers::Apply(physics::PhysicsWorld::Of(e));
  // One copy of the catalogue is shared by all the fighter builders, because Build looks up
  // projectiles in it. Each builder also holds its own entry by value, so neither the caller's
  // catalogue nor the loop's reference has to last.
  auto shared = std::make_shared<const EnemyCatalogue>(catalogue);
  for (const EnemyCatalogue::Entry& entry : catalogue.entries()) {
    e.RegisterTemplate(entry.templateName,
                       [shared, entry](engine::Engine& engine) { return Build(engine, entry, *shared); });
  }
  for (const EnemyCatalogue::Projectile& p : catalogue.projectiles()) {
    e.RegisterTemplate(p.templateName,
                       [p](engine::Engine& engine) { return BuildProjectile(engine, p, true); });
  }
}

engine::GameObject* EnemyBuilder::BuildProjectile(engine::Engine& e, const EnemyCatalogue::Projectile& p,
                                                  bool autoDestroy) {
  GameObject* go = e.CreateGameObject(p.templateName);
  BuildProjectileParts(go, p, autoDestroy);
  return go;
}

// Two flags steer the build: `networked` adds the network parts, and `earlierVariants` swaps the
// attack and detection classes. `view` and `mob` are non-null exactly when the entry is networked,
// and later steps test `mob` in place of the flag.
engine::GameObject* EnemyBuilder::Build(engine::Engine& e, const EnemyCatalogue::Entry& entry,
                                        const EnemyCatalogue& catalogue) {
  const Shared& shared = SharedParts();
  GameObject* root = e.CreateGameObject(entry.templateName);
  root->setLayer(EnemyLayers::kFighter);
  // Stays null for a local fighter, and the hub's `pv` then receives that null.
  net::NetView* view = nullptr;
  if (entry.networked) {
    root->setTag(kBotTag);
    view = root->AddComponent<net::NetView>();
    view->setSynchronization(net::ViewSync::Unreliable);
    // The pose sync is observed first and Enemy_Serialize is added further down, so the list has
    // the same order wherever this template is built.
    view->AddObserved(root->AddComponent<net::NetTransformSync>());
    root->AddComponent<PlayerNetworkInfo>()->teamID = entry.teamID;
  }
  auto* capsule = root->AddComponent<physics::CapsuleCollider>();
  capsule->setRadius(entry.bodyRadius);
  capsule->setHeight(entry.bodyHeight);
  // Half the height as centre puts the capsule's foot at the root's origin: a height of 1.8 gives
  // a centre at 0.9 and a span from 0 to 1.8.
  capsule->setCenter(Vec3(0.f, entry.bodyHeight / 2.f, 0.f));

  auto* hub = root->AddComponent<Enemy_Master>();
  hub->networked = entry.networked;
  hub->pv = view;
  root->AddComponent<Enemy_Info>()->enemyName = entry.enemyName;
  auto* health = root->AddComponent<Enemy_Health>();
  health->maxHealth = entry.maxHealth;
  health->prize = entry.prize;
  health->dropRandom = entry.dropRandom;
  health->dropChance = entry.dropChance;
  health->unitXp = entry.unitXp;

  auto* agent = root->AddComponent<nav::NavMeshAgent>();
  agent->speed = entry.navigation.regularSpeed;
  agent->acceleration = entry.navigation.acceleration;
  agent->angularSpeed = entry.navigation.angularSpeed;
  auto* animator = root->AddComponent<anim::Animator>();
  auto* source = root->AddComponent<audio::AudioSource>();
  auto* sounds = root->AddComponent<Enemy_Sounds>();
  sounds->_audioSource = source;
  sounds->spawn = Clip(entry.sounds.spawn);
  sounds->hit = Clip(entry.sounds.hit);
  sounds->attack = Clip(entry.sounds.attack);
  sounds->death = Clip(entry.sounds.death);
  root->AddComponent<Enemy_Animation>()->isRagdollActive = entry.ragdollActive;
  // Either class is held through the Enemy_Attack pointer, so the settings below are written once
  // for both. Detection is handled the same way.
  Enemy_Attack* attack =
      entry.earlierVariants ? root->AddComponent<Enemy_Attack1_Backup>() : root->AddComponent<Enemy_Attack>();
  const EnemyCatalogue::Attack& a = entry.attack;
  attack->attackRate = a.attackRate;
  attack->AttackDamage = a.attackDamage;
  attack->attackRegularRange = a.range;
  attack->randomRange = a.randomRange;
  attack->minRandomRange = a.minRange;
  attack->maxRandomRange = a.maxRange;
  attack->rangerClass = a.ranged;
  attack->bulletClip = a.bulletClip;
  attack->offsetAim = a.offsetAim;
  attack->bulletForwardForce = a.bulletForwardForce;
  Enemy_Detection* detection = entry.earlierVariants ? root->AddComponent<Enemy_Detection1_Backup>()
                                                     : root->AddComponent<Enemy_Detection>();
  detection->detecRadius = entry.detecRadius;
  auto* pursue = root->AddComponent<Enemy_NavPursue>();
  pursue->pursueSpeed = entry.navigation.pursueSpeed;
  pursue->originSpeed = entry.navigation.originSpeed;
  pursue->regularSpeed = entry.navigation.regularSpeed;
  pursue->navMashHeightMin = entry.navigation.heightMin;
  pursue->navMashHeightMax = entry.navigation.heightMax;
  auto* wander = root->AddComponent<Enemy_NavWander>();
  wander->wanderRange = entry.navigation.wanderRange;
  auto* arrival = root->AddComponent<Enemy_DestinationReached>();
  auto* pause = root->AddComponent<Enemy_NavPause>();
  auto* reset = root->AddComponent<Enemy_Reset>();
  auto* limbs = root->AddComponent<Enemy_Dismemberment>();
  Mob* mob = nullptr;
  // Only the six listed components are switched off. Enemy_Attack, Enemy_Reset and
  // Enemy_Dismemberment are not among them and stay as they were added. A local fighter skips this
  // block, so its six stay on from the start.
  if (entry.networked) {
    // The thinking is switched on where the master is (Mob).
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{agent, detection, pursue, wander, arrival, pause})
      c->setEnabled(false);
    mob = root->AddComponent<Mob>();
    auto* stream = root->AddComponent<Enemy_Serialize>();
    stream->playerAnimator = animator;
    view->AddObserved(stream);
  }

  // ---- children ----
  GameObject* bar = Child(e, "Bar", root, entry.bar);
  hub->barTransform = bar;
  // The hit boxes hang on the root, not on the bones, so their centres are measured from the
  // fighter's origin and they do not follow the ragdoll chain. Each is also listed with the reset,
  // in catalogue order.
  for (const EnemyCatalogue::HitCollider& c : entry.hitColliders) {
    GameObject* go = Child(e, c.name, root, c.center);
    go->setTag(kHitBoxTag);
    go->setLayer(EnemyLayers::kHitBox);
    reset->hitBox.emplace_back(Box(go, c.size));
    auto* intake = go->AddComponent<Enemy_TakeDamage>();
    intake->damageMultiplier = c.damageMultiplier;
    intake->shouldRemoveCollider = c.shouldRemoveCollider;
  }
  detection->head = Child(e, "SightPoint", root, entry.head);
  GameObject* emitter = Child(e, "Emitter", root, a.emitter);
  attack->bulletEmitter = emitter;

  // The ragdoll chain: the hips on the root, every further bone on the one before, the chest last.
  GameObject* bone = root;
  // Each bone becomes the parent of the next, so a centre is relative to the bone before it:
  // offsets of 0.9 and then 0.2 in height put the second bone 1.1 above the root. Reordering the
  // catalogue's boxes therefore moves the bones.
  for (const EnemyCatalogue::Box& b : entry.ragdoll) {
    bone = Child(e, b.name, bone, b.center);
    InertPart(bone, b.size);
    bone->AddComponent<Enemy_RagdollActivation>();
  }
  // Without ragdoll bones `bone` is still the root, so the chest needs its full height of 1.3;
  // otherwise it sits 0.3 above the last bone, which gives the same 1.3 when that bone is at 1.0.
  GameObject* chest = Child(e, "Chest", bone, entry.ragdoll.empty() ? Vec3(0.f, 1.3f, 0.f) : kChestPosition);
  limbs->dismembermentActive = !entry.limbs.empty();
  for (const EnemyCatalogue::Box& b : entry.limbs) {
    GameObject* limb = Child(e, b.name, chest, b.center);
    auto* body = InertPart(limb, b.size);
    // The four lists run in parallel: one index means the same limb in each, so every pass must
    // add to all four.
    limbs->parentTransform.emplace_back(chest);
    limbs->objectToDismember.emplace_back(limb);
    // Finds the box that InertPart has just added, which is still switched off.
    limbs->collider.emplace_back(limb->GetComponent<physics::Collider>());
    limbs->_rigidbody.emplace_back(body);
  }

  GameObject* meshes = Child(e, "Meshes", root);
  // Only Body0 starts visible, so the variants do not overlap, but the reset gets every mesh,
  // hidden ones included. A count of 0 leaves "Meshes" empty.
  for (int i = 0; i < entry.meshes; ++i) {
    GameObject* mesh = Child(e, "Body" + std::to_string(i), meshes, Vec3(0.f), i == 0);
    mesh->AddComponent<ui::MeshRenderer>()->setSharedMaterial(shared.body);
    reset->characterMeshesGO.emplace_back(mesh);
  }
  auto* effect = Child(e, "SpawnEffect", root, Vec3(0.f), false)->AddComponent<audio::ParticleSystem>();
  reset->spawnEffectGO = &effect->gameObject();
  reset->spawnEffectParticle = effect;

  // A local fighter that is not a ghost gets no label at all. An online bot's label starts hidden
  // and is handed to Mob; a ghost's is visible at once.
  if (entry.networked || entry.ghost()) {
    GameObject* labelGO = Child(e, "NameLabel", root, kLabelPosition, !entry.networked);
    auto* label = labelGO->AddComponent<ui::Label>();
    if (mob) {
      mob->nameLabelTransform = labelGO;
      mob->nameLabel = label;
    } else {
      // Reached only by ghosts, since a networked entry has a `mob`.
      auto* tag = root->AddComponent<RakipIsimB>();
      tag->nameText = label;
      tag->nameLabelTransform = labelGO;
      tag->teamID = entry.teamID;
    }
  }
  if (mob) {
    mob->playerFlagMeshRenderer = Child(e, "Flag", root, kFlagPosition)->AddComponent<ui::MeshRenderer>();
    // The bot receives the full lists; no flag is picked here, and the flag's renderer has no
    // material yet.
    mob->dostFlagMaterial = shared.flagMaterials;
    mob->bayrakTextures = shared.flags;
    GameObject* models = Child(e, "Weapons", chest);
    // Stays null if the weapon catalogue fails to load; the loop condition tests it, so the bot is
    // still built, only without weapon models.
    const BotWeaponCatalogue* weapons = nullptr;
    try {
      weapons = &BotWeaponCatalogue::Shipped();
    } catch (const std::exception& err) {
      engine::Debug::LogError(std::string("EnemyBuilder: no bot weapons: ") + err.what());
    }
    // The same index selects the model's name and its record, and the models are appended in
    // catalogue order, so that order must be kept. All of them start inactive.
    for (int i = 0; weapons && i < static_cast<int>(weapons->entries().size()); ++i) {
      GameObject* model = Child(e, weapons->entries()[static_cast<std::size_t>(i)].name, models,
                                Vec3(0.2f, 0.f, 0.3f), false);
      auto* record = model->AddComponent<Enemy_Weapon>();
      weapons->Apply(i, *record);
      auto* flash = Child(e, "Muzzle", model, Vec3(0.f, 0.f, 0.4f))->AddComponent<ui::MeshRenderer>();
      flash->setSharedMaterial(shared.muzzle);
      // The renderer is switched off, not its object, so activating a weapon model does not light
      // the muzzle by itself.
      flash->setEnabled(false);
      record->muzzleFlash = flash;
      mob->weapons.emplace_back(model);
    }
  }
  // A projectile name the catalogue does not know yields null; the attack then gets neither a
  // bullet nor its body. The bullet starts inactive, at the same offset from the root as the
  // emitter.
  if (const EnemyCatalogue::Projectile* p = catalogue.FindProjectile(a.projectile)) {
    // The attack launches this one object again and again, so it carries no self-destruction.
    GameObject* projectile = Child(e, "Bullet", root, a.emitter, false);
    BuildProjectileParts(projectile, *p, false);
    attack->bullet = projectile;
    attack->bulletRigidBody = projectile->GetComponent<physics::RigidBody>();
  }
  // With its centre at height 1 and a radius of 1, the sphere reaches from the ground to 2. As a
  // trigger it reports overlaps without pushing anything away.
  if (entry.collisionField) {
    GameObject* field = Child(e, "CollisionField", root, Vec3(0.f, 1.f, 0.f));
    auto* sphere = field->AddComponent<physics::SphereCollider>();
    sphere->setRadius(kCollisionFieldRadius);
    sphere->setTrigger(true);
    field->AddComponent<Enemy_CollisionField>();
  }

  // Bound last, so the animator finds the chest among the bones just made.
  if (!entry.animator.empty()) {
    if (auto controller = shared.animations->controller(entry.animator)) {
      animator->setController(std::move(controller));
    } else {
      engine::Debug::LogError("EnemyBuilder: " + entry.templateName + ": no animator controller \"" +
                              entry.animator + "\"");
    }
  }
  return root;
}
