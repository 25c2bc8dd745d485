// Networked objects, remote calls and state streams across whole clients on the harness.
#include <gtest/gtest.h>

#include "tests/platform/net/NetWorld.h"

using namespace nettest;
using net::NetView;
using net::RpcTarget;
using net::Value;

namespace {

// Looks on the client whose Do or Get is running, so the same call gives a different copy per
// client. It returns null when that client has no Probe, which the tests of destroyed or refused
// objects rely on.
NetView* ProbeView() {
  auto* p = engine::FindObjectOfType<Probe>();
  return p ? p->view() : nullptr;
}

}  // namespace

// ---- creation and ownership ----------------------------------------------------------------------------

TEST(NetView, CreatedObjectsExistOnEveryClientWithOneIdAndOwner) {
  NetWorld w;
  auto c = w.Room(2);
  const int id = w.Get<int>(c[1], [] {
    engine::GameObject* go = Net::Instantiate("Probe", engine::Vec3(3, 0, 1), engine::IdentityQuat());
    EXPECT_EQ(go->name(), "Probe(Clone)");
    return go->GetComponent<NetView>()->viewId();
  });
  EXPECT_EQ(id, 2001);  // in the range of actor 2
  // The creator has its copy at once. The other client gets one after these frames, once the
  // creation has gone through the server.
  w.Step(2);
  w.Do(c[0], [&] {
    NetView* v = ProbeView();
    // Inside a lambda a failed ASSERT returns from the lambda alone. The test body after this Do
    // still runs, so later lines cannot count on the view existing.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->viewId(), id);
    EXPECT_EQ(v->owner().actorNumber(), 2);
    EXPECT_FALSE(v->isMine());
    EXPECT_EQ(v->transform().position(), engine::Vec3(3, 0, 1));
  });
  EXPECT_TRUE(w.Get<bool>(c[1], [] { return ProbeView()->isMine(); }));
}

TEST(NetView, APlayersObjectsGoWithItButRoomObjectsStayUnderTheNewMaster) {
  NetWorld w;
  auto c = w.Room(3);
  w.Do(c[0], [] {
    Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat());
    EXPECT_NE(Net::InstantiateRoomObject("Mover", engine::Vec3(0), engine::IdentityQuat()), nullptr);
  });
  // Only the master creates room objects.
  w.Do(c[1], [] {
    EXPECT_EQ(Net::InstantiateRoomObject("Mover", engine::Vec3(0), engine::IdentityQuat()), nullptr);
  });
  // Both kinds of object must have reached the other clients before ann leaves. Otherwise the
  // missing Probe below would prove nothing.
  w.Step(2);
  w.Do(c[0], [] { Net::LeaveRoom(); });
  w.Step(2);
  w.Do(c[1], [] {
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    // The Mover template carries a NetTransformSync and no Probe, so searching by component type
    // tells the room object from ann's own object.
    auto* mover = engine::FindObjectOfType<net::NetTransformSync>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->view()->isRoomView());
    EXPECT_TRUE(mover->isMine());  // actor 2 is master now
  });
  EXPECT_FALSE(w.Get<bool>(c[2], [] { return engine::FindObjectOfType<net::NetTransformSync>()->isMine(); }));
  // A late joiner receives the room object, but not the departed player's.
  const int d = w.AddClient("dan");
  w.Join(d, "R");
  w.Step(2);
  w.Do(d, [] {
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<net::NetTransformSync>(), nullptr);
  });
}

TEST(NetView, AHandSetIdReachesTheSameObjectEverywhereAndATakenIdIsRefused) {
  NetWorld w;
  auto c = w.Room(2);
  // Nothing is instantiated over the network here: each client builds its own object, and the
  // shared id 100 is all that ties the copies together.
  for (int x : c) {
    w.Do(x, [] {
      engine::GameObject* go = engine::CreateGameObject("_RoomController");
      go->AddComponent<NetView>()->SetViewId(100);
      go->AddComponent<Probe>();
    });
  }
  w.Do(c[0], [] {
    engine::GameObject* other = engine::CreateGameObject("Other");
    // This object has no Probe, so ProbeView below still finds the first one, which keeps id 100.
    EXPECT_FALSE(other->AddComponent<NetView>()->SetViewId(100));
    ProbeView()->RPC("Ping", RpcTarget::All);
  });
  EXPECT_TRUE(w.Logged(c[0], "view 100 is taken"));
  w.Step(2);
  // Exactly one line on the sender shows that a call to All runs locally and is not run a second
  // time when the server relays it.
  EXPECT_EQ(w.Calls(c[0]), (std::vector<std::string>{"Ping from 1 (master)"}));
  EXPECT_EQ(w.Calls(c[1]), (std::vector<std::string>{"Ping from 1 (master)"}));
}

