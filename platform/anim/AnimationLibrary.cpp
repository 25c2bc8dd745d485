/*
 * Turns a parsed data file into shared clips and controllers. Read fills copies of the library's
 * maps, clips before controllers, because a state looks up its clip by name while its controller
 * is being read. Inside a controller the order is parameters, states, then default and
 * transitions, since the later parts are stored as indices into the earlier ones. The readers rely
 * on Fail throwing: the code after a failed check assumes that the check held.
 */
#include "platform/anim/AnimationLibrary.h"

namespace anim {

namespace {

// Upper limit in seconds for a clip's length and for the length of a state without a clip.
constexpr float kMaxLength = 3600.f;

WrapMode ReadWrap(const engine::DataNode& n) {
  return n.Choice<WrapMode>({{"once", WrapMode::Once},
                             {"loop", WrapMode::Loop},
                             {"pingpong", WrapMode::PingPong},
                             {"clampForever", WrapMode::ClampForever}});
}

// Event and key times are checked against the clip's own length, so a file with a late event is
// refused here instead of having the event moved to the end by AddEvent.
std::shared_ptr<AnimationClip> ReadClip(const engine::DataNode& n) {
  const std::string name = n["name"].String();
  if (name.empty()) n["name"].Fail("must not be empty");
  const float length = n["length"].Float(1e-4f, kMaxLength);
  auto clip =
      std::make_shared<AnimationClip>(name, length, n.Has("wrap") ? ReadWrap(n["wrap"]) : WrapMode::Once);
  if (n.Has("events")) {
    for (const engine::DataNode& e : n["events"].Items()) {
      AnimationEvent ev;
      ev.time = e["time"].Float(0.f, length);
      ev.function = e["function"].String();
      if (ev.function.empty()) e["function"].Fail("must not be empty");
      // Counts the argument members present: "int" together with "float" makes 2 and fails, while
      // none leaves the argument empty.
      int arguments = 0;
      if (e.Has("int")) ev.argument = e["int"].Int(), ++arguments;
      if (e.Has("float")) ev.argument = e["float"].Float(), ++arguments;
      if (e.Has("string")) ev.argument = e["string"].String(), ++arguments;
      if (arguments > 1) e.Fail("has more than one argument");
      clip->AddEvent(std::move(ev));
    }
  }
  if (n.Has("curves")) {
    for (const engine::DataNode& c : n["curves"].Items()) {
      BoneCurve curve;
      curve.bone = c["bone"].String();
      if (curve.bone.empty()) c["bone"].Fail("must not be empty");
      if (c.Has("position")) {
        for (const engine::DataNode& k : c["position"].Items()) {
          // A key is a pair such as [0.5, [0, 90, 0]]; the size is checked before k[0] and k[1]
          // are read.
          if (k.size() != 2) k.Fail("must be [time, [x, y, z]]");
          curve.position.push_back({k[0].Float(0.f, length), k[1].Vec3Value()});
        }
      }
      if (c.Has("rotation")) {
        for (const engine::DataNode& k : c["rotation"].Items()) {
          if (k.size() != 2) k.Fail("must be [time, [x, y, z]]");
          // Angles become quaternions once, at load, because Sample blends rotations with Slerp.
          curve.rotation.push_back({k[0].Float(0.f, length), engine::EulerToQuat(k[1].Vec3Value())});
        }
      }
      clip->AddCurve(std::move(curve));
    }
  }
  return clip;
}

ParameterType ReadType(const engine::DataNode& n) {
  return n.Choice<ParameterType>({{"float", ParameterType::Float},
                                  {"int", ParameterType::Int},
                                  {"bool", ParameterType::Bool},
                                  {"trigger", ParameterType::Trigger}});
}

// Accepts only the modes that Animator::Holds can evaluate for the type: a trigger takes "if"
// alone, a float takes "greater" and "less" but no equality test. A known mode on the wrong type,
// such as "equals" on a float, falls through to the Fail at the end.
ConditionMode ReadMode(const engine::DataNode& n, ParameterType type) {
  const std::string m = n.String({"if", "ifNot", "greater", "less", "equals", "notEqual"});
  const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
  const bool number = type == ParameterType::Float || type == ParameterType::Int;
  if (m == "if" && flag) return ConditionMode::If;
  if (m == "ifNot" && type == ParameterType::Bool) return ConditionMode::IfNot;
  if (m == "greater" && number) return ConditionMode::Greater;
  if (m == "less" && number) return ConditionMode::Less;
  if (m == "equals" && type == ParameterType::Int) return ConditionMode::Equals;
  if (m == "notEqual" && type == ParameterType::Int) return ConditionMode::NotEqual;
  n.Fail("\"" + m + "\" does not fit the parameter's type");
}

using ClipMap = std::map<std::string, std::shared_ptr<const AnimationClip>>;

std::shared_ptr<AnimatorController> ReadController(const engine::DataNode& n, const ClipMap& clips) {
  const std::string name = n["name"].String();
  if (name.empty()) n["name"].Fail("must not be empty");
  auto c = std::make_shared<AnimatorController>(name);
  if (n.Has("parameters")) {
    for (const engine::DataNode& p : n["parameters"].Items()) {
      AnimatorParameter param;
      param.name = p["name"].String();
      param.type = ReadType(p["type"]);
      // The default is read as the parameter's own type. A trigger may not have one, as it starts
      // unset and is raised by the game.
      if (p.Has("default")) {
        switch (param.type) {
          case ParameterType::Float: param.defaultFloat = p["default"].Float(); break;
          case ParameterType::Int: param.defaultInt = p["default"].Int(); break;
          case ParameterType::Bool: param.defaultBool = p["default"].Bool(); break;
          case ParameterType::Trigger: p["default"].Fail("a trigger has no default"); break;
        }
      }
      if (param.name.empty()) p["name"].Fail("must not be empty");
      // AddParameter reports a repeated name with a negative index.
      if (c->AddParameter(param) < 0) p["name"].Fail("repeats the parameter \"" + param.name + "\"");
    }
  }
  const engine::DataNode states = n["states"];
  if (states.size() == 0) states.Fail("must list at least one state");
  for (const engine::DataNode& s : states.Items()) {
    AnimatorState state;
    state.name = s["name"].String();
    // "Any" is reserved because a transition's "from" uses it to mean every state.
    if (state.name.empty() || state.name == "Any") s["name"].Fail("must be a name other than \"Any\"");
    if (s.Has("clip")) {
      const std::string clip = s["clip"].String();
      auto it = clips.find(clip);
      if (it == clips.end()) s["clip"].Fail("names no clip \"" + clip + "\"");
      // The state shares the clip with the library. "length" and "loop" are not read in this case,
      // only for a state without a clip.
      state.clip = it->second;
    } else {
      state.length = s["length"].Float(1e-4f, kMaxLength);
      state.loop = s.BoolOr("loop", false);
    }
    // Multiplies the state's time step: -1 runs time backwards, 0 holds it still.
    state.speed = s.Has("speed") ? s["speed"].Float(-100.f, 100.f) : 1.f;
    if (c->AddState(state) < 0) s["name"].Fail("repeats the state \"" + state.name + "\"");
  }
  if (n.Has("default")) {
    const int d = c->FindState(n["default"].String());
    if (d < 0) n["default"].Fail("names no state");
    c->setDefaultState(d);
  }
  if (n.Has("transitions")) {
    for (const engine::DataNode& t : n["transitions"].Items()) {
      AnimatorTransition tr;
      const std::string from = t["from"].String();
      // Tested before the lookup, since no state can bear this name and FindState would fail.
      if (from == "Any") {
        tr.from = AnimatorTransition::kAnyState;
      } else if ((tr.from = c->FindState(from)) < 0) {
        t["from"].Fail("names no state \"" + from + "\"");
      }
      if ((tr.to = c->FindState(t["to"].String())) < 0) t["to"].Fail("names no state");
      if (t.Has("conditions")) {
        for (const engine::DataNode& k : t["conditions"].Items()) {
          AnimatorCondition cond;
          const std::string param = k["parameter"].String();
          cond.parameter = c->FindParameter(param);
          if (cond.parameter < 0) k["parameter"].Fail("names no parameter \"" + param + "\"");
          // The parameter must be resolved before the mode, because its type decides which modes
          // are allowed.
          const ParameterType type = c->parameters()[static_cast<std::size_t>(cond.parameter)].type;
          cond.mode = ReadMode(k["mode"], type);
          // "if" and "ifNot" read only a flag, so the threshold is needed just for the number
          // modes.
          if (cond.mode != ConditionMode::If && cond.mode != ConditionMode::IfNot)
            cond.threshold = k["threshold"].Float();
          tr.conditions.push_back(cond);
        }
      }
      if (t.Has("exitTime")) {
        tr.hasExitTime = true;
        // Measured in lengths of the source state, not seconds: 0.9 on a 2 s state is reached at
        // 1.8 s, and 3 means after three full passes.
        tr.exitTime = t["exitTime"].Float(0.f, 100.f);
      }
      // With neither, the transition would hold at once and leave the state on the first step that
      // looks for one.
      if (tr.conditions.empty() && !tr.hasExitTime) t.Fail("needs conditions or an exit time");
      // A duration of 0 makes Animator::Take switch at once instead of fading.
      tr.duration = t.Has("duration") ? t["duration"].Float(0.f, 60.f) : 0.f;
      tr.canTransitionToSelf = t.BoolOr("canTransitionToSelf", false);
      c->AddTransition(std::move(tr));
    }
  }
  if (n.Has("bones")) {
    const engine::DataNode bones = n["bones"];
    for (const std::string& bone : bones.Keys()) {
      const std::string path = bones[bone].String();
      if (path.empty()) bones[bone].Fail("must not be empty");
      // Maps the name given to Animator::GetBoneTransform to a path of child names below the
      // animated object.
      c->MapBone(bone, path);
    }
  }
  return c;
}

}  // namespace

// Starts from an empty library, so the states can name only clips of this same file. Use LoadFile
// on an existing library to build on clips read before.
AnimationLibrary AnimationLibrary::Load(const std::string& path) {
  AnimationLibrary lib;
  lib.LoadFile(path);
  return lib;
}

AnimationLibrary AnimationLibrary::Parse(const std::string& text, const std::string& name) {
  AnimationLibrary lib;
  lib.Read(engine::DataFile::Parse(text, name).root());
  return lib;
}

void AnimationLibrary::Read(const engine::DataNode& root) {
  if (!root.IsObject()) root.Fail("must be an object");
  // Copying the map copies pointers, not clips. Starting from the present content lets controllers
  // use clips of earlier files and makes a name that repeats an earlier file's clip fail too.
  ClipMap clips = clips_;  // built aside and kept only when the whole file reads
  if (root.Has("clips")) {
    for (const engine::DataNode& n : root["clips"].Items()) {
      auto clip = ReadClip(n);
      if (!clips.emplace(clip->name(), clip).second)
        n["name"].Fail("repeats the clip \"" + clip->name() + "\"");
    }
  }
  auto controllers = controllers_;
  if (root.Has("controllers")) {
    for (const engine::DataNode& n : root["controllers"].Items()) {
      auto c = ReadController(n, clips);
      // emplace leaves an existing entry alone and reports false, so a repeated name is refused
      // and never replaces the first one.
      if (!controllers.emplace(c->name(), c).second)
        n["name"].Fail("repeats the controller \"" + c->name() + "\"");
    }
  }
  // Reached only when no check has thrown; until here the library still holds its old content.
  clips_ = std::move(clips);
  controllers_ = std::move(controllers);
}

// Gives null for an unknown name, so test the result before use.
std::shared_ptr<const AnimationClip> AnimationLibrary::clip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(const std::string& name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second;
}

// Names come out in sorted order, as the map keeps them, not in file order.
std::vector<std::string> AnimationLibrary::clipNames() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

std::vector<std::string> AnimationLibrary::controllerNames() const {
  std::vector<std::string> out;
  for (const auto& [name, c] : controllers_) out.push_back(name);
  return out;
}

}  // namespace anim
