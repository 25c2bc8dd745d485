#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace anim {

namespace {
constexpr float kMinLength = 1e-4f;

template <class Key>
void InsertSorted(std::vector<Key>& keys, Key k) {
  auto at = std::upper_bound(keys.begin(), keys.end(), k.time, [](float t, const Key& x) { return t < x.time; });
  keys.insert(at, std::move(k));
}

// Index of the last key at or before t (keys non-empty); the caller interpolates to the next one.
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float t) {
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)),
      length_(std::isfinite(length) && length > kMinLength ? length : kMinLength),
      wrapMode_(wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode) {}

void AnimationClip::AddEvent(AnimationEvent e) {
  e.time = std::clamp(std::isfinite(e.time) ? e.time : 0.f, 0.f, length_);
  InsertSorted(events_, std::move(e));
}

void AnimationClip::AddCurve(BoneCurve c) {
  std::stable_sort(c.position.begin(), c.position.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(c.rotation.begin(), c.rotation.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  curves_.push_back(std::move(c));
}

void AnimationClip::Sample(std::size_t index, float t, engine::Vec3& position, engine::Quat& rotation) const {
  if (index >= curves_.size()) return;
  const BoneCurve& c = curves_[index];
  t = std::clamp(t, 0.f, length_);
  if (!c.position.empty()) {
    const std::size_t i = KeyBefore(c.position, t);
    const PositionKey& a = c.position[i];
    if (i + 1 < c.position.size() && t > a.time) {
      const PositionKey& b = c.position[i + 1];
      const float span = b.time - a.time;
      position = span > 0.f ? engine::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
    } else {
      position = a.value;
    }
  }
  if (!c.rotation.empty()) {
    const std::size_t i = KeyBefore(c.rotation, t);
    const RotationKey& a = c.rotation[i];
    if (i + 1 < c.rotation.size() && t > a.time) {
      const RotationKey& b = c.rotation[i + 1];
      const float span = b.time - a.time;
      rotation = span > 0.f ? engine::Slerp(a.value, b.value, (t - a.time) / span) : b.value;
    } else {
      rotation = a.value;
    }
  }
}

}  // namespace anim
