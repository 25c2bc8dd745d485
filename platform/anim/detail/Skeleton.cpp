#include "platform/anim/detail/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace anim::detail {

namespace {

engine::Vec4 AsVec(const engine::Quat& q) {
  return engine::Vec4(q.x, q.y, q.z, q.w);
}

// Adds a rotation to a sum kept on the same side of the sphere as `reference`.
void AddRotation(engine::Vec4& sum, const engine::Quat& q, float w, const engine::Quat& reference) {
  const engine::Vec4 v = AsVec(q);
  sum += (glm::dot(v, AsVec(reference)) < 0.f ? -v : v) * w;
}

constexpr int kMaxLoopsPerStep = 64;

}  // namespace

void Skeleton::Bind(engine::GameObject& root, const std::vector<std::string>& paths,
                    const std::string& owner) {
  bones_.clear();
  index_.clear();
  curveBones_.clear();
  root_ = &root;
  for (const std::string& path : paths) {
    if (index_.count(path)) continue;
    engine::Transform* t = root.transform().Find(path);
    if (!t && path.find('/') == std::string::npos) t = root.transform().FindDeep(path);
    if (!t) {
      engine::Debug::LogWarning(owner + " on '" + root.name() + "': bone '" + path + "' not found");
      index_.emplace(path, -1);
      continue;
    }
    Joint b;
    b.object = &t->gameObject();
    b.restPosition = t->localPosition();
    b.restRotation = t->localRotation();
    index_.emplace(path, static_cast<int>(bones_.size()));
    bones_.push_back(b);
  }
}

int Skeleton::IndexOf(const std::string& path) const {
  auto it = index_.find(path);
  return it == index_.end() ? -1 : it->second;
}

engine::Transform* Skeleton::Bone(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= bones_.size()) return nullptr;
  engine::GameObject* go = bones_[static_cast<std::size_t>(index)].object.get();
  return go ? &go->transform() : nullptr;
}

const std::vector<int>& Skeleton::CurveBones(const AnimationClip& clip) {
  auto it = curveBones_.find(&clip);
  if (it != curveBones_.end()) return it->second;
  std::vector<int> bones;
  bones.reserve(clip.curves().size());
  for (const BoneCurve& c : clip.curves()) bones.push_back(IndexOf(c.bone));
  return curveBones_.emplace(&clip, std::move(bones)).first->second;
}

void Skeleton::Begin() {
  for (Joint& b : bones_) {
    b.remaining = 1.f;
    b.touched = false;
    b.position = engine::Vec3(0.f);
    b.rotation = engine::Vec4(0.f);
  }
}

void Skeleton::BeginLayer() {
  for (Joint& b : bones_) {
    b.layerWeight = 0.f;
    b.layerPosition = engine::Vec3(0.f);
    b.layerRotation = engine::Vec4(0.f);
  }
}

void Skeleton::AddClip(const AnimationClip& clip, float time, float weight, const std::vector<char>* mask) {
  if (!(weight > 0.f)) return;
  const std::vector<int>& bones = CurveBones(clip);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int index = bones[i];
    if (index < 0) continue;
    if (mask && !mask->empty() && !(*mask)[static_cast<std::size_t>(index)]) continue;
    Joint& b = bones_[static_cast<std::size_t>(index)];
    engine::Vec3 p = b.restPosition;
    engine::Quat q = b.restRotation;
    clip.Sample(i, time, p, q);
    b.touched = true;
    b.layerWeight += weight;
    b.layerPosition += p * weight;
    AddRotation(b.layerRotation, q, weight, b.restRotation);
  }
}

void Skeleton::EndLayer() {
  for (Joint& b : bones_) {
    if (!(b.layerWeight > 0.f) || !(b.remaining > 0.f)) continue;
    const float share = b.remaining * (b.layerWeight > 1.f ? 1.f / b.layerWeight : 1.f);
    b.position += b.layerPosition * share;
    b.rotation += b.layerRotation * share;
    b.remaining *= 1.f - std::min(b.layerWeight, 1.f);
  }
}

