/*
 * Turns progression text into a checked object: Load and Parse both hand a root node to FromNode,
 * which validates while it fills a local object, so a failed check leaves no half-filled result.
 * Shipped keeps one such object per thread.
 */
#include "economy/ProgressionData.h"

#include <memory>

#include "economy/QuestKinds.h"
#include "platform/engine/DataChecks.h"

namespace {

// The kind names of the file, in kind order.
const char* const kKindNames[QuestKinds::kCount] = {"kill", "killDouble", "killTriple",
                                                    "win",  "headshot",   "damage"};

}  // namespace

ProgressionData ProgressionData::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

ProgressionData ProgressionData::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

ProgressionData ProgressionData::FromNode(const engine::DataNode& root) {
  engine::data::OnlyKeys(root, {"xpArtis", "quests"});
  ProgressionData d;
  d.xpArtis_ = root["xpArtis"].Int(1, 100000);
  const engine::DataNode list = root["quests"];
  // Checked before the loop, which indexes the list by kind.
  if (list.size() != static_cast<std::size_t>(QuestKinds::kCount)) list.Fail("must hold the 6 quest kinds");
  for (int kind = 0; kind < QuestKinds::kCount; ++kind) {
    const engine::DataNode n = list[static_cast<std::size_t>(kind)];
    engine::data::OnlyKeys(n, {"kind", "goals", "odul"});
    if (n["kind"].String() != kKindNames[kind])
      n["kind"].Fail(std::string("must be \"") + kKindNames[kind] + "\" (quests are listed in kind order)");
    QuestObject q;
    // GoalField(kind) yields a member pointer, so each kind's goals land in the field that belongs
    // to that kind.
    q.*QuestObject::GoalField(kind) = engine::data::IntTable(n["goals"], kGoalsPerQuest, 1, 1000000);
    q.odul = n["odul"].Float(0.f, 1000.f);
    d.quests_.push_back(std::move(q));
  }
  return d;
}

const ProgressionData& ProgressionData::Shipped() {
  // One copy per thread needs no lock. If Load throws, the pointer stays empty and the next call
  // tries again.
  thread_local std::unique_ptr<ProgressionData> shipped;
  if (!shipped) shipped = std::make_unique<ProgressionData>(Load(engine::DataPath("progression.json")));
  return *shipped;
}
