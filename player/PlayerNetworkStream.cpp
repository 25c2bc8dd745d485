// PlayerNetwork: the seven-value state stream, the buffer of received positions and the interpolation
// that places a remote copy in the past.
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "player/FPSController.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"

using net::Net;

// Without a weapon manager every index is refused, and so is the -1 a sender writes when it has
// none; with five entries, 0 to 4 pass.
bool PlayerNetwork::WeaponIndexInLoadout(int index) const {
  const PlayerWeapons* weapons = playerWeapons.get();
  return weapons && index >= 0 && index < weapons->weaponCount();
}

// Values travel without names, so both halves must keep the same order and the same types; enums
// and ints are cast to 32 bits to match the reader's variables.
void PlayerNetwork::OnSerializeView(net::NetStream& stream, const net::StreamInfo& info) {
  if (stream.isWriting()) {
    if (!thisT) return;
    const PlayerWeapons* weapons = playerWeapons.get();
    const engine::GameObject* cam = weapons ? weapons->playerCamera.get() : nullptr;
    // Without a view camera the aim point is taken from the body's own position and facing.
    const engine::Transform& eye = cam ? cam->transform() : *thisT;
    const FPSController* move = fpsController.get();
    stream.SendNext(thisT->position());
    stream.SendNext(eye.position() + eye.forward() * kAimDistance);
    stream.SendNext(static_cast<std::int32_t>(weapons ? weapons->globalWeaponIndex : -1));
    stream.SendNext(weapons && weapons->isFiring);
    stream.SendNext(static_cast<std::int32_t>(move ? move->movementState : 0));
    stream.SendNext(static_cast<std::int32_t>(currentHP));
    stream.SendNext(static_cast<std::int32_t>(currentArmor));
    return;
  }

  // Everything is read into locals first, so a failed read leaves the copy's fields and buffer
  // untouched.
  engine::Vec3 pos{0.f}, aim{0.f};
  std::int32_t weapon = 0, movement = 0, hp = 0, armor = 0;
  bool firing = false;
  stream.Serialize(pos);
  stream.Serialize(aim);
  stream.Serialize(weapon);
  stream.Serialize(firing);
  stream.Serialize(movement);
  stream.Serialize(hp);
  stream.Serialize(armor);
  // A short or foreign message is dropped whole: half of it would mix two states.
  if (stream.failed()) return;

  playerPos = pos;
  aimPos = aim;
  // The index picks a weapon of the loadout, so one the loadout does not hold switches nothing.
  if (WeaponIndexInLoadout(weapon)) currentWeaponIndex = weapon;
  isFiringRemote = firing;
  if (SoldierAnimation* body = soldierAnimation.get())
    body->movementState = std::clamp<std::int32_t>(movement, 0, kMovementStates - 1);
  currentHP_remote = hp;
  currentArmor_remote = armor;

  // Entry 0 is the newest state. Each entry moves one place back and the oldest drops out; the
  // copy runs from the end because source and target overlap.
  std::move_backward(m_BufferedState.begin(), m_BufferedState.end() - 1, m_BufferedState.end());
  m_BufferedState[0] = State{info.sentTime, playerPos, engine::Quat(0.f, 0.f, 0.f, 0.f)};
  m_TimestampCount = std::min(m_TimestampCount + 1, kBufferedStates);
}

void PlayerNetwork::InterpolatePosition() {
  SoldierAnimation* body = soldierAnimation.get();
  if (!thisT || m_TimestampCount <= 0 || !body) return;
  // Measured before the copy is moved: more than 0.1 from the newest received position counts as
  // moving, which lets the walk blend run.
  d = engine::Distance(thisT->position(), m_BufferedState[0].pos);
  body->isMoving = d > 0.1f;

  const double renderTime = Net::Time() - interpolationBackTime;
  // Even the newest state is already old enough, so the copy rests on it and nothing is
  // extrapolated.
  if (m_BufferedState[0].timestamp <= renderTime) {
    thisT->setPosition(m_BufferedState[0].pos);
    return;
  }
  const int count = std::min(m_TimestampCount, kBufferedStates);
  // Walks from newest to oldest and stops at the first state not later than renderTime, or at the
  // oldest one held.
  int i = 0;
  while (i < count - 1 && m_BufferedState[static_cast<std::size_t>(i)].timestamp > renderTime) ++i;
  const State& older = m_BufferedState[static_cast<std::size_t>(i)];
  const State& newer = m_BufferedState[static_cast<std::size_t>(std::max(i - 1, 0))];
  // With states at 10.0 and 10.2 and renderTime 10.05, t is 0.25, a quarter of the way to the
  // newer one. A single state gives a span of 0 and keeps t at 0; if all states are later than
  // renderTime, t is negative and the clamp yields the oldest position.
  const double span = newer.timestamp - older.timestamp;
  double t = 0.0;
  if (span > 0.0001) t = (renderTime - older.timestamp) / span;
  thisT->setPosition(engine::Lerp(older.pos, newer.pos, static_cast<float>(std::clamp(t, 0.0, 1.0))));
}
