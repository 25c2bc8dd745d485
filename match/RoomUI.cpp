/*
 * Turns raw touches into the movement and look vectors of GameSettings, and prepares and updates
 * the crosshair on the map's canvas. Set-up runs once and may stop halfway, so the per-frame steps
 * check each object they use. Each frame first hands began, moved and ended fingers to two roles,
 * stick and look, and only then derives the vectors from those roles, so a touch takes effect in
 * the frame it arrives. The roles are the only state passed between the steps. Their positions are
 * in pixels with y counted from the bottom of the screen.
 */
#include "match/RoomUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings/GameSettings.h"
#include "match/RoomController.h"
#include "match/SpawnManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerNetwork.h"

using engine::Vec2;

namespace {

// The canvas's objects by the names the map scene gives them ("Canvas/..."), found below the registry's
// canvas; a missing one is logged by name and gives nullptr.
engine::GameObject* CanvasObject(engine::GameObject& canvas, const std::string& path) {
  if (engine::Transform* t = canvas.transform().Find(path)) return &t->gameObject();
  engine::Debug::LogError("RoomUI: the map's canvas has no \"Canvas/" + path + "\"");
  return nullptr;
}

// The image of a canvas object with its rectangle (both added where the scene left them out).
ui::Image& ImageOf(engine::GameObject& go) {
  // Callers use the rectangle without a null check, so it has to exist before the image is
  // returned.
  if (!go.GetComponent<ui::RectTransform>()) go.AddComponent<ui::RectTransform>();
  ui::Image* image = go.GetComponent<ui::Image>();
  return image ? *image : *go.AddComponent<ui::Image>();
}

// An unset reference gives nullptr, which lets the frame loop run after a set-up that stopped
// early.
ui::RectTransform* RectOf(const engine::Ref<ui::Image>& image) {
  const ui::Image* i = image.get();
  return i ? i->GetComponent<ui::RectTransform>() : nullptr;
}

// Changes the descendants at every depth but leaves the layer of t itself alone.
void SetLayerBelow(engine::Transform& t, int layer) {
  for (engine::Transform* child : t.children()) {
    child->gameObject().setLayer(layer);
    SetLayerBelow(*child, layer);
  }
}

// One stick axis from the finger's displacement: a dead zone, then a linear range.
float StickAxis(float pixels) {
  // The range is not shifted by the dead zone, so the axis jumps at its edge: 18 pixels give 0, 19
  // give about 0.25, and 75 or more give 1.
  if (std::abs(pixels) < RoomUI::kDeadZone) return 0.f;
  return std::clamp(pixels / RoomUI::kStickRange, -1.f, 1.f);
}

// The same constant is divisor and limit: 11 pixels give 2, and the limit of 5.5 is reached at
// 30.25 pixels.
float LookAxis(float pixels) {
  return std::clamp(pixels / RoomUI::kLookScale, -RoomUI::kLookScale, RoomUI::kLookScale);
}

// The activity test comes with the id test so that a released role matches no finger.
bool Owns(const TouchMovements& role, int fingerId) {
  return role.isActive && role.touchID == fingerId;
}

}  // namespace

void RoomUI::Start() {
  rc = GetComponent<RoomController>();
  InitializeGUI();
}

// ---- the hidden layer ------------------------------------------------------------------------------------