// ---- remote calls --------------------------------------------------------------------------------------

TEST(NetView, CallsToAllRunAtOnceOnTheSenderAndCallsToOthersDoNot) {
  NetWorld w;
  auto c = w.Room(3);
  w.Do(c[1], [] { Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat()); });
  w.Step(2);
  w.Do(c[1], [] {
    // Probe::Damage records the array size, its first value, the killer, the x of the position and
    // the stamped sender. These arguments therefore become "Damage 4 120 by 2 at 7 sent by 2",
    // which checks each argument type after the trip.
    ProbeView()->RPC("Damage", RpcTarget::All, std::vector<std::int32_t>{120, 0, 1, 2}, 2,
                     engine::Vec3(7, 0, 0));
    EXPECT_EQ(engine::FindObjectOfType<Probe>()->calls.size(), 1u);  // before any frame
    ProbeView()->RPC("Say", RpcTarget::Others, "only others");
  });
  w.Step(2);
  EXPECT_EQ(w.Calls(c[1]), (std::vector<std::string>{"Damage 4 120 by 2 at 7 sent by 2"}));
  for (int x : {c[0], c[2]})
    EXPECT_EQ(w.Calls(x), (std::vector<std::string>{"Damage 4 120 by 2 at 7 sent by 2", "Say only others"}));
}

TEST(NetView, TheSenderStampComesFromTheServerAndTellsTheMasterAtRelayTime) {
  NetWorld w;
  auto c = w.Room(2);
  w.Do(c[0], [] { Net::InstantiateRoomObject("Probe", engine::Vec3(0), engine::IdentityQuat()); });
  w.Step(2);
  // Actor 2 calls while actor 1 is master, then is made master and calls again.
  w.Do(c[1], [] { ProbeView()->RPC("Ping", RpcTarget::Others); });
  // No Step comes between the three actions, so their order alone decides the stamps: the first
  // Ping is relayed while actor 1 is master, the second after the role has moved to actor 2.
  w.Do(c[0], [] { Net::SetMasterClient(Net::FindPlayer(2)); });
  w.Do(c[1], [] { ProbeView()->RPC("Ping", RpcTarget::Others); });
  w.Step(2);
  EXPECT_EQ(w.Calls(c[0]), (std::vector<std::string>{"Ping from 2", "Ping from 2 (master)"}));
}

TEST(NetView, LateJoinersGetCreationsAndBufferedCallsInTheirOriginalOrder) {
  NetWorld w;
  auto c = w.Room(2);
  w.Do(c[0], [] {
    Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat());
    ProbeView()->RPC("Say", RpcTarget::AllBuffered, "one");
    ProbeView()->RPC("Say", RpcTarget::All, "not kept");
  });
  w.Step(2);
  // Bob's call is issued before ann's next one, so the buffer has to keep one order across both
  // senders, not one list per sender.
  w.Do(c[1], [] { ProbeView()->RPC("Say", RpcTarget::OthersBuffered, "two"); });
  w.Do(c[0], [] { ProbeView()->RPC("Say", RpcTarget::AllBuffered, "three"); });
  w.Step(2);
  const int d = w.AddClient("cat");
  w.Join(d, "R");
  w.Step(2);
  // The Probe must be created before the calls are replayed, or they would have no view to run on.
  // "not kept" is missing because plain All does not buffer, while OthersBuffered keeps "two"
  // although its sender did not run it.
  EXPECT_EQ(w.Calls(d), (std::vector<std::string>{"Say one", "Say two", "Say three"}));
}

