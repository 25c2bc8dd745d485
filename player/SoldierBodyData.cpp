/*
 * Turns a JSON node tree into a checked SoldierBodyData. Load and Parse both end in FromNode,
 * which reads the clip file first, then the skeleton, the ragdoll and the clip sets, because each
 * stage resolves names against tables the earlier ones filled. Bone and piece names become list
 * indices, clip names become Clip values. The checks rely on Fail throwing: the lines after a
 * failed lookup use its result at once. The body is built in a local object, so a failed load
 * leaves no half-filled one behind. ApplyClips later copies the clips into a SoldierAnimation.
 */
#include "player/SoldierBodyData.h"

#include <map>
#include <set>

#include "platform/engine/DataChecks.h"

namespace {

using engine::DataNode;
using Clip = SoldierAnimation::Clip;

// The parameters SoldierAnimation sets, with their types.
const std::vector<std::pair<std::string, anim::ParameterType>>& BodyParameters() {
  using T = anim::ParameterType;
  // FromNode tests the controller against this list at load time, so a name or type changed in
  // SoldierAnimation has to change here too.
  static const std::vector<std::pair<std::string, T>> list = {
      {"Pistol", T::Bool},      {"Rifle", T::Bool},   {"Knife", T::Bool},    {"Vertical", T::Float},
      {"Horizontal", T::Float}, {"Shot", T::Trigger}, {"Reload", T::Trigger}};
  return list;
}

// A clip file named relative to the data folder, never outside it.
std::string ClipFile(const DataNode& n) {
  const std::string file = n.String();
  // The ".." test looks anywhere in the text, so "a/../b" is refused and so is a plain name like
  // "run..json".
  if (file.empty() || file.front() == '/' || file.find("..") != std::string::npos ||
      file.find('\\') != std::string::npos)
    n.Fail("must name a file inside the data folder");
  return file;
}

// Resolves clip names against one library and notes each resolved name in the caller's set, which
// FromNode walks afterwards to check the bones those clips move. It holds references only, so the
// library and the set must outlive it; that is also why its const methods can insert.
class Reader {
 public:
  Reader(const anim::AnimationLibrary& clips, std::set<std::string>& used) : clips_(clips), used_(used) {}

  Clip Required(const DataNode& n) const {
    const std::string name = n.String();
    Clip clip = clips_.clip(name);
    if (!clip) n.Fail("names no clip of the body's clip file: \"" + name + "\"");
    used_.insert(name);
    return clip;
  }
  // An absent key gives an empty Clip, but a key that is present with an unknown name still fails,
  // so a typing error is not taken for a missing clip.
  Clip Optional(const DataNode& set, const std::string& key) const {
    return set.Has(key) ? Required(set[key]) : Clip();
  }
  SoldierAnimation::WeaponAnimationSet WeaponSet(const DataNode& n, bool needsIdle) const {
    engine::data::OnlyKeys(n, {"idle", "fire"});
    SoldierAnimation::WeaponAnimationSet set;
    set.idle = needsIdle ? Required(n["idle"]) : Optional(n, "idle");
    set.fire = Optional(n, "fire");
    return set;
  }
  SoldierAnimation::AnimationSet WalkSet(const DataNode& n) const {
    engine::data::OnlyKeys(n, {"idle", "walk_front", "walk_front_left", "walk_front_right"});
    SoldierAnimation::AnimationSet set;
    set.idle = Required(n["idle"]);
    set.walk_front = Required(n["walk_front"]);
    set.walk_front_left = Optional(n, "walk_front_left");
    set.walk_front_right = Optional(n, "walk_front_right");
    // Each "!" turns a clip into a bool, so "!=" acts as exclusive or: one side set and the other
    // empty fails, both or neither passes.
    if (!set.walk_front_left != !set.walk_front_right) n.Fail("needs both side walks or neither");
    return set;
  }

