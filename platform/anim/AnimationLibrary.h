// Clip lists and animator controllers read from data files (data/anim/*.json), checked when loaded.
//
// File format (every member optional unless marked *):
//   { "clips": [ { "name"*: "fire", "length"*: 0.25, "wrap": "once" | "loop" | "pingpong" | "clampForever",
//                  "events": [ { "time"*: 0.0, "function"*: "Shot", and at most one of
//                                "int": 1, "float": 0.5, "string": "text" } ],
//                  "curves": [ { "bone"*: "Hips/Spine2", "position": [[t, [x, y, z]], ...],
//                                "rotation": [[t, [x, y, z] (Euler degrees)], ...] } ] } ],
//     "controllers": [ { "name"*: "Soldier",
//                        "parameters": [ { "name"*: "Shot", "type"*: "float" | "int" | "bool" | "trigger",
//                                          "default": 0 } ],
//                        "states"*: [ { "name"*: "Fire", "clip": "fire", "speed": 1 },
//                                     { "name"*: "Walk", "length": 1.0, "loop": true } ],
//                        "default": "Idle",
//                        "transitions": [ { "from"*: "Idle" | "Any", "to"*: "Fire",
//                                           "conditions": [ { "parameter"*: "Shot", "mode"*: "if" | "ifNot" |
//                                                             "greater" | "less" | "equals" | "notEqual",
//                                                             "threshold": 0 } ],
//                                           "exitTime": 0.9, "duration": 0.1, "canTransitionToSelf": false }
//                                           ],
//                        "bones": { "Chest": "Hips/Spine/Spine1/Spine2" } } ] }
// A state's "clip" names a clip of the same file or of one read before into the same library. A
// problem throws engine::DataError naming the file and the field; a file that fails adds nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/DataFile.h"

namespace anim {

class AnimationLibrary {
 public:
  static AnimationLibrary Load(const std::string& path);
  static AnimationLibrary Parse(const std::string& text, const std::string& name);

  // Adds the clips and controllers of a parsed file; all or nothing.
  void Read(const engine::DataNode& root);
  void LoadFile(const std::string& path) { Read(engine::DataFile::Load(path).root()); }

  std::shared_ptr<const AnimationClip> clip(const std::string& name) const;
  std::shared_ptr<const AnimatorController> controller(const std::string& name) const;
  std::vector<std::string> clipNames() const;
  std::vector<std::string> controllerNames() const;

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace anim