TEST(NetView, ABufferedCallLeavesTheBufferWithItsSenderWhenTheRoomCleansUp) {
  // Each pass builds its own world, so neither buffer nor players carry over from the first
  // setting to the second.
  for (bool cleanup : {true, false}) {
    NetWorld w;
    const int a = w.AddClient("ann");
    const int b = w.AddClient("bob");
    net::RoomOptions o;
    o.cleanupOnLeave = cleanup;
    w.Create(a, "R", o);
    w.Join(b, "R");
    // A room object is used so that the target of the calls stays when bob leaves, and only the
    // buffered calls can differ between the two passes.
    w.Do(a, [] { Net::InstantiateRoomObject("Probe", engine::Vec3(0), engine::IdentityQuat()); });
    w.Step(2);
    w.Do(b, [] { ProbeView()->RPC("Say", RpcTarget::AllBuffered, "from bob"); });
    w.Do(a, [] { ProbeView()->RPC("Say", RpcTarget::AllBuffered, "from ann"); });
    w.Step(2);
    w.Do(b, [] { Net::LeaveRoom(); });
    w.Step(2);
    const int c = w.AddClient("cat");
    w.Join(c, "R");
    w.Step(2);
    const auto expected = cleanup ? std::vector<std::string>{"Say from ann"}
                                  : std::vector<std::string>{"Say from bob", "Say from ann"};
    EXPECT_EQ(w.Calls(c), expected) << "cleanup " << cleanup;
  }
}

TEST(NetView, CallsThatCannotRunAreDroppedAndLogged) {
  NetWorld w;
  auto c = w.Room(2);
  for (int x : c) {
    w.Do(x, [] {
      engine::GameObject* go = engine::CreateGameObject("Scene");
      go->AddComponent<NetView>()->SetViewId(7);
      go->AddComponent<Probe>();
    });
  }
  w.Do(c[1], [] {
    engine::GameObject* go = engine::CreateGameObject("OnlyHere");
    go->AddComponent<NetView>()->SetViewId(8);
    go->AddComponent<Probe>();
    // This client now has two Probes, so the view is looked up by object name. The ProbeView calls
    // below must yield the Probe created first, since the log expected on the other client names
    // view 7.
    engine::Find("OnlyHere")->GetComponent<NetView>()->RPC("Say", RpcTarget::Others, "lost");
    ProbeView()->RPC("Nope", RpcTarget::Others);
    ProbeView()->RPC("Say", RpcTarget::Others, 5);         // wrong type
    ProbeView()->RPC("Say", RpcTarget::Others, "a", "b");  // wrong count
  });
  w.Step(2);
  // All four failures are looked up in the log of the receiver, c[0], which finds the view, then
  // the method, then checks the arguments.
  EXPECT_TRUE(w.Logged(c[0], "dropped call 'Say' to unknown view 8"));
  EXPECT_TRUE(w.Logged(c[0], "no method 'Nope' on view 7"));
  EXPECT_TRUE(w.Logged(c[0], "argument 0 is int, expected string"));
  EXPECT_TRUE(w.Logged(c[0], "expects 1 arguments, got 2"));
  EXPECT_EQ(w.Calls(c[0]), (std::vector<std::string>{}));
}

// ---- streams -------------------------------------------------------------------------------------------

TEST(NetView, TheControllerStreamsAtTheSendRateStampedWithTheNetworkClock) {
  NetWorld w;
  auto c = w.Room(2);
  w.Do(c[0], [] {
    auto* p = Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat())->GetComponent<Probe>();
    p->toWrite = 42;
  });
  w.Step(2);
  // Counts the reads made so far, so that the check below covers just the 60 frames that follow.
  const int before = w.Get<int>(c[1], [] { return engine::FindObjectOfType<Probe>()->streamReads; });
  w.Step(60);  // one second at the default 10 per second
  w.Do(c[1], [&] {
    auto* p = engine::FindObjectOfType<Probe>();
    EXPECT_EQ(p->streamed, 42);
    // The tolerance of one allows for where the sends fall against the start and end of the
    // measured second.
    EXPECT_NEAR(p->streamReads - before, 10, 1);
    // The waits and steps of this test come to about 9 seconds at most (four waits of up to 120
    // frames, plus 62), so a stamp above 10 cannot be frame time counted from zero.
    EXPECT_GT(p->streamTime, 10.0);
    EXPECT_LE(p->streamTime, Net::Time());
  });
  // The owner does not read its own stream.
  EXPECT_EQ(w.Get<int>(c[0], [] { return engine::FindObjectOfType<Probe>()->streamReads; }), 0);
}

