// The soldier's third-person body as data (data/soldier_body.json): the skeleton, the animator and clip
// file it plays, the clip sets of SoldierAnimation, the ragdoll and the aim target.
//
// File format (every member required unless marked optional):
//   "animations": a clip file under the data folder (read with anim::AnimationLibrary);
//   "controller": the animator controller of that file the body plays;
//   "bones": [{"name", "parent" (optional: the root bone), "position", "rotation" (optional)}, ...], each
//            parent listed before its children, names unique, one root;
//   "spine1", "spine2": bone names, spine2 below spine1 (the reload clip is mixed into spine2);
//   "aimTarget": the point the chest looks at, in the view camera's space; "offsetAim": Euler degrees;
//   "ragdoll": [{"bone", "mass", "hitBox" (optional: "head" | "torso" | "limbs"), one of
//               "box": {"center", "size"} | "sphere": {"center", "radius"} |
//               "capsule": {"center", "radius", "height", "axis": "x" | "y" | "z"},
//               "joint" (every piece but the first): {"swing", "twist"} in degrees}] - the first piece
//               is the root of the ragdoll; a joint ties a piece to the nearest piece above its bone;
//   "normalSet", "pistolSet", "knifeSet": {"idle" (optional but for normalSet), "fire" (optional)};
//   "standingSet", "crouchSet": {"idle", "walk_front", "walk_front_left" and "walk_front_right" (both
//                               or neither)};
//   "reload", "jumpPose": clip names; "killedFalls": clip names (may be empty: a body that dies without
//   its ragdoll).
// Callers may rely on: a loaded body passed every check - every clip named is in the clip file, the
// controller has the parameters SoldierAnimation sets (bools "Pistol", "Rifle", "Knife", floats
// "Vertical", "Horizontal", triggers "Shot", "Reload") and maps "Chest", and every bone the controller
// maps or a clip of the body keys is in the skeleton; a problem throws engine::DataError naming the file
// and the field.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/engine/DataFile.h"
#include "platform/engine/Math.h"
#include "player/SoldierAnimation.h"

class SoldierBodyData {
 public:
  static constexpr std::size_t kMaxBones = 128;
  static constexpr std::size_t kMaxRagdoll = 32;
  static constexpr std::size_t kMaxDeathClips = 8;

  struct Bone {
    std::string name;
    int parent = -1;   // index into bones(), -1 for the root
    std::string path;  // below the animator's object: "Hips/Spine/Spine1"
    engine::Vec3 position{0.f};
    engine::Vec3 rotation{0.f};  // Euler degrees
  };
  enum class HitBox { None, Head, Torso, Limbs };
  struct Piece {
    enum class Shape { Box, Sphere, Capsule };
    int bone = 0;
    float mass = 1.f;
    HitBox hitBox = HitBox::None;
    Shape shape = Shape::Box;
    engine::Vec3 center{0.f};
    engine::Vec3 size{1.f};  // box
    float radius = 0.5f;     // sphere, capsule
    float height = 2.f;      // capsule
    int axis = 1;            // capsule: 0 x, 1 y, 2 z
    int joinedTo = -1;       // index into ragdoll() of the piece it hangs from; -1 for the root
    float swing = 0.f, twist = 0.f;
  };

  static SoldierBodyData Load(const std::string& path);
  static SoldierBodyData Parse(const std::string& text, const std::string& name);
  static SoldierBodyData FromNode(const engine::DataNode& root);
  // The shipped body, loaded on first use on this thread.
  static const SoldierBodyData& Shipped();

  const std::shared_ptr<const anim::AnimatorController>& controller() const { return controller_; }
  const std::vector<Bone>& bones() const { return bones_; }
  const std::vector<Piece>& ragdoll() const { return ragdoll_; }
  int spine1() const { return spine1_; }
  int spine2() const { return spine2_; }
  const engine::Vec3& aimTarget() const { return aimTarget_; }
  const engine::Vec3& offsetAim() const { return offsetAim_; }
  // The index of a bone by name; nullopt when there is none.
  std::optional<int> FindBone(const std::string& name) const;

  // Gives the body's clip sets, clips and aim offset to `body` (the rest is the builder's).
  void ApplyClips(SoldierAnimation& body) const;

 private:
  std::shared_ptr<const anim::AnimatorController> controller_;
  std::vector<Bone> bones_;
  std::vector<Piece> ragdoll_;
  int spine1_ = 0, spine2_ = 0;
  engine::Vec3 aimTarget_{0.f}, offsetAim_{0.f};
  SoldierAnimation::WeaponAnimationSet normalSet_, pistolSet_, knifeSet_;
  SoldierAnimation::AnimationSet standingSet_, crouchSet_;
  SoldierAnimation::Clip reload_, jumpPose_;
  std::vector<SoldierAnimation::Clip> killedFalls_;
};
