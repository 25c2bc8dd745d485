#include "scenes/SoldierTemplateBuilder.h"

#include <exception>
#include <memory>
#include <string>

#include "core/language/UlkeInfo.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RakipSkinChange.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetView.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshRenderer.h"
#include "player/ComboManager.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"
#include "player/SoldierBodyData.h"
#include "player/WeaponCatalogue.h"
#include "scenes/SoldierBodyBuilder.h"

namespace {

using engine::Engine;
using engine::GameObject;

constexpr const char* kBodyShader = "Soldier/Body";
constexpr const char* kEmblemShader = "Soldier/Emblem";

GameObject* Child(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  GameObject* go = e.CreateGameObject(name, &parent->transform());
  go->SetActive(active);
  return go;
}

audio::ParticleSystem* Effect(Engine& e, const std::string& name, GameObject* root) {
  return Child(e, name, root, false)->AddComponent<audio::ParticleSystem>();
}

// The friend and foe materials of the soldiers' uniforms and emblems: one set per client, shared by
// every soldier model, so painting them once repaints every model.
struct SkinMaterials {
  std::shared_ptr<ui::Material> dostBody = std::make_shared<ui::Material>("DostForma", kBodyShader);
  std::shared_ptr<ui::Material> dusmanBody = std::make_shared<ui::Material>("DusmanForma", kBodyShader);
  std::shared_ptr<ui::Material> dostArma = std::make_shared<ui::Material>("DostArma", kEmblemShader);
  std::shared_ptr<ui::Material> dusmanArma = std::make_shared<ui::Material>("DusmanArma", kEmblemShader);
  std::shared_ptr<ui::Material> emblem = std::make_shared<ui::Material>("Arma", kEmblemShader);
  std::shared_ptr<ui::Texture> formaA = std::make_shared<ui::Texture>("FormaA");
  std::shared_ptr<ui::Texture> formaB = std::make_shared<ui::Texture>("FormaB");
  std::vector<std::shared_ptr<ui::Texture>> flags;
  SkinMaterials() {
    for (const std::string& sprite : UlkeInfo::Shipped()->spriteName)
      flags.push_back(std::make_shared<ui::Texture>("Bayrak" + sprite));
  }
};

const SkinMaterials& Skins() {
  static thread_local SkinMaterials skins;
  return skins;
}

std::vector<audio::ClipRef> Clips(const std::string& prefix, int count) {
  std::vector<audio::ClipRef> clips;
  for (int i = 0; i < count; ++i)
    clips.push_back(audio::ClipLibrary::Current().Register(prefix + std::to_string(i), 0.3f));
  return clips;
}

// The first-person guns' clips (data/anim/weapons.json), loaded on first use on this thread; empty
// with a logged error when the file cannot be read.
const anim::AnimationLibrary& GunClips() {
  thread_local std::unique_ptr<anim::AnimationLibrary> clips;
  if (!clips) {
    clips = std::make_unique<anim::AnimationLibrary>();
    try {
      clips->LoadFile(engine::DataPath("anim/weapons.json"));
    } catch (const std::exception& err) {
      engine::Debug::LogError(std::string(SoldierTemplateBuilder::kTemplateName) +
                              ": no gun clips: " + err.what());
    }
  }
  return *clips;
}

// A first-person gun: its clip player with the take-in, fire and rest clips, and the muzzle flash
// with its glow and smoke.
FPSWeapon* FirstPersonGun(Engine& e, const std::string& name, GameObject* holder) {
  GameObject* go = Child(e, name, holder, false);
  auto* gun = go->AddComponent<FPSWeapon>();
  gun->firstPerson = true;
  gun->fpsAnimations = {"fps_idle", "fps_fire", "fps_reload", "fps_deploy"};
  auto* clips = go->AddComponent<anim::ClipPlayer>();
  // The reload clip's magazine sounds need their receiver on the gun, which comes with the weapon
  // models' sounds; until then a reload plays no clip.
  for (const char* clip : {"fps_idle", "fps_fire", "fps_deploy"}) {
    if (auto c = GunClips().clip(clip)) clips->AddClip(c);
  }
  GameObject* flash = Child(e, "MuzzleFlash", go);
  gun->muzzleFlash = flash->AddComponent<ui::MeshRenderer>();
  gun->muzzleFlash->setEnabled(false);
  gun->muzzleIsiParticle = flash->AddComponent<audio::ParticleSystem>();
  gun->smokeIsiParticle = flash->AddComponent<audio::ParticleSystem>();
  return gun;
}

// One hit collider: a box on a child of the root, on the default layer, which rays hit (the root is
// on layer 2, which they do not).
engine::Ref<physics::Collider> HitCollider(Engine& e, GameObject* root,
                                           const SoldierTemplateBuilder::Box& box) {
  GameObject* go = Child(e, box.name, root);
  go->setLayer(SoldierTemplateBuilder::kHitBoxLayer);
  go->transform().setLocalPosition(box.center);
  auto* collider = go->AddComponent<physics::BoxCollider>();
  collider->setSize(box.size);
  return collider;
}

// Fills the three lists from the catalogue and gives every weapon its first-person gun under `holder`
// and its third-person gun under `body`, each named after the weapon.
void FillWeapons(Engine& e, PlayerWeapons& weapons, GameObject* holder, GameObject* body) {
  try {
    const WeaponCatalogue& catalogue = WeaponCatalogue::Shipped();
    weapons.secondaryWeapons = catalogue.SecondaryWeaponSets();
    weapons.primaryWeapons = catalogue.PrimaryWeaponSets();
    weapons.specialWeapons = catalogue.SpecialWeaponSets();
    std::size_t index = 0;
    for (auto* list : {&weapons.secondaryWeapons, &weapons.primaryWeapons, &weapons.specialWeapons}) {
      for (PlayerWeapons::WeaponSet& entry : *list) {
        const std::string& name = catalogue.weapons()[index++].name;
        entry.firstPersonWeapon = FirstPersonGun(e, name, holder);
        entry.thirdPersonWeapon = Child(e, name, body, false)->AddComponent<FPSWeapon>();
      }
    }
  } catch (const std::exception& err) {
    engine::Debug::LogError(std::string(SoldierTemplateBuilder::kTemplateName) +
                            ": no weapon catalogue: " + err.what());
  }
}

// The third-person body from the shipped body data. The hit boxes take the shots: the ragdoll's pieces
// go on the soldier's layer, which rays pass.
void BuildBody(Engine& e, GameObject& model, engine::Transform& viewCamera) {
  try {
    SoldierAnimation* body = SoldierBodyBuilder::Build(e, model, SoldierBodyData::Shipped(), &viewCamera);
    for (const auto& ref : body->ragdollObjeleri) {
      if (physics::RigidBody* piece = ref.get()) piece->gameObject().setLayer(PlayerNetwork::kLayer);
    }
  } catch (const std::exception& err) {
    engine::Debug::LogError(std::string(SoldierTemplateBuilder::kTemplateName) + ": no body: " + err.what());
  }
}

// An impact effect: the particles that a gun's hit on metal or wood leaves.
GameObject* BuildImpact(Engine& e, const char* name) {
  GameObject* go = e.CreateGameObject(name);
  go->AddComponent<audio::ParticleSystem>();
  return go;
}

GameObject* Build(Engine& e) {
  GameObject* root = e.CreateGameObject(SoldierTemplateBuilder::kTemplateName);
  root->setTag("Player");
  auto* view = root->AddComponent<net::NetView>();
  auto* pn = root->AddComponent<PlayerNetwork>();
  view->setSynchronization(net::ViewSync::Unreliable);
  view->AddObserved(pn);
  pn->_playerNetworkInfo = root->AddComponent<PlayerNetworkInfo>();
  auto* move = root->AddComponent<FPSController>();
  root->AddComponent<FPSMouseLook>()->axes = FPSMouseLook::RotationAxes::MouseX;
  auto* capsule = root->AddComponent<physics::CharacterController>();
  capsule->setHeight(2.f);
  capsule->setRadius(0.4f);
  capsule->setCenter(engine::Vec3(0.f, 1.f, 0.f));
  pn->characterController = capsule;
  pn->playerAudio = root->AddComponent<audio::AudioSource>();
  pn->walkingAudio = root->AddComponent<audio::AudioSource>();
  pn->comboManagerScript = root->AddComponent<ComboManager>();
  auto* skins = root->AddComponent<RakipSkinChange>();
  pn->rakipSkinChangeScript = skins;
  const SkinMaterials& shared = Skins();
  skins->dostMaterials = {shared.dostBody};
  skins->dusmanMaterials = {shared.dusmanBody};
  skins->dostArmaMaterial = shared.dostArma;
  skins->dusmanArmaMaterial = shared.dusmanArma;
  pn->formaTextureA = shared.formaA;
  pn->formaTextureB = shared.formaB;
  pn->bayrakTextures = shared.flags;
  pn->walkingSounds = Clips("Step", 4);
  pn->walkingSoundsWater = Clips("StepWater", 4);
  pn->ladderSounds = Clips("Ladder", 2);

  // The view holder stands at eye height, so the view kick rolls about the eye and the crouch lowers it.
  GameObject* fpv = Child(e, "FirstPersonView", root, false);
  fpv->transform().setLocalPosition(engine::Vec3(0.f, SoldierTemplateBuilder::kEyeHeight, 0.f));
  pn->firstPersonView = fpv;
  GameObject* cam = Child(e, "WeaponCamera", fpv);
  cam->setTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  cam->AddComponent<FPSMouseLook>()->axes = FPSMouseLook::RotationAxes::MouseY;
  move->firstPersonView = fpv;
  move->playerCamera = cam;
  GameObject* gunCamera = Child(e, "GunCamera", cam);
  GameObject* holder = Child(e, "Weapons", cam);
  auto* weapons = holder->AddComponent<PlayerWeapons>();
  weapons->playerCamera = cam;
  weapons->gunCamera = gunCamera->AddComponent<engine::Camera>();
  weapons->firstPersonAudioSource = holder->AddComponent<audio::AudioSource>();
  weapons->metalParticles = SoldierTemplateBuilder::kMetalImpact;
  weapons->woodParticles = SoldierTemplateBuilder::kWoodImpact;
  pn->playerWeapons = weapons;

  GameObject* model = Child(e, "ThirdPersonModel", root);
  pn->soldierAnimation = model->AddComponent<SoldierAnimation>();
  GameObject* bodyGuns = Child(e, "ThirdPersonWeapons", model);
  weapons->thirdPersonAudioSource = bodyGuns->AddComponent<audio::AudioSource>();
  FillWeapons(e, *weapons, holder, bodyGuns);
  for (int i = 0; i < 3; ++i) {
    pn->teamALookGO.emplace_back(Child(e, "TeamA" + std::to_string(i), model, i == 0));
    pn->teamBLookGO.emplace_back(Child(e, "TeamB" + std::to_string(i), model, false));
  }
  GameObject* emblem = Child(e, "Emblem", model);
  emblem->AddComponent<ui::MeshRenderer>()->setSharedMaterial(shared.emblem);
  pn->armaMeshRenderer = emblem;
  GameObject* flag = Child(e, "Flag", model);
  flag->AddComponent<ui::MeshRenderer>()->setSharedMaterial(shared.emblem);
  pn->playerFlagMeshRenderer = flag;
  BuildBody(e, *model, cam->transform());

  GameObject* label = Child(e, "NameLabel", root);
  label->transform().setLocalPosition(engine::Vec3(0.f, 2.2f, 0.f));
  pn->nameLabelTransform = label;
  pn->nameLabel = label->AddComponent<ui::Label>();
  GameObject* aiTarget = Child(e, "HitBoxForAI", root);
  aiTarget->setTag("BodyAI");
  pn->hitBoxForAI = aiTarget;
  pn->recoveryParticle = Effect(e, "RecoveryEffect", root);
  pn->recoveryGO = &pn->recoveryParticle->gameObject();
  pn->spawnEffectParticle = Effect(e, "SpawnEffect", root);
  pn->spawnEffectGO = &pn->spawnEffectParticle->gameObject();

  for (const auto& box : SoldierTemplateBuilder::kHead) pn->headHitBoxes.push_back(HitCollider(e, root, box));
  for (const auto& box : SoldierTemplateBuilder::kTorso)
    pn->torsoHitBoxes.push_back(HitCollider(e, root, box));
  for (const auto& box : SoldierTemplateBuilder::kLimbs)
    pn->limbsHitBoxes.push_back(HitCollider(e, root, box));
  return root;
}

}  // namespace

void SoldierTemplateBuilder::Register(engine::Engine& e) {
  e.RegisterTemplate(kTemplateName, Build);
  e.RegisterTemplate(kMetalImpact, [](Engine& engine) { return BuildImpact(engine, kMetalImpact); });
  e.RegisterTemplate(kWoodImpact, [](Engine& engine) { return BuildImpact(engine, kWoodImpact); });
}
