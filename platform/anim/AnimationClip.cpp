/*
 * Builds a clip's timeline and reads bone poses from it. The constructor and both Add methods
 * bring lengths, events and keys into range or order first, so Sample can binary-search the keys
 * without checking them. Add everything before the clip is shared.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace anim {

namespace {
constexpr float kMinLength = 1e-4f;

template <class Key>
void InsertSorted(std::vector<Key>& keys, Key k) {
  auto at =
      std::upper_bound(keys.begin(), keys.end(), k.time, [](float t, const Key& x) { return t < x.time; });
  keys.insert(at, std::move(k));
}

// Index of the last key at or before t (keys non-empty); the caller interpolates to the next one.
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float t) {
  // Picks the last of several keys at the same time. With keys at 0, 0.5 and 1, t = 0.7 gives
  // index 1, and SampleKeys then blends by (0.7 - 0.5) / 0.5 = 0.4.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

// The keys' value at t: the key at or before t blended towards the next one (keys non-empty).
template <class Key, class Blend>
auto SampleKeys(const std::vector<Key>& keys, float t, Blend blend) {
  const std::size_t i = KeyBefore(keys, t);
  const Key& a = keys[i];
  // Holds the first value before the first key and the last value after the last key.
  if (i + 1 >= keys.size() || t <= a.time) return a.value;
  const Key& b = keys[i + 1];
  const float span = b.time - a.time;
  return span > 0.f ? blend(a.value, b.value, (t - a.time) / span) : b.value;
}
}  // namespace

// A NaN, infinite or too short length becomes kMinLength, so dividing by it stays defined.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)),
      length_(std::isfinite(length) && length > kMinLength ? length : kMinLength),
      wrapMode_(wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode) {}

void AnimationClip::AddEvent(AnimationEvent e) {
  // clamp lets NaN through, which would break the sorted order, so it becomes 0 first.
  e.time = std::clamp(std::isfinite(e.time) ? e.time : 0.f, 0.f, length_);
  InsertSorted(events_, std::move(e));
}

void AnimationClip::AddCurve(BoneCurve c) {
  std::stable_sort(c.position.begin(), c.position.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(c.rotation.begin(), c.rotation.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  curves_.push_back(std::move(c));
}

void AnimationClip::Sample(std::size_t index, float t, engine::Vec3& position, engine::Quat& rotation) const {
  if (index >= curves_.size()) return;
  const BoneCurve& c = curves_[index];
  t = std::clamp(t, 0.f, length_);
  if (!c.position.empty())
    position = SampleKeys(c.position, t,
                          [](const auto& a, const auto& b, float f) { return engine::Lerp(a, b, f); });
  if (!c.rotation.empty())
    rotation = SampleKeys(c.rotation, t,
                          [](const auto& a, const auto& b, float f) { return engine::Slerp(a, b, f); });
}

}  // namespace anim
