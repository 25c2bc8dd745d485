/*
 * Checks how JSON text becomes clips and controllers, from the shipped data files down to a single
 * malformed field. Text goes in through LoadFile, Parse or Read; the tests then look up the
 * results by name, or inspect the DataError when input is refused. Reads accumulate within one
 * library, so a controller may use a clip that an earlier read brought in. No library is shared
 * between tests.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationLibrary.h"

using namespace anim;
using engine::DataError;

TEST(AnimationLibrary, LoadsTheShippedClipListsAndControllers) {
  AnimationLibrary lib;
  // All three files go into one library, as a controller name repeated by a later file would
  // throw.
  for (const char* file : {"anim/soldier.json", "anim/weapons.json", "anim/enemy.json"}) {
    SCOPED_TRACE(file);
    // An ASSERT, because the lookups below make no sense once a file has failed to load; the trace
    // says which file it was.
    ASSERT_NO_THROW(lib.LoadFile(engine::DataPath(file)));
  }
  auto soldier = lib.controller("Soldier");
  ASSERT_TRUE(soldier);
  for (const char* p : {"Pistol", "Rifle", "Knife", "Vertical", "Horizontal", "Shot", "Reload"}) {
    // FindParameter gives an index, so 0 is a valid hit and the check is for a non-negative
    // result.
    EXPECT_GE(soldier->FindParameter(p), 0) << p;
  }
  EXPECT_EQ(soldier->bones().count("Chest"), 1u);
  auto enemy = lib.controller("MeleeEnemy");
  ASSERT_TRUE(enemy);
  for (const char* p : {"Wander", "isPursuing", "Attack", "Struck", "Death", "Reload"}) {
    EXPECT_GE(enemy->FindParameter(p), 0) << p;
  }
  auto reload = lib.clip("fps_reload");
  ASSERT_TRUE(reload);
  // The size is asserted first because the next check indexes into the events.
  ASSERT_EQ(reload->events().size(), 3u);
  EXPECT_EQ(reload->events()[0].function, "PlaySarjorCikar");
  auto walk = lib.clip("walk_front");
  ASSERT_TRUE(walk);
  ASSERT_EQ(walk->curves().size(), 3u);
  EXPECT_EQ(walk->curves()[1].bone, "Hips/LeftUpLeg");
  EXPECT_EQ(walk->curves()[0].position.size(), 5u);
  EXPECT_EQ(lib.clip("enemy_melee")->events()[0].function, "OnEnemyAttack");
  EXPECT_EQ(lib.clip("fps_deploy")->wrapMode(), WrapMode::ClampForever);
}

TEST(AnimationLibrary, ReadsStatesTransitionsAndCurves) {
  // The document leans on the less obvious rules: rotation keys out of time order, a state without
  // its own length, a negative speed, a default that is not the first state, and a transition from
  // "Any".
  const AnimationLibrary lib = AnimationLibrary::Parse(R"({
    "clips": [{"name": "lean", "length": 2, "wrap": "pingpong",
               "curves": [{"bone": "Spine", "position": [[0, [0, 1, 0]]], "rotation": [[2, [0, 90, 0]], [0, [0, 0, 0]]]}]}],
    "controllers": [{"name": "C",
      "parameters": [{"name": "n", "type": "int", "default": 4}, {"name": "t", "type": "trigger"}],
      "states": [{"name": "A", "length": 3}, {"name": "B", "clip": "lean", "speed": -1}],
      "default": "B",
      "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "n", "mode": "notEqual", "threshold": 4},
                                                                {"parameter": "t", "mode": "if"}],
                       "duration": 0.5, "canTransitionToSelf": true},
                      {"from": "A", "to": "B", "exitTime": 0.75}]}]
  })",
                                                       "c.json");
  auto c = lib.controller("C");
  ASSERT_TRUE(c);
  // B is listed second, so index 1 cannot be confused with falling back to the first state.
  EXPECT_EQ(c->defaultState(), 1);
  EXPECT_EQ(c->parameters()[0].defaultInt, 4);
  const AnimatorState& b = c->states()[1];
  EXPECT_FLOAT_EQ(b.length, 2.f) << "from the clip";
  // B sets no loop flag itself; looping follows from the pingpong wrap of its clip.
  EXPECT_TRUE(b.loop);
  EXPECT_FLOAT_EQ(b.speed, -1.f);
  ASSERT_EQ(c->transitions().size(), 2u);
  // Transitions keep the order of the file, so index 0 is the one from "Any" and index 1 the one
  // with the exit time.
  const AnimatorTransition& any = c->transitions()[0];
  EXPECT_EQ(any.from, AnimatorTransition::kAnyState);
  EXPECT_EQ(any.conditions.size(), 2u);
  EXPECT_EQ(any.conditions[0].mode, ConditionMode::NotEqual);
  EXPECT_TRUE(any.canTransitionToSelf);
  EXPECT_TRUE(c->transitions()[1].hasExitTime);
  // Keys come sorted whatever their order in the file.
  auto lean = lib.clip("lean");
  engine::Vec3 p(0.f);
  engine::Quat q = engine::IdentityQuat();
  // At time 1 the single position key at time 0 still holds, giving y = 1. The rotation lies
  // halfway between 0 degrees at time 0 and 90 degrees at time 2, giving 45; that works only if
  // the keys were sorted first.
  lean->Sample(0, 1.f, p, q);
  EXPECT_NEAR(p.y, 1.f, 1e-6f);
  EXPECT_NEAR(engine::QuatToEuler(q).y, 45.f, 0.5f);
}

TEST(AnimationLibrary, RefusesBrokenFilesNamingTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each document breaks one rule, and its message pairs the path of the offending element with
  // the reason. An event at time 2 in a clip of length 1, for instance, must be reported as
  // outside 0 to 1.
  const Case cases[] = {
      {R"({"clips": [{"name": "a"}]})", "bad.json: clips[0].length: is missing"},
      {R"({"clips": [{"name": "a", "length": 0}]})", "clips[0].length: must be between"},
      {R"({"clips": [{"name": "a", "length": 1, "wrap": "bounce"}]})", "clips[0].wrap: must be one of"},
      {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
       "clips[0].events[0].time: must be between 0 and 1"},
      {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": "F", "int": 1, "string": "x"}]}]})",
       "clips[0].events[0]: has more than one argument"},
      {R"({"clips": [{"name": "a", "length": 1, "curves": [{"bone": "B", "rotation": [[0.5]]}]}]})",
       "clips[0].curves[0].rotation[0]: must be [time, [x, y, z]]"},
      {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})",
       "clips[1].name: repeats the clip"},
      {R"({"controllers": [{"name": "C", "states": []}]})",
       "controllers[0].states: must list at least one state"},
      {R"({"controllers": [{"name": "C", "states": [{"name": "S", "clip": "nope"}]}]})",
       "controllers[0].states[0].clip: names no clip \"nope\""},
      {R"({"controllers": [{"name": "C", "states": [{"name": "S", "length": 1}],
                            "transitions": [{"from": "S", "to": "T", "exitTime": 1}]}]})",
       "controllers[0].transitions[0].to: names no state"},
      {R"({"controllers": [{"name": "C", "states": [{"name": "S", "length": 1}],
                            "transitions": [{"from": "S", "to": "S", "conditions": [{"parameter": "p", "mode": "if"}]}]}]})",
       "conditions[0].parameter: names no parameter \"p\""},
      {R"({"controllers": [{"name": "C", "parameters": [{"name": "f", "type": "float"}], "states": [{"name": "S", "length": 1}],
                            "transitions": [{"from": "S", "to": "S", "conditions": [{"parameter": "f", "mode": "if"}]}]}]})",
       "conditions[0].mode: \"if\" does not fit the parameter's type"},
      {R"({"controllers": [{"name": "C", "states": [{"name": "S", "length": 1}], "transitions": [{"from": "S", "to": "S"}]}]})",
       "controllers[0].transitions[0]: needs conditions or an exit time"},
      {R"({"controllers": [{"name": "C", "states": [{"name": "S", "length": 1}], "default": "T"}]})",
       "controllers[0].default: names no state"},
      {R"([1, 2])", "bad.json: (root): must be an object"},
      {R"({"clips": )", "bad.json: is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      AnimationLibrary::Parse(c.json, "bad.json");
      // Reached only when Parse did not throw. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      // A substring search, so an entry may leave out the file name or the start of the path.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(AnimationLibrary, AFileThatFailsAddsNothingAndLaterFilesSeeEarlierClips) {
  AnimationLibrary lib = AnimationLibrary::Parse(R"({"clips": [{"name": "idle", "length": 1}]})", "a.json");
  // The clip "run" is valid and is listed before the faulty controller, so it would stay behind if
  // a read stored things as it went along.
  const engine::DataFile bad = engine::DataFile::Parse(
      R"({"clips": [{"name": "run", "length": 1}], "controllers": [{"name": "C", "states": [{"name": "S", "clip": "jump"}]}]})",
      "b.json");
  EXPECT_THROW(lib.Read(bad.root()), DataError);
  EXPECT_EQ(lib.clipNames(), std::vector<std::string>{"idle"});
  EXPECT_TRUE(lib.controllerNames().empty());
  const engine::DataFile good = engine::DataFile::Parse(
      R"({"controllers": [{"name": "C", "states": [{"name": "S", "clip": "idle"}]}]})", "c.json");
  lib.Read(good.root());
  ASSERT_TRUE(lib.controller("C"));
  // The state refers to the very clip object that the first document brought in, not to a copy of
  // it.
  EXPECT_EQ(lib.controller("C")->states()[0].clip, lib.clip("idle"));
  EXPECT_THROW(lib.Read(good.root()), DataError) << "the same controller twice";
}
