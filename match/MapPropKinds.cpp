/*
 * Checks and builds the scene props a map may place, as pairs of functions: a check walks the
 * object's fields and fails on a bad one, and its builder reads the same fields again to attach
 * components to the target. The builders test no ranges, so they rely on the matching check having
 * passed first. A default is written in the builder and must stay inside the range its check
 * allows. Where a prop works on another component, such as a renderer or a light, that one is
 * attached before the prop itself.
 */
#include "match/MapPropKinds.h"

#include <memory>

#include "match/OyuncuPano.h"
#include "platform/anim/Animator.h"
#include "platform/engine/DataChecks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/ui/Label.h"
#include "platform/ui/MeshRenderer.h"
#include "player/props/CubeAnimatorControl.h"
#include "player/props/LightFlicker.h"
#include "player/props/Rotate.h"
#include "player/props/RotateLog.h"
#include "player/props/TextureOffset.h"
#include "player/props/lensManager.h"

namespace {

using engine::DataNode;

// The checks call this for its range test alone and drop the result; the builders call it for the
// value. Indexing c[0] to c[3] depends on the table holding exactly four numbers, so [1, 0.5, 0,
// 1] becomes r 1, g 0.5, b 0, a 1.
ui::Color ColorOr(const DataNode& f, const ui::Color& fallback) {
  if (!f.Has("color")) return fallback;
  const std::vector<float> c = engine::data::FloatTable(f["color"], 4, 0.f, 1.f);
  return {c[0], c[1], c[2], c[3]};
}

// Shared by the check and the builder of "Rotate", so both apply the same limits of -1000 to 1000
// per component.
engine::Vec3 Axis(const DataNode& node) {
  const std::vector<float> v = engine::data::FloatTable(node, 3, -1000.f, 1000.f);
  return {v[0], v[1], v[2]};
}

// Makes a new material on each call, so two props that name the same material still own separate
// ones and scrolling one does not move the other. The renderer and the caller share the returned
// material, which is how a prop changes what is drawn.
std::shared_ptr<ui::Material> Surface(const MapObject& object, engine::GameObject& target) {
  const DataNode f = object.fields();
  // An object named "Sign" without a "material" field gets a material named "Sign".
  auto material = std::make_shared<ui::Material>(f.Has("material") ? f["material"].String() : object.name);
  target.AddComponent<ui::MeshRenderer>()->setSharedMaterial(material);
  return material;
}

}  // namespace

void MapPropKinds::CheckTextureOffset(const DataNode& f) {
  engine::data::OnlyKeys(f, {"scrollSpeed", "material"});
  // The value is read only for its range test; the builder reads it again.
  if (f.Has("scrollSpeed")) f["scrollSpeed"].Float(-100.f, 100.f);
  if (f.Has("material")) engine::data::Name(f["material"]);
}

void MapPropKinds::BuildTextureOffset(const MapObject& object, engine::GameObject& target) {
  auto material = Surface(object, target);
  auto* prop = target.AddComponent<TextureOffset>();
  prop->_material = material;
  prop->scrollSpeed = object.fields().FloatOr("scrollSpeed", 0.5f);
}

void MapPropKinds::CheckLens(const DataNode& f) {
  engine::data::OnlyKeys(f, {"originValue", "color", "material"});
  if (f.Has("originValue")) f["originValue"].Float(0.f, 1.f);
  // The colour is thrown away here; the call is made so that a malformed one fails at the check.
  ColorOr(f, ui::Color::white());
  if (f.Has("material")) engine::data::Name(f["material"]);
}

void MapPropKinds::BuildLens(const MapObject& object, engine::GameObject& target) {
  auto material = Surface(object, target);
  auto* lens = target.AddComponent<lensManager>();
  lens->lightMaterial = material;
  lens->originValue = object.fields().FloatOr("originValue", 0.4f);
  lens->col = ColorOr(object.fields(), ui::Color::white());
}

