// The progression numbers an editor held (data/progression.json): the six quest kinds (QuestObject)
// and the experience step per level `xpArtis`, shared by the menu's level badge and the match's
// experience bar.
//
// Callers may rely on: a loaded file passed every check: exactly six quests, listed in kind order
// (QuestKinds.h) by their kind names, each with exactly three goals of 1 to 1000000 and an `odul` of
// 0 to 1000 gold per unit of goal; `xpArtis` 1 to 100000. A broken file throws engine::DataError naming
// the file and the field.
#pragma once

#include <string>
#include <vector>

#include "economy/QuestObject.h"
#include "platform/engine/DataFile.h"

class ProgressionData {
 public:
  static constexpr int kGoalsPerQuest = 3;

  static ProgressionData Load(const std::string& path);
  static ProgressionData Parse(const std::string& text, const std::string& name);
  static ProgressionData FromNode(const engine::DataNode& root);
  // The shipped file, loaded on first use on this thread.
  static const ProgressionData& Shipped();

  // One per kind, indexed by kind.
  const std::vector<QuestObject>& quests() const { return quests_; }
  int xpArtis() const { return xpArtis_; }

 private:
  std::vector<QuestObject> quests_;
  int xpArtis_ = 1;
};