void Skeleton::Write(bool onlyTouched) {
  for (Joint& b : bones_) {
    engine::GameObject* go = b.object.get();
    if (!go || (onlyTouched && !b.touched)) continue;
    engine::Vec3 p = b.position + b.restPosition * b.remaining;
    engine::Vec4 r = b.rotation;
    AddRotation(r, b.restRotation, b.remaining, b.restRotation);
    const float len = glm::length(r);
    const engine::Quat q =
        len > 1e-12f ? engine::Quat(r.w / len, r.x / len, r.y / len, r.z / len) : b.restRotation;
    go->transform().setLocalPosition(p);
    go->transform().setLocalRotation(q);
  }
}

float WrappedTime(double playTime, float length, WrapMode wrap) {
  const double L = length;
  switch (wrap) {
    case WrapMode::Loop: {
      double t = std::fmod(playTime, L);
      if (t < 0.0) t += L;
      // The end of a loop shows the last frame, not the first of the next.
      if (t == 0.0 && playTime > 0.0) t = L;
      return static_cast<float>(t);
    }
    case WrapMode::PingPong: {
      double t = std::fmod(playTime, 2.0 * L);
      if (t < 0.0) t += 2.0 * L;
      return static_cast<float>(t <= L ? t : 2.0 * L - t);
    }
    default: return static_cast<float>(std::clamp(playTime, 0.0, L));
  }
}

void FireEvents(engine::GameObject& target, const AnimationClip& clip, WrapMode wrap, double from, double to,
                bool includeFrom, const engine::Component& player) {
  const auto& events = clip.events();
  if (events.empty() || from == to) return;
  const bool forward = to > from;
  const double lo = forward ? from : to;
  const double hi = forward ? to : from;
  auto inRange = [&](double t) {
    if (forward) return (t > lo || (includeFrom && t == lo)) && t <= hi;
    return t >= lo && (t < hi || (includeFrom && t == hi));
  };
  struct Due {
    double at;
    std::size_t index;
  };
  std::vector<Due> due;
  const double L = clip.length();
  if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
    const double period = wrap == WrapMode::Loop ? L : 2.0 * L;
    const long long first = static_cast<long long>(std::floor(lo / period));
    const long long last =
        std::min(static_cast<long long>(std::floor(hi / period)), first + kMaxLoopsPerStep);
    for (long long k = first; k <= last; ++k) {
      for (std::size_t i = 0; i < events.size(); ++i) {
        const double e = events[i].time;
        const double base = static_cast<double>(k) * period;
        if (inRange(base + e)) due.push_back({base + e, i});
        if (wrap == WrapMode::PingPong && e > 0.0 && e < L && inRange(base + 2.0 * L - e)) {
          due.push_back({base + 2.0 * L - e, i});
        }
      }
    }
  } else {
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (inRange(events[i].time)) due.push_back({events[i].time, i});
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [forward](const Due& a, const Due& b) { return forward ? a.at < b.at : a.at > b.at; });
  engine::Ref<const engine::Component> live(&player);
  for (const Due& d : due) {
    if (!live || !player.isActiveAndEnabled() || target.destroyRequested() || !target.activeInHierarchy())
      return;
    const AnimationEvent& ev = events[d.index];
    std::vector<engine::Ref<engine::Component>> receivers;
    for (const auto& c : target.components()) {
      if (!c->destroyRequested() && c->Methods().Has(ev.function)) receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
      engine::Debug::LogError("AnimationEvent '" + ev.function + "' on '" + target.name() + "' (clip '" +
                              clip.name() + "') has no receiver");
      continue;
    }
    for (auto& r : receivers) {
      engine::Component* c = r.get();
      if (c && !c->Methods().Call(*c, ev.function, ev.argument)) {
        engine::Debug::LogError("AnimationEvent '" + ev.function + "' on '" + target.name() +
                                "' has an argument its receiver does not take");
      }
    }
  }
}

}  // namespace anim::detail
