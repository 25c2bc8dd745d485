// Test helpers: a component that receives animation events by name and journals them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/support/Journal.h"

namespace animtest {

using Journal = testsupport::Journal;

// The game's event receivers: a weapon's magazine sounds, an enemy's attack frames, footsteps.
class Receiver : public engine::Component {
 public:
  explicit Receiver(Journal& j) : j_(j) {}
  ENGINE_NAMED_METHODS(Receiver, engine::Component) {
    t.Add("SilahSes", &Receiver::SilahSes);
    t.Add("OnEnemyAttack", &Receiver::OnEnemyAttack);
    t.Add("Shot", &Receiver::Shot);
    t.Add("FootStep", &Receiver::FootStep);
    t.Add("Say", &Receiver::Say);
    t.Add("Volume", &Receiver::Volume);
  }
  void SilahSes() { j_.lines.push_back("SilahSes"); }
  void OnEnemyAttack() { j_.lines.push_back("OnEnemyAttack"); }
  void Shot() { j_.lines.push_back("Shot@" + Time()); }
  void FootStep(int foot) { j_.lines.push_back("FootStep(" + std::to_string(foot) + ")"); }
  void Say(std::string text) { j_.lines.push_back("Say(" + text + ")"); }
  void Volume(float v) { j_.lines.push_back("Volume(" + std::to_string(static_cast<int>(v * 100.f)) + ")"); }

 private:
  std::string Time() const {
    const int frames = engine::Time::frameCount();
    return std::to_string(frames);
  }
  Journal& j_;
};

}  // namespace animtest