bool RoomUI::InitializeGUI() {
  SpawnManager* spawns = SpawnManager::Static();
  engine::GameObject* canvasObject = spawns ? spawns->canvas.get() : nullptr;
  if (!canvasObject) {
    engine::Debug::LogError("RoomUI: the map has no \"Canvas\"");
    return false;
  }
  canvasObject->transform().setPosition(engine::vec3::zero);
  ui::Canvas* canvas = canvasObject->GetComponent<ui::Canvas>();
  if (!canvas) canvas = canvasObject->AddComponent<ui::Canvas>();
  canvas->overlay = true;
  canvas->pixelPerfect = true;
  // Scale 1 makes one canvas unit one screen pixel. The stick area below is taken from canvas
  // units and later tested against touch pixels, so it depends on this.
  canvas->setScaleFactor(1.f);
  canvas->setReferencePixelsPerUnit(100.f);
  mainCanvas = canvas;
  engine::Transform& canvasT = canvasObject->transform();

  engine::GameObject* root = CanvasObject(*canvasObject, "CrosshairRoot");
  if (!root) return false;
  root->transform().SetParent(&canvasT);
  crosshairRoot = root;
  // Turns for the bars above, below, left and right of the centre. The order must match the
  // positions in UpdateCrosshair, or bars would point the wrong way.
  static constexpr std::array<float, 4> kBarTurn = {0.f, 180.f, 90.f, -90.f};
  for (std::size_t j = 0; j < crosshairSet.size(); ++j) {
    engine::GameObject* bar = CanvasObject(*canvasObject, "CrosshairRoot/Crosshair " + std::to_string(j));
    if (!bar) return false;
    ui::Image& image = ImageOf(*bar);
    image.setTexture(whiteTexture);
    auto* rect = bar->GetComponent<ui::RectTransform>();
    rect->sizeDelta = Vec2(1.f, 7.f);
    rect->anchorMin = rect->anchorMax = Vec2(0.5f, 0.5f);
    // With the pivot at the bottom end, a bar turns about its inner end and grows outwards from
    // the centre.
    rect->pivot = Vec2(0.5f, 0.f);
    bar->transform().SetParent(&root->transform());
    bar->transform().setLocalEulerAngles(engine::Vec3(0.f, 0.f, kBarTurn[j]));
    crosshairSet[j] = &image;
  }

  for (std::size_t i = 0; i < hitDetectorSet.size(); ++i) {
    engine::GameObject* edge = CanvasObject(*canvasObject, "HitDetector " + std::to_string(i));
    if (!edge) return false;
    edge->transform().SetParent(&canvasT);
    ui::Image& image = ImageOf(*edge);
    image.setTexture(hitDetectorTexture);
    image.setColor(ui::Color{1.f, 1.f, 1.f, 0.f});
    hitDetectorSet[i] = &image;
  }

  engine::GameObject* circle = CanvasObject(*canvasObject, "Moviment Circle");
  if (!circle) return false;
  moveTouch.backgroundCircle = &ImageOf(*circle);
  engine::GameObject* knob = CanvasObject(*canvasObject, "Moviment Button");
  if (!knob) return false;
  ui::Image& knobImage = ImageOf(*knob);
  auto* rect = knob->GetComponent<ui::RectTransform>();
  rect->anchoredPosition = Vec2(kKnobCorner, kKnobCorner);
  knob->transform().SetParent(&canvasT);
  rect->anchorMin = rect->anchorMax = Vec2(0.f, 0.f);
  rect->pivot = Vec2(0.f, 0.f);
  knobImage.setTexture(navigationButton);
  moveTouch.mainButton = &knobImage;
  // The resting rectangle is stored once. UpdateStick moves the knob itself, so later hit tests
  // and displacements need this fixed copy.
  moveTouch.defaultArea = {rect->anchoredPosition.x, rect->anchoredPosition.y, rect->sizeDelta.x,
                           rect->sizeDelta.y};

  // Runs after all reparenting so that the moved objects are included. An early return above skips
  // both this pass and the switching off.
  SetLayerBelow(canvasT, kUILayer);
  canvasObject->SetActive(false);
  return true;
}

// ---- every frame -----------------------------------------------------------------------------------------

void RoomUI::Update() {
  if (!rc) return;
  UpdateCrosshair();
  ReadTouches();
  UpdateStick();
  UpdateLook();
}

void RoomUI::UpdateCrosshair() {
  RoomController* controller = rc.get();
  engine::GameObject* root = crosshairRoot.get();
  // While the room is being left, the crosshair keeps whatever visibility it had.
  if (controller->leavingRoom || !root) return;
  const PlayerNetwork* soldier = controller->ourPlayer.get();
  const bool show = soldier && !soldier->playerKilled && GameSettings::currentFOV == GameSettings::defaultFOV;
  root->SetActive(show);
  const ui::Canvas* canvas = mainCanvas.get();
  if (!show || !canvas) return;
  // Bars are anchored at the canvas's centre, so (w/2, h/2 + d) is an offset (0, d) from it.
  const Vec2 size = canvas->pixelSize();
  const Vec2 centre = size * 0.5f;
  const float d = controller->distance;
  // With a 800 x 600 canvas and d = 10, the first bar is at (400, 310); less the centre (400, 300)
  // that is an offset of (0, 10), then divided by the scale to get canvas units.
  const std::array<Vec2, 4> at = {Vec2(size.x / 2.f, size.y / 2.f + d), Vec2(size.x / 2.f, size.y / 2.f - d),
                                  Vec2(size.x / 2.f - d, size.y / 2.f), Vec2(size.x / 2.f + d, size.y / 2.f)};
  for (std::size_t j = 0; j < crosshairSet.size(); ++j) {
    if (ui::RectTransform* rect = RectOf(crosshairSet[j]))
      rect->anchoredPosition = (at[j] - centre) / canvas->scaleFactor();
  }
}

