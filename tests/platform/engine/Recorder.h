// Test helpers: a component that writes each engine step it receives into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/support/Journal.h"

namespace enginetest {

using Journal = testsupport::Journal;

class Recorder : public engine::Component {
 public:
  Recorder(Journal& j, std::string id, bool recordFrames = false)
      : j_(j), id_(std::move(id)), frames_(recordFrames) {}
  void Awake() override { j_.Add(id_ + ".Awake"); }
  void OnEnable() override { j_.Add(id_ + ".OnEnable"); }
  void Start() override { j_.Add(id_ + ".Start"); }
  void FixedUpdate() override {
    if (frames_) j_.Add(id_ + ".Fixed");
  }
  void Update() override {
    if (frames_) j_.Add(id_ + ".Update");
  }
  void LateUpdate() override {
    if (frames_) j_.Add(id_ + ".Late");
  }
  void OnDisable() override { j_.Add(id_ + ".OnDisable"); }
  void OnDestroy() override { j_.Add(id_ + ".OnDestroy"); }
  void OnApplicationFocus(bool f) override { j_.Add(id_ + (f ? ".Focus" : ".Unfocus")); }
  void OnApplicationQuit() override { j_.Add(id_ + ".Quit"); }

 private:
  Journal& j_;
  std::string id_;
  bool frames_;
};

}  // namespace enginetest