TEST(NetView, AfterAMasterSwitchTheNewMastersCopyWritesARoomObjectsStream) {
  NetWorld w;
  auto c = w.Room(3);
  w.Do(c[0], [] { Net::InstantiateRoomObject("Mover", engine::Vec3(0), engine::IdentityQuat()); });
  w.Step(2);
  auto move = [&](int client, float x) {
    w.Do(client, [x] {
      engine::FindObjectOfType<net::NetTransformSync>()->transform().setPosition(engine::Vec3(x, 0, 0));
    });
  };
  auto seenX = [&](int client) {
    return w.Get<float>(
        client, [] { return engine::FindObjectOfType<net::NetTransformSync>()->transform().position().x; });
  };
  move(c[0], 5.f);
  // Twelve frames are 0.2 seconds, two send intervals at 10 per second. The Mover template sets
  // smoothing to 0, so the copies can be compared for exact equality.
  w.Step(12);
  EXPECT_FLOAT_EQ(seenX(c[1]), 5.f);
  EXPECT_FLOAT_EQ(seenX(c[2]), 5.f);

  w.Do(c[0], [] { Net::SetMasterClient(Net::FindPlayer(3)); });
  w.Step(2);
  move(c[2], -3.f);
  move(c[0], 9.f);  // the old master's copy no longer controls it: its stream is not sent
  w.Step(12);
  EXPECT_FLOAT_EQ(seenX(c[1]), -3.f);
  // The old master had set its copy to 9, and the new master's stream overwrites it with -3. That
  // shows it now reads the stream and no longer writes it.
  EXPECT_FLOAT_EQ(seenX(c[0]), -3.f);
}

TEST(NetView, TransformSyncSmoothsTowardsTheStreamedPoseAndJumpsFarOnes) {
  NetWorld w;
  auto c = w.Room(2);
  w.Do(c[0], [] { Net::Instantiate("Mover", engine::Vec3(0), engine::IdentityQuat()); });
  w.Step(12);
  // Smoothing is changed on the receiving copy, which is the one that moves towards the streamed
  // pose. The template's 0 would make it land at once.
  w.Do(c[1], [] { engine::FindObjectOfType<net::NetTransformSync>()->smoothing = 5.f; });
  auto seenX = [&] {
    return w.Get<float>(
        c[1], [] { return engine::FindObjectOfType<net::NetTransformSync>()->transform().position().x; });
  };
  w.Do(c[0], [] {
    engine::FindObjectOfType<net::NetTransformSync>()->transform().setPosition(engine::Vec3(2, 0, 0));
  });
  // Eight frames are longer than one send interval of six, so the new pose has arrived, yet too
  // short for the smoothing to finish. The copy must be strictly between 0 and 2.
  w.Step(8);
  const float mid = seenX();
  EXPECT_GT(mid, 0.f);
  EXPECT_LT(mid, 2.f);
  w.Step(120);
  EXPECT_NEAR(seenX(), 2.f, 1e-3);
  w.Do(c[0], [] {
    engine::FindObjectOfType<net::NetTransformSync>()->transform().setPosition(engine::Vec3(50, 0, 0));
  });
  // The same eight frames that left the 2 unit move unfinished now give exactly 50, so a gap of
  // about 48 is jumped, not smoothed.
  w.Step(8);
  EXPECT_FLOAT_EQ(seenX(), 50.f);
}

// ---- what the server refuses ---------------------------------------------------------------------------

TEST(NetView, ARoomObjectTheServerRefusesIsGoneFromItsCreatorToo) {
  NetWorld w;
  auto c = w.Room(3);
  // The master hands the role away and creates a room object in the same frame: its own copy exists at
  // once, but the server no longer takes room objects from it.
  w.Do(c[0], [] {
    Net::SetMasterClient(Net::FindPlayer(2));
    engine::GameObject* go = Net::InstantiateRoomObject("Probe", engine::Vec3(0), engine::IdentityQuat());
    ASSERT_NE(go, nullptr);
    // The id is given out locally before the server has answered, and it is the same 600000000
    // that the log lines below name.
    EXPECT_EQ(go->GetComponent<NetView>()->viewId(), net::limits::kFirstRoomViewId);
  });
  w.Step(2);
  EXPECT_TRUE(w.Logged(c[0],
                       "the server refused 'Probe' (view 600000000): a room object from a non-master; "
                       "the copy here is destroyed"));
  EXPECT_TRUE(w.server.LogContains("refused 'Probe' (view 600000000) from actor 1"));
  // Searching by component and by id checks two things: the object is destroyed, and its id is no
  // longer registered on the client.
  for (int x : c) {
    EXPECT_EQ(w.Get<NetView*>(x, [] { return ProbeView(); }), nullptr) << "client " << x;
    EXPECT_EQ(w.Get<NetView*>(x, [] { return Net::Service().FindView(net::limits::kFirstRoomViewId); }),
              nullptr);
  }
  // A late joiner shows that the refused creation was not kept for replay either.
  const int d = w.AddClient("dan");
  w.Join(d, "R");
  w.Step(2);
  EXPECT_EQ(w.Get<NetView*>(d, [] { return ProbeView(); }), nullptr);
}

