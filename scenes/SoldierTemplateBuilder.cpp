#include "scenes/SoldierTemplateBuilder.h"

#include <exception>
#include <string>

#include "match/PlayerNetworkInfo.h"
#include "match/RakipSkinChange.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetView.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Label.h"
#include "player/ComboManager.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"
#include "player/SoldierBodyData.h"
#include "player/WeaponCatalogue.h"
#include "scenes/SoldierBodyBuilder.h"

namespace {

using engine::Engine;
using engine::GameObject;

GameObject* Child(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  GameObject* go = e.CreateGameObject(name, &parent->transform());
  go->SetActive(active);
  return go;
}

audio::ParticleSystem* Effect(Engine& e, const std::string& name, GameObject* root) {
  return Child(e, name, root, false)->AddComponent<audio::ParticleSystem>();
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

void FillWeapons(PlayerWeapons& weapons) {
  try {
    const WeaponCatalogue& catalogue = WeaponCatalogue::Shipped();
    weapons.secondaryWeapons = catalogue.SecondaryWeaponSets();
    weapons.primaryWeapons = catalogue.PrimaryWeaponSets();
    weapons.specialWeapons = catalogue.SpecialWeaponSets();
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
  pn->rakipSkinChangeScript = root->AddComponent<RakipSkinChange>();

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
  auto* weapons = Child(e, "Weapons", cam)->AddComponent<PlayerWeapons>();
  weapons->playerCamera = cam;
  FillWeapons(*weapons);
  pn->playerWeapons = weapons;

  GameObject* model = Child(e, "ThirdPersonModel", root);
  pn->soldierAnimation = model->AddComponent<SoldierAnimation>();
  for (int i = 0; i < 3; ++i) {
    pn->teamALookGO.emplace_back(Child(e, "TeamA" + std::to_string(i), model, i == 0));
    pn->teamBLookGO.emplace_back(Child(e, "TeamB" + std::to_string(i), model, false));
  }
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
}