void RoomUI::ReadTouches() {
  const float height = static_cast<float>(engine::Screen::height());
  for (const input::Touch& touch : input::Input::touches()) {
    switch (touch.phase) {
      case input::TouchPhase::Began:
        // The height is subtracted here because MobileButtonsCheck expects y from the top; it
        // flips y back, so the stored positions match those assigned directly for moving fingers.
        MobileButtonsCheck(Vec2(touch.position.x, height - touch.position.y), touch.fingerId);
        break;
      case input::TouchPhase::Moved:
      case input::TouchPhase::Stationary:
        // Both roles are tested without stopping at the first match, since one finger can hold
        // both.
        for (TouchMovements* role : {&moveTouch, &fpsLookTouch}) {
          if (Owns(*role, touch.fingerId)) role->currentTouchPos = touch.position;
        }
        break;
      case input::TouchPhase::Ended:
      case input::TouchPhase::Cancelled: MobileButtonStop(touch.fingerId); break;
    }
  }
}

void RoomUI::UpdateStick() {
  ui::RectTransform* knob = RectOf(moveTouch.mainButton);
  const Vec2 corner(moveTouch.defaultArea.x, moveTouch.defaultArea.y);
  if (knob && moveTouch.isActive) {
    // The offset is where the finger gripped the knob, so the knob does not jump to the fingertip.
    // With the corner at (5, 5), a grip at (45, 25) stores (40, 20); moving to (100, 35) puts the
    // knob at (60, 15), a displacement of (55, 10) and a stick of about (0.73, 0).
    knob->anchoredPosition = moveTouch.currentTouchPos - moveTouch.touchOffset;
    const Vec2 v = knob->anchoredPosition - corner;
    GameSettings::moveDirection = Vec2(StickAxis(v.x), StickAxis(v.y));
    return;
  }
  if (knob) knob->anchoredPosition = corner;
  // Without an active stick finger the vector has to be zeroed, or the last direction would
  // persist.
  GameSettings::moveDirection = Vec2(0.f);
}

void RoomUI::UpdateLook() {
  TouchMovements& look = fpsLookTouch;
  if (!look.isActive || look.currentTouchPos == look.touchOffset) {
    GameSettings::lookDirection = Vec2(0.f);
    return;
  }
  const Vec2 moved = look.currentTouchPos - look.touchOffset;
  GameSettings::lookDirection = Vec2(LookAxis(moved.x), LookAxis(moved.y));
  // For this role touchOffset holds the position already consumed, not a grip offset. Moving it up
  // each frame makes the next result a per-frame movement.
  look.touchOffset = look.currentTouchPos;
}

// ---- fingers ---------------------------------------------------------------------------------------------

void RoomUI::MobileButtonsCheck(Vec2 touchPos, int touchID) {
  const int screenHeight = engine::Screen::height();
  const int half = engine::Screen::width() / 2;
  const Vec2 p(touchPos.x, static_cast<float>(screenHeight) - touchPos.y);

  // The three tests are independent, not alternatives. On a 1280 x 720 screen a touch at (700,
  // 200) starts the look role, as 700 > 640, and also counts as a centre tap, as it lies between
  // 540 and 740 and above 140.
  if (moveTouch.defaultArea.Contains(p) && !moveTouch.isActive) {
    moveTouch.isActive = true;
    moveTouch.touchOffset = Vec2(p.x - moveTouch.defaultArea.x, p.y - moveTouch.defaultArea.y);
    moveTouch.currentTouchPos = p;
    moveTouch.touchID = touchID;
  }
  if (p.x > static_cast<float>(half) && !fpsLookTouch.isActive) {
    fpsLookTouch.isActive = true;
    fpsLookTouch.touchID = touchID;
    // Equal positions make the first look result (0, 0) until the finger moves.
    fpsLookTouch.touchOffset = fpsLookTouch.currentTouchPos = p;
  }
  const bool inBand =
      p.x > static_cast<float>(half - kRefillHalfWidth) && p.x < static_cast<float>(half + kRefillHalfWidth);
  if (inBand && p.y > static_cast<float>(kRefillBottomMargin) && !GameSettings::menuOpened)
    GameSettings::refillingAmmo = true;
}

void RoomUI::MobileButtonStop(int touchID) {
  for (TouchMovements* role : {&moveTouch, &fpsLookTouch}) {
    if (!Owns(*role, touchID)) continue;
    // currentTouchPos keeps its old value; it is read only while the role is active, and a new
    // touch sets it again.
    role->isActive = false;
    role->touchOffset = Vec2(0.f);
    role->touchID = -1;
  }
}