 private:
  const anim::AnimationLibrary& clips_;
  std::set<std::string>& used_;
};

// Reads one piece without knowledge of the others: joinedTo stays -1 here, and FromNode decides
// whether a joint is required or forbidden. Fields of the shapes not chosen keep their defaults,
// so shape must be looked at before size, radius, height or axis.
SoldierBodyData::Piece ReadPiece(const DataNode& n, int bone) {
  engine::data::OnlyKeys(n, {"bone", "mass", "hitBox", "box", "sphere", "capsule", "joint"});
  using P = SoldierBodyData::Piece;
  using H = SoldierBodyData::HitBox;
  P p;
  p.bone = bone;
  p.mass = n["mass"].Float(0.01f, 1000.f);
  if (n.Has("hitBox"))
    p.hitBox = n["hitBox"].Choice<H>({{"head", H::Head}, {"torso", H::Torso}, {"limbs", H::Limbs}});
  // A box with a sphere counts 2 and no shape counts 0; both fail, so the last branch below can
  // only be a capsule.
  const int shapes = (n.Has("box") ? 1 : 0) + (n.Has("sphere") ? 1 : 0) + (n.Has("capsule") ? 1 : 0);
  if (shapes != 1) n.Fail("needs exactly one of \"box\", \"sphere\" and \"capsule\"");
  if (n.Has("box")) {
    const DataNode s = n["box"];
    engine::data::OnlyKeys(s, {"center", "size"});
    p.shape = P::Shape::Box;
    p.center = engine::data::Position(s["center"]);
    p.size = engine::data::Size(s["size"]);
  } else if (n.Has("sphere")) {
    const DataNode s = n["sphere"];
    engine::data::OnlyKeys(s, {"center", "radius"});
    p.shape = P::Shape::Sphere;
    p.center = engine::data::Position(s["center"]);
    p.radius = s["radius"].Float(0.001f, 10.f);
  } else {
    const DataNode s = n["capsule"];
    engine::data::OnlyKeys(s, {"center", "radius", "height", "axis"});
    p.shape = P::Shape::Capsule;
    p.center = engine::data::Position(s["center"]);
    p.radius = s["radius"].Float(0.001f, 10.f);
    p.height = s["height"].Float(0.002f, 20.f);
    // The height includes both round ends: a radius of 0.5 needs a height of at least 1, where the
    // straight part has shrunk to nothing.
    if (p.height < 2.f * p.radius) s["height"].Fail("must be at least twice the radius");
    p.axis = s["axis"].Choice<int>({{"x", 0}, {"y", 1}, {"z", 2}});
  }
  if (n.Has("joint")) {
    const DataNode j = n["joint"];
    engine::data::OnlyKeys(j, {"swing", "twist"});
    p.swing = j["swing"].Float(0.f, 180.f);
    p.twist = j["twist"].Float(0.f, 180.f);
  }
  return p;
}

}  // namespace

SoldierBodyData SoldierBodyData::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

SoldierBodyData SoldierBodyData::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

const SoldierBodyData& SoldierBodyData::Shipped() {
  // Each thread loads and owns its own copy, so the returned reference is good only until that
  // thread ends. If Load throws, the pointer stays empty and the next call tries again.
  thread_local std::unique_ptr<SoldierBodyData> shipped;
  if (!shipped) shipped = std::make_unique<SoldierBodyData>(Load(engine::DataPath("soldier_body.json")));
  return *shipped;
}

