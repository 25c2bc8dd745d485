// The match HUD in its map scene, brought there by the lobby's hand-off (MatchWorld): helpers that read
// the HUD's widgets and find its buttons as a player sees them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/Nuvio_Control.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/Button.h"
#include "tests/match/MatchWorld.h"

namespace hudtest {

using engine::Engine;
using matchtest::MatchWorld;
using matchtest::RoomRequest;
using net::Net;

inline RoomRequest Offline(RoomRequest r = {}) {
  r.offline = true;
  return r;
}

// One client in an offline room whose HUD has been handed over; `save` runs on its store first.
inline int OfflineHud(MatchWorld& w, const std::function<void()>& save = {}, RoomRequest r = Offline()) {
  const int client = w.AddClient("ann", save);
  w.JoinAndSetUp(client, r);
  w.StepUntil(client, [] { return Nuvio_Control::Static() != nullptr; });
  return client;
}

// Runs `fn` with the client's HUD (which must exist).
inline void WithHud(MatchWorld& w, int client, const std::function<void(Nuvio_Control&)>& fn) {
  w.Do(client, [&] {
    Nuvio_Control* hud = Nuvio_Control::Static();
    ASSERT_NE(hud, nullptr);
    fn(*hud);
  });
}

template <class T>
T FromHud(MatchWorld& w, int client, const std::function<T(Nuvio_Control&)>& fn) {
  T out{};
  WithHud(w, client, [&](Nuvio_Control& hud) { out = fn(hud); });
  return out;
}

inline std::string Text(const engine::Ref<ui::Label>& label) {
  return label ? label->plainText() : "<none>";
}

inline bool Shown(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeSelf();
}

// The HUD's button at `path` under "GameManager/UI Root" (or "Canvas:<name>" on the touch canvas).
inline ui::Button* ButtonAt(const Nuvio_Control& hud, const std::string& path) {
  engine::Transform* t = path.rfind("Canvas:", 0) == 0 ? hud.canvasObje->transform().Find(path.substr(7))
                                                       : hud.gameObject().transform().Find(path);
  return t ? t->gameObject().GetComponent<ui::Button>() : nullptr;
}

inline int Plays(const std::string& clip) {
  return audio::AudioRecorder::Current().CountClip(clip);
}

}  // namespace hudtest