TEST(NetView, ABufferedCallKeepsTheStampOfItsFirstRelayAfterItsSenderLostTheRoleAndLeft) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  net::RoomOptions keep;
  keep.cleanupOnLeave = false;  // so ann's call outlives her
  w.Create(a, "R", keep);
  w.Join(b, "R");
  w.Do(a, [] {
    Net::InstantiateRoomObject("Probe", engine::Vec3(0), engine::IdentityQuat());
    // Sent before the role is handed over in the same lambda, so the server relays it while ann is
    // still master.
    ProbeView()->RPC("Ping", RpcTarget::AllBuffered);
    Net::SetMasterClient(Net::FindPlayer(2));
  });
  w.Step(2);
  const int c = w.AddClient("cat");
  w.Join(c, "R");
  w.Step(2);
  // Bob is master by the time cat joins, so the "(master)" mark must have been stored with the
  // call and not worked out at replay.
  EXPECT_EQ(w.Calls(c), (std::vector<std::string>{"Ping from 1 (master)"}));
  w.Do(a, [] { Net::LeaveRoom(); });
  w.Step(2);
  const int d = w.AddClient("dan");
  w.Join(d, "R");
  w.Step(2);
  EXPECT_EQ(w.Calls(d), (std::vector<std::string>{"Ping from 1 (master)"}));
  w.Do(d, [] {
    EXPECT_FALSE(Net::FindPlayer(1));  // ann is not in the room any more
  });
}

TEST(NetView, HandSetIdsStayWithinOneToNineHundredNinetyNine) {
  NetWorld w;
  auto c = w.Room(2);
  struct Case {
    std::int32_t id;
    bool accepted;
  };
  // The cases sit on both sides of each limit: 0 and 1 at the low end, 999 and 1000 at the high
  // end. 1001 is also the first id of actor 1.
  for (const Case& k :
       {Case{0, false}, Case{1, true}, Case{999, true}, Case{1000, false}, Case{1001, false}}) {
    w.Do(c[1], [&] {
      auto* view = engine::CreateGameObject("Scene")->AddComponent<NetView>();
      EXPECT_EQ(view->SetViewId(k.id), k.accepted) << k.id;
      EXPECT_EQ(view->viewId(), k.accepted ? k.id : 0) << k.id;
      EXPECT_EQ(Net::Service().FindView(k.id) == view, k.accepted) << k.id;
      const std::string logged = "view id " + std::to_string(k.id) + " is outside 1..999";
      // The log keeps the lines of earlier cases, but the text holds the whole id followed by "
      // is", so a line about 1000 or 1001 cannot match the search for 1.
      EXPECT_EQ(Engine::Current().log().Contains(logged), !k.accepted) << k.id;
    });
  }
  // A view that had an id and is given one out of range keeps none.
  w.Do(c[1], [] {
    auto* view = engine::CreateGameObject("Scene")->AddComponent<NetView>();
    ASSERT_TRUE(view->SetViewId(50));
    // The refusal also releases the old id: the view drops to 0 and looking up 50 finds nothing.
    EXPECT_FALSE(view->SetViewId(2001));
    EXPECT_EQ(view->viewId(), 0);
    EXPECT_EQ(Net::Service().FindView(50), nullptr);
  });
  // So 1001 is still free for ann's first object on bob's client.
  w.Do(c[0], [] { Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat()); });
  w.Step(2);
  w.Do(c[1], [] {
    ASSERT_NE(ProbeView(), nullptr);
    EXPECT_EQ(ProbeView()->viewId(), 1001);
    EXPECT_EQ(ProbeView()->ownerActor(), 1);
  });
}