std::optional<int> SoldierBodyData::FindBone(const std::string& name) const {
  // Bone names are unique after FromNode, so the first match is the only one.
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

SoldierBodyData SoldierBodyData::FromNode(const DataNode& root) {
  engine::data::OnlyKeys(root, {"animations", "controller", "bones", "spine1", "spine2", "aimTarget",
                                "offsetAim", "ragdoll", "normalSet", "pistolSet", "knifeSet", "standingSet",
                                "crouchSet", "reload", "jumpPose", "killedFalls"});
  SoldierBodyData b;

  // The clip file, read whole first: everything below names its clips.
  const DataNode clipFile = root["animations"];
  anim::AnimationLibrary clips;
  clips.LoadFile(engine::DataPath(ClipFile(clipFile)));
  const DataNode controllerNode = root["controller"];
  b.controller_ = clips.controller(controllerNode.String());
  if (!b.controller_) controllerNode.Fail("names no controller of \"" + clipFile.String() + "\"");
  for (const auto& [name, type] : BodyParameters()) {
    const int i = b.controller_->FindParameter(name);
    // The negative test has to come first: cast to size_t, -1 would index far beyond the parameter
    // list.
    if (i < 0 || b.controller_->parameters()[static_cast<std::size_t>(i)].type != type)
      controllerNode.Fail("has no parameter \"" + name + "\" of the type the body sets");
  }

  // The skeleton.
  const DataNode bones = root["bones"];
  if (bones.size() == 0 || bones.size() > kMaxBones)
    bones.Fail("must hold 1 to " + std::to_string(kMaxBones) + " bones");
  // Maps a bone name to its index in bones_. A bone enters it only after its parent is resolved,
  // so a parent's index is always lower than its child's, and neither a cycle nor a bone that is
  // its own parent can arise.
  std::map<std::string, int> byName;
  for (const DataNode& n : bones.Items()) {
    engine::data::OnlyKeys(n, {"name", "parent", "position", "rotation"});
    Bone bone;
    bone.name = engine::data::Name(n["name"]);
    // The slash separates levels in Bone::path; a bone called "A/B" could otherwise share a path
    // with a bone B below A.
    if (bone.name.find('/') != std::string::npos) n["name"].Fail("must not contain '/'");
    if (byName.count(bone.name)) n["name"].Fail("\"" + bone.name + "\" appears twice");
    if (n.Has("parent")) {
      const std::string parent = n["parent"].String();
      auto it = byName.find(parent);
      if (it == byName.end()) n["parent"].Fail("\"" + parent + "\" is not a bone listed before this one");
      bone.parent = it->second;
      // The parent's path is already complete because it was listed earlier: "Hips" gives
      // "Hips/Spine", which gives "Hips/Spine/Spine1".
      bone.path = b.bones_[static_cast<std::size_t>(bone.parent)].path + "/" + bone.name;
    } else {
      // Only the first bone may lack a parent. It also cannot have one, since byName is still
      // empty then and the lookup above would fail.
      if (!b.bones_.empty()) n.Fail("a second root: every bone but the first needs a \"parent\"");
      bone.path = bone.name;
    }
    bone.position = engine::data::Position(n["position"]);
    if (n.Has("rotation")) bone.rotation = engine::data::Euler(n["rotation"]);
    byName[bone.name] = static_cast<int>(b.bones_.size());
    b.bones_.push_back(std::move(bone));
  }
  // The controller's map and the clip curves name bones by full path, while spine1, spine2 and the
  // ragdoll use the bare name; hence this set beside byName.
  std::set<std::string> paths;
  for (const Bone& bone : b.bones_) paths.insert(bone.path);
  const auto boneOf = [&](const DataNode& n) {
    auto it = byName.find(n.String());
    if (it == byName.end()) n.Fail("names no bone of the skeleton");
    return it->second;
  };
  // The climb starts at the child's parent, so a bone is not below itself and spine1 equal to
  // spine2 is refused. Any depth counts, and the root's parent of -1 ends the loop.
  const auto below = [&](int child, int ancestor) {
    for (int i = b.bones_[static_cast<std::size_t>(child)].parent; i >= 0;
         i = b.bones_[static_cast<std::size_t>(i)].parent) {
      if (i == ancestor) return true;
    }
    return false;
  };

  const auto& mapped = b.controller_->bones();
  if (!mapped.count("Chest")) controllerNode.Fail("maps no \"Chest\" bone");
  for (const auto& [bone, path] : mapped) {
    if (!paths.count(path))
      controllerNode.Fail("maps \"" + bone + "\" to \"" + path + "\", which the skeleton lacks");
  }

  b.spine1_ = boneOf(root["spine1"]);
  b.spine2_ = boneOf(root["spine2"]);
  if (!below(b.spine2_, b.spine1_)) root["spine2"].Fail("must be a bone below spine1");
  b.aimTarget_ = engine::data::Position(root["aimTarget"]);
  b.offsetAim_ = engine::data::Euler(root["offsetAim"]);

  // The ragdoll: every piece but the first hangs from the nearest piece above its bone.
  const DataNode pieces = root["ragdoll"];
  if (pieces.size() > kMaxRagdoll)
    pieces.Fail("must hold at most " + std::to_string(kMaxRagdoll) + " pieces");
  // Maps a bone index to its piece's index in ragdoll_. It serves both the duplicate check and the
  // search for the piece to hang from.
  std::map<int, int> pieceOfBone;
  for (const DataNode& n : pieces.Items()) {
    const int bone = boneOf(n["bone"]);
    if (pieceOfBone.count(bone)) n["bone"].Fail("has a ragdoll piece already");
    Piece p = ReadPiece(n, bone);
    // Climbs towards the root and stops at the first bone that has a piece. With piece 0 on Hips
    // and none on Spine, a piece on Hips/Spine/Spine1 passes Spine and gets joinedTo 0. Only
    // pieces already read are found, so the file must list a piece before those that hang from it.
    for (int i = b.bones_[static_cast<std::size_t>(bone)].parent; i >= 0 && p.joinedTo < 0;
         i = b.bones_[static_cast<std::size_t>(i)].parent) {
      if (auto it = pieceOfBone.find(i); it != pieceOfBone.end()) p.joinedTo = it->second;
    }
    // The first piece finds an empty map and keeps joinedTo at -1. A later piece still at -1 would
    // be a second, unconnected root, so it fails.
    if (b.ragdoll_.empty()) {
      if (n.Has("joint")) n["joint"].Fail("the first piece is the ragdoll's root and has no joint");
    } else {
      if (p.joinedTo < 0) n["bone"].Fail("must lie below the bone of the first piece");
      if (!n.Has("joint")) n.Fail("needs a \"joint\" to the piece above it");
    }
    pieceOfBone[bone] = static_cast<int>(b.ragdoll_.size());
    b.ragdoll_.push_back(p);
  }

  // The clip sets.
  std::set<std::string> used;
  // Shares the set used with the loops at the end; the sets must be read before those loops run.
  const Reader read(clips, used);
  b.normalSet_ = read.WeaponSet(root["normalSet"], true);
  b.pistolSet_ = read.WeaponSet(root["pistolSet"], false);
  b.knifeSet_ = read.WeaponSet(root["knifeSet"], false);
  b.standingSet_ = read.WalkSet(root["standingSet"]);
  b.crouchSet_ = read.WalkSet(root["crouchSet"]);
  b.reload_ = read.Required(root["reload"]);
  b.jumpPose_ = read.Required(root["jumpPose"]);
  const DataNode falls = root["killedFalls"];
  if (falls.size() > kMaxDeathClips)
    falls.Fail("must hold at most " + std::to_string(kMaxDeathClips) + " clips");
  for (const DataNode& n : falls.Items()) b.killedFalls_.push_back(read.Required(n));

  // Every clip the body plays poses bones of its skeleton.
  for (const anim::AnimatorState& state : b.controller_->states()) {
    // The controller's own clips are checked along with those of the sets; states without a clip
    // are skipped. As a set, used has each clip checked once even if several places name it.
    if (state.clip) used.insert(state.clip->name());
  }
  for (const std::string& name : used) {
    for (const anim::BoneCurve& curve : clips.clip(name)->curves()) {
      if (!paths.count(curve.bone))
        root.Fail("clip \"" + name + "\" keys \"" + curve.bone + "\", which the skeleton lacks");
    }
  }
  return b;
}

// Overwrites the clip fields of the body, so an optional clip the file left out arrives as an
// empty Clip and replaces whatever was there. The controller, skeleton, ragdoll and aim target are
// not passed on here.
void SoldierBodyData::ApplyClips(SoldierAnimation& body) const {
  body.normalSet = normalSet_;
  body.pistolSet = pistolSet_;
  body.knifeSet = knifeSet_;
  body.standingSet = standingSet_;
  body.crouchSet = crouchSet_;
  body.reload = reload_;
  body.jumpPose = jumpPose_;
  body.killedFalls = killedFalls_;
  body.offsetAim = offsetAim_;
}
