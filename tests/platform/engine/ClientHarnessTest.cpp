#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/ClientHarness.h"

using namespace engine;

namespace {

// A game static: each client thread has its own.
thread_local int tScore = 0;

// What the harness owns and both clients see: a mailbox and a record of who ran when.
struct Mailbox {
  std::vector<std::string> order;
  int value = 0;
};

class Sender : public Component {
 public:
  explicit Sender(Mailbox& m, std::string id) : m_(m), id_(std::move(id)) {}
  void Update() override {
    ++tScore;
    m_.order.push_back(id_ + std::to_string(tScore));
    if (id_ == "a") m_.value = tScore * 10;
  }

 private:
  Mailbox& m_;
  std::string id_;
};

}  // namespace

TEST(ClientHarness, ClientsKeepTheirOwnStaticsAndRunInOrder) {
  ClientHarness h;
  Mailbox& box = h.Shared<Mailbox>();
  const int a = h.AddClient({}, [&](Engine& e) { e.CreateGameObject("A")->AddComponent<Sender>(box, "a"); });
  const int b = h.AddClient({}, [&](Engine& e) {
    tScore = 100;  // only this client's copy
    e.CreateGameObject("B")->AddComponent<Sender>(box, "b");
  });
  h.StepAll(0.02f, 3);
  EXPECT_EQ(box.order, (std::vector<std::string>{"a1", "b101", "a2", "b102", "a3", "b103"}));
  int seenByB = 0;
  h.Run(b, [&](Engine&) { seenByB = box.value; });
  EXPECT_EQ(seenByB, 30);
  int aScore = 0;
  h.Run(a, [&](Engine&) { aScore = tScore; });
  EXPECT_EQ(aScore, 3);
  EXPECT_EQ(tScore, 0);  // the test's own thread was never touched
}

TEST(ClientHarness, FailuresInsideAClientReachTheCaller) {
  ClientHarness h;
  const int a = h.AddClient();
  EXPECT_THROW(h.Run(a, [](Engine&) { throw std::runtime_error("inside"); }), std::runtime_error);
  h.RemoveClient(a);
  EXPECT_FALSE(h.alive(a));
  EXPECT_THROW(h.Run(a, [](Engine&) {}), std::out_of_range);
  h.StepAll(0.02f);  // removed clients are skipped
}

TEST(ClientHarness, EachClientHasItsOwnEngineAndClock) {
  ClientHarness h;
  const int a = h.AddClient(EngineConfig::WithSeed(1));
  const int b = h.AddClient(EngineConfig::WithSeed(1));
  h.Run(a, [](Engine& e) { e.StepFrames(5, 0.1f); });
  float ta = 0, tb = 0;
  int ra = 0, rb = 0;
  h.Run(a, [&](Engine&) {
    ta = Time::time();
    ra = Random::Range(0, 1000000);
  });
  h.Run(b, [&](Engine&) {
    tb = Time::time();
    rb = Random::Range(0, 1000000);
  });
  EXPECT_NEAR(ta, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(tb, 0.f);
  EXPECT_EQ(ra, rb);  // same seed, separate generators
}
