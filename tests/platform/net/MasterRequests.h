// One table of master-role requests, played on whole clients in-process (NetWorld) and over loopback
// UDP (UdpWorld): who may hand the role over, and when the master's successor may take it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/platform/net/NetWorld.h"
#include "tests/platform/net/UdpWorld.h"

namespace nettest {

// Lets `seconds` pass on the world's own clock, every client stepping as usual.
inline void LetTimePass(NetWorld& w, double seconds) {
  w.Step(static_cast<int>(seconds / NetWorld::kFrame) + 1);
}
inline void LetTimePass(UdpWorld& w, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) w.Pump();
}
inline bool Reached(NetWorld& w, int client, const std::function<bool()>& pred) {
  w.StepUntil(client, pred, 600);
  return w.Get<bool>(client, pred);
}
inline bool Reached(UdpWorld& w, int client, const std::function<bool()>& pred) {
  return w.UntilOn(client, pred);
}

template <class World>
void PlayMasterRequests(World& w) {
  const std::vector<int> clients = w.Room(3);  // ann, bob, cat: actors 1, 2, 3
  struct Step {
    const char* name;
    bool annSilent;  // ann (actor 1, the first master) sends nothing from this step on
    double waitBefore;
    int asker;  // client index
    std::int32_t wants;
    std::int32_t masterAfter;
    const char* refusal;  // what the server logs; nullptr: accepted
  };
  const std::vector<Step> steps{
      {"the successor while the master talks", false, 3.2, 1, 2, 1, "the master was heard from"},
      {"another member after 3 s of silence", true, 3.2, 2, 3, 1,
       "only the master's successor, actor 2, may take it"},
      {"a member asking for someone else", true, 0, 1, 3, 1,
       "only the master hands the role to another player"},
      {"the successor after 3 s of silence", true, 0, 1, 2, 2, nullptr},
      {"the master hands over", false, 0, 1, 3, 3, nullptr},
  };
  const std::string told = "the server refused the master role";
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    w.Do(clients[0], [&] { Net::TestSilence(s.annSilent); });
    LetTimePass(w, s.waitBefore);
    const int asker = clients[s.asker];
    const int toldBefore = w.template Get<int>(asker, [&] { return Engine::Current().log().Count(told); });
    w.Do(asker, [&] { EXPECT_TRUE(Net::SetMasterClient(Net::FindPlayer(s.wants))); });
    if (s.refusal) {
      EXPECT_TRUE(Reached(w, asker, [&] { return Engine::Current().log().Count(told) > toldBefore; }))
          << "the asker is told";
      EXPECT_TRUE(w.server.LogContains(s.refusal));
    }
    for (int c : clients) {
      EXPECT_TRUE(Reached(w, c, [&] { return Net::MasterClient().actorNumber() == s.masterAfter; }))
          << "client " << c;
    }
  }
}

}  // namespace nettest
