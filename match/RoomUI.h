// The touch input of a match, on the match controller's object: the move stick, the look area and the
// centre tap turn the raw touches into GameSettings::moveDirection, lookDirection and refillingAmmo. It
// is the only writer of the two vectors; the HUD's buttons set the other input flags.
//
// Callers may rely on:
// - Start takes the RoomController of its own object and sets up the hidden layer of the map's canvas
//   (SpawnManager::Static()->canvas): an overlay at scale 1, pixel-perfect, 100 reference pixels per
//   unit; the crosshair bars "CrosshairRoot/Crosshair 0..3" (1 x 7 pixels, pivot at their bottom, turned
//   0, 180, 90, -90 degrees), the edge indicators "HitDetector 0..3" (transparent white), the stick's
//   "Moviment Circle" and knob "Moviment Button" (placed at (5, 5) from the lower-left corner; its size
//   is the stick area); then everything under the canvas goes on the UI layer (5) and the canvas is
//   switched off. A missing object stops the set-up there with a logged error naming it; the frame
//   loop runs on with what was set up (without a knob, no stick finger starts).
// - Every Update (nothing without a controller): the crosshair bars (d = the controller's distance
//   from the centre, shown while the own soldier lives and the field of view is the default one, not
//   while leaving the room); the touches in their order (a finger that begins may start the stick, the
//   look area and a centre tap at once; a role keeps its finger until that finger ends or is
//   cancelled, and no other finger takes it meanwhile); then the two vectors.
// - Stick: inside the knob's area; each axis of the finger's displacement is 0 below 19 pixels, else
//   displacement / 75 clamped to -1..1 (the knob follows the finger without limit). Look: right of the
//   screen's integer half; the finger's movement of this frame / 5.5 per axis, clamped to -5.5..5.5,
//   (0, 0) in a frame without movement. Centre tap: W/2 - 100 < x < W/2 + 100 and more than 140 pixels
//   above the bottom, with no in-match window open. No test against the HUD's buttons is made.
#pragma once

#include <array>
#include <memory>

#include "match/TouchMovements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

class RoomController;

namespace engine {
class GameObject;
}

namespace ui {
class Canvas;
}

class RoomUI : public engine::Component {
 public:
  static constexpr int kUILayer = 5;
  static constexpr float kDeadZone = 19.f;         // pixels
  static constexpr float kStickRange = 75.f;       // pixels for a full axis
  static constexpr float kLookScale = 5.5f;        // pixels per unit of look, and the look's limit
  static constexpr int kRefillHalfWidth = 100;     // the centre band's half width, pixels
  static constexpr int kRefillBottomMargin = 140;  // the bottom strip that is not the centre band, pixels
  static constexpr float kKnobCorner = 5.f;        // the knob's resting corner, pixels

  engine::Ref<RoomController> rc;
  engine::Ref<ui::Canvas> mainCanvas;
  engine::Ref<engine::GameObject> crosshairRoot;
  std::array<engine::Ref<ui::Image>, 4> crosshairSet;
  std::array<engine::Ref<ui::Image>, 4> hitDetectorSet;
  TouchMovements moveTouch, fpsLookTouch;
  std::shared_ptr<ui::Texture> whiteTexture, hitDetectorTexture, navigationButton;

  void Start() override;
  void Update() override;

  // A touch that begins; touchPos has y measured from the top of the screen.
  void MobileButtonsCheck(engine::Vec2 touchPos, int touchID);
  // A touch that ends or is cancelled.
  void MobileButtonStop(int touchID);

 private:
  bool InitializeGUI();
  void UpdateCrosshair();
  void ReadTouches();
  void UpdateStick();
  void UpdateLook();
};