// An empty list of allowed keys, so an object of such a kind fails as soon as it carries a field.
void MapPropKinds::CheckNoFields(const DataNode& f) {
  engine::data::OnlyKeys(f, {});
}

void MapPropKinds::BuildRotateLog(const MapObject&, engine::GameObject& target) {
  target.AddComponent<RotateLog>();
}

// Both fields are read without asking Has first, because neither has a default to fall back on.
void MapPropKinds::CheckRotate(const DataNode& f) {
  engine::data::OnlyKeys(f, {"axis", "rate"});
  Axis(f["axis"]);
  f["rate"].Float(-3600.f, 3600.f);
}

void MapPropKinds::BuildRotate(const MapObject& object, engine::GameObject& target) {
  auto* rotate = target.AddComponent<Rotate>();
  rotate->axis = Axis(object.fields()["axis"]);
  // Read without limits, since CheckRotate has already held it to -3600..3600.
  rotate->rate = object.fields()["rate"].Float();
}

void MapPropKinds::CheckLightFlicker(const DataNode& f) {
  engine::data::OnlyKeys(f, {"range", "color"});
  if (f.Has("range")) f["range"].Float(0.01f, 1000.f);
  ColorOr(f, ui::Color::white());
}

void MapPropKinds::BuildLightFlicker(const MapObject& object, engine::GameObject& target) {
  const DataNode f = object.fields();
  auto* light = target.AddComponent<engine::Light>();
  light->type = engine::LightType::Point;
  light->range = f.FloatOr("range", 10.f);
  const ui::Color c = ColorOr(f, ui::Color::white());
  light->color = {c.r, c.g, c.b, c.a};
  // Added last, once the light's type, range and colour are final.
  target.AddComponent<LightFlicker>();
}

void MapPropKinds::BuildCubeAnimator(const MapObject& object, engine::GameObject& target) {
  auto controller = std::make_shared<anim::AnimatorController>(object.name + " Controller");
  // The parameter names are matched as text, so they must stay as they are for code that sets them
  // by name.
  controller->AddParameter({"Speed_f", anim::ParameterType::Float});
  controller->AddParameter({"Shoot_b", anim::ParameterType::Bool});
  controller->AddState({"Idle", nullptr, 1.f, true});
  // The controller is moved away here, so parameters and states have to be added above this line.
  target.AddComponent<anim::Animator>()->setController(std::move(controller));
  target.AddComponent<CubeAnimatorControl>();
}

void MapPropKinds::CheckBillboard(const DataNode& f) {
  engine::data::OnlyKeys(f, {"sayings"});
  const DataNode sayings = f["sayings"];
  // The count is tested before the entries: an empty list fails, 16 pass and 17 fail.
  if (sayings.size() < 1 || sayings.size() > 16) sayings.Fail("must hold 1 to 16 sayings");
  for (const DataNode& s : sayings.Items()) engine::data::Name(s);
}

void MapPropKinds::BuildBillboard(const MapObject& object, engine::GameObject& target) {
  engine::Engine& e = target.engine();
  engine::GameObject* player = e.CreateGameObject("PlayerBoard", &target.transform());
  auto material = std::make_shared<ui::Material>("PlayerBoard");
  player->AddComponent<ui::MeshRenderer>()->setSharedMaterial(material);
  auto* saying = e.CreateGameObject("Saying", &player->transform())->AddComponent<ui::Label>();
  engine::GameObject* sponsor = e.CreateGameObject("SponsorBoard", &target.transform());
  sponsor->AddComponent<ui::MeshRenderer>()->setSharedMaterial(
      std::make_shared<ui::Material>("SponsorBoard"));

  // Added after both child boards exist, since it keeps pointers to them, to the label and to the
  // player board's material.
  auto* board = target.AddComponent<OyuncuPano>();
  board->oyuncuPanosu = player;
  board->sponsorPanosu = sponsor;
  board->panoMaterial = material;
  board->sozText = saying;
  board->sozler = object.fields()["sayings"].StringArray();
}
