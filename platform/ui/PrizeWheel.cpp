/*
 * Spin draws the slice first, and the rest plays out the turn that leads to it: Update eases the
 * angle, Turn rotates the wheel and reports the pegs passing the pointer, and Stop pays. The prize
 * is taken from drawn_, not read back from the final angle. angle_ grows clockwise in degrees, and
 * the transform gets its negative.
 */
#include "platform/ui/PrizeWheel.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"

namespace ui {

namespace {
double Wrap360(double degrees) {
  // fmod keeps the sign of its first argument, so -90 stays -90 and is then lifted to 270.
  const double d = std::fmod(degrees, 360.0);
  return d < 0.0 ? d + 360.0 : d;
}
}  // namespace

void PrizeWheel::SetSpinButton(Button* button) {
  spinButton_ = button;
  if (!button) return;
  // The handler may outlive the wheel, so it holds a Ref and checks it on each click.
  button->AddOnClick([self = engine::Ref<PrizeWheel>(this)] {
    if (PrizeWheel* w = self.get()) w->Spin();
  });
}

void PrizeWheel::AddOnReward(const std::string& kind, engine::Component* target, std::string method) {
  rewards_[kind].Add(target, std::move(method));
}

double PrizeWheel::sliceDegrees() const {
  return slices.empty() ? 360.0 : 360.0 / static_cast<double>(slices.size());
}

int PrizeWheel::SliceUnderPointer() const {
  if (slices.empty()) return -1;
  const int n = static_cast<int>(slices.size());
  // Adding half a slice centres each slice on its middle: with 8 slices and angle_ 100, 260 / 45 +
  // 0.5 is about 6.28, slice 6. Just below 360 the floor reaches n, which the modulo turns back
  // into slice 0.
  const int i = static_cast<int>(std::floor(Wrap360(-angle_) / sliceDegrees() + 0.5));
  return i % n;
}

std::vector<engine::GameObject*> PrizeWheel::pegs() {
  LayOut();
  std::vector<engine::GameObject*> out;
  for (const auto& p : pegs_) {
    if (p) out.push_back(p.get());
  }
  return out;
}

void PrizeWheel::LayOut() {
  // Only counts are compared, so editing a slice's kind or amount keeps the pegs.
  if (laidOutFor_ == slices.size() && pegs_.size() == slices.size()) return;
  for (const auto& p : pegs_) {
    if (p) engine::Destroy(p.get());
  }
  pegs_.clear();
  laidOutFor_ = slices.size();
  // Built in a construction scope so the colliders are disabled before they could join the physics
  // world: only the wheel's angle makes their contacts.
  engine::Engine& e = engine();
  engine::Engine::ConstructionScope scope(e);
  const double w = sliceDegrees();
  for (std::size_t j = 0; j < slices.size(); ++j) {
    engine::GameObject* peg = e.CreateGameObject("Peg " + std::to_string(j), &transform());
    peg->setTag("Spin");
    // Pegs stand on the borders, half a slice past each middle. Sine for x and cosine for y
    // measure clockwise from the top, so with 4 slices peg 0 is at 45 degrees, up and to the
    // right.
    const double a = (static_cast<double>(j) + 0.5) * w * engine::kDeg2Rad;
    peg->transform().setLocalPosition(
        {pegRadius * static_cast<float>(std::sin(a)), pegRadius * static_cast<float>(std::cos(a)), 0.f});
    auto* collider = peg->AddComponent<physics::SphereCollider>();
    collider->setTrigger(true);
    collider->setRadius(0.05f);
    collider->setEnabled(false);
    pegs_.push_back(peg);
  }
}

bool PrizeWheel::Spin() {
  if (spinning_ || !enabled() || !gameObject().activeInHierarchy()) return false;
  if (slices.empty()) {
    engine::Debug::LogError("PrizeWheel " + gameObject().name() + ": no slices to spin");
    return false;
  }
  LayOut();
  const int n = static_cast<int>(slices.size());
  drawn_ = engine::Random::Range(0, n);
  // The whole path is fixed here. With 8 slices, drawn_ 2, angle_ 30 and fullTurns 3, the turn is
  // 1080 + Wrap360(-90 - 30) = 1320, ending at 1350, which wraps to 270 and puts slice 2 under the
  // pointer.
  from_ = angle_;
  // Clockwise to where the drawn slice's middle (at drawn * w) sits under the pointer: angle -drawn * w.
  turn_ = 360.0 * std::max(fullTurns, 0) + Wrap360(-static_cast<double>(drawn_) * sliceDegrees() - angle_);
  elapsed_ = 0.0;
  spinning_ = true;
  return true;
}

void PrizeWheel::Update() {
  if (!spinning_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  // A duration that is zero, negative or not finite ends the spin in this update.
  const double t =
      spinDuration > 0.f && std::isfinite(spinDuration) ? std::min(elapsed_ / spinDuration, 1.0) : 1.0;
  // A cubic ease-out: at half the time the wheel has made 0.875 of its turn.
  const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
  Turn(t >= 1.0 ? from_ + turn_ : from_ + turn_ * eased);
  if (t >= 1.0) Stop();
}

void PrizeWheel::Turn(double to) {
  if (to <= angle_) return;
  // Peg j stands at (j + 0.5) * w on the wheel, so it is at the pointer when angle + w / 2 is a whole
  // number m of slices, with j = -m mod n.
  const double w = sliceDegrees();
  // The old angle is excluded and the new one included, so a peg reached exactly at the end of one
  // step is not reported again in the next. With w = 45, going from 10 to 70 gives first 1 and
  // last 2, the crossings at 22.5 and 67.5.
  const auto first = static_cast<long long>(std::floor((angle_ + w / 2) / w)) + 1;
  const auto last = static_cast<long long>(std::floor((to + w / 2) / w));
  angle_ = to;
  transform().setLocalEulerAngles({0.f, 0.f, -static_cast<float>(Wrap360(angle_))});
  const auto n = static_cast<long long>(pegs_.size());
  for (long long m = first; m <= last && n > 0; ++m) {
    engine::GameObject* peg = pegs_[static_cast<std::size_t>(((-m % n) + n) % n)].get();
    // Both refs are read again for each crossing, as a handler may have destroyed either object.
    engine::GameObject* pointer = pointer_.get();
    // Counted before the checks, so a crossing counts even with nothing to notify.
    ++contacts_;
    if (!peg || !pointer || !pointer->activeInHierarchy()) continue;
    auto* collider = peg->GetComponent<physics::Collider>();
    if (!collider) continue;
    for (engine::Component* c : pointer->GetComponents<engine::Component>()) c->OnTriggerEnter(*collider);
    for (engine::Component* c : pointer->GetComponents<engine::Component>()) c->OnTriggerExit(*collider);
  }
}

void PrizeWheel::Stop() {
  // Cleared before paying, so a reward handler can start the next spin.
  spinning_ = false;
  // Wrapped only now, because Turn needs an angle that keeps growing during the spin.
  angle_ = Wrap360(angle_);
  if (drawn_ < 0 || static_cast<std::size_t>(drawn_) >= slices.size()) {
    engine::Debug::LogError("PrizeWheel " + gameObject().name() + ": the drawn slice " +
                            std::to_string(drawn_) + " is gone; nothing is paid");
    return;
  }
  // A copy, since a reward handler may change slices before onReward gets it.
  const PrizeSlice slice = slices[static_cast<std::size_t>(drawn_)];
  auto it = rewards_.find(slice.kind);
  if (it != rewards_.end()) it->second.Run("PrizeWheel " + gameObject().name(), slice.amount);
  onReward.Invoke(slice);
}

}  // namespace ui
