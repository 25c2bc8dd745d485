/*
 * Reads the free rewards' settings from JSON into a checked struct. Load and Parse differ only in
 * where the text comes from; both go through FromNode, which checks values as it copies them.
 * Shipped and UseWorldClock share one lazily loaded copy per thread.
 */
#include "economy/RewardsData.h"

#include <memory>

#include "platform/engine/DataChecks.h"
#include "platform/engine/DataFile.h"

namespace {

std::vector<long long> Waits(const engine::DataNode& list) {
  // Checked before the loop, which indexes entries 0 to 3. The order of the waits is not checked,
  // so a later step may be shorter than an earlier one.
  if (list.size() != 4) list.Fail("must hold the 4 waits of a chain");
  std::vector<long long> out;
  for (std::size_t i = 0; i < 4; ++i) out.push_back(list[i].Int(1, 2000000000));
  return out;
}

}  // namespace

RewardsData RewardsData::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

RewardsData RewardsData::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

RewardsData RewardsData::FromNode(const engine::DataNode& root) {
  // Every setting read below is also named here, so a new one has to be added in both places.
  engine::data::OnlyKeys(root, {"worldClockUrl", "onlineTimeUrl", "maxTime", "cashWaitsMs", "goldWaitsMs",
                                "boxWaitMs", "wheel"});
  RewardsData d;
  d.worldClockUrl = root["worldClockUrl"].String();
  d.onlineTimeUrl = root["onlineTimeUrl"].String();
  d.maxTime = root["maxTime"].Float(1.f, 86400.f);
  d.cashWaitsMs = Waits(root["cashWaitsMs"]);
  d.goldWaitsMs = Waits(root["goldWaitsMs"]);
  d.boxWaitMs = root["boxWaitMs"].Int(1, 2000000000);
  const engine::DataNode wheel = root["wheel"];
  if (wheel.size() < 2 || wheel.size() > 24) wheel.Fail("must hold 2 to 24 slices");
  for (const engine::DataNode& n : wheel.Items()) {
    engine::data::OnlyKeys(n, {"amount", "kind"});
    Slice slice{n["amount"].Int(1, 100000), n["kind"].String()};
    if (slice.kind != "cash" && slice.kind != "gold") n["kind"].Fail("must be \"cash\" or \"gold\"");
    d.wheel.push_back(slice);
  }
  return d;
}

RewardsData& RewardsData::ShippedCopy() {
  thread_local std::unique_ptr<RewardsData> shipped;
  // If Load throws, the pointer stays empty and the next call on this thread tries the file again.
  if (!shipped) shipped = std::make_unique<RewardsData>(Load(engine::DataPath("rewards.json")));
  return *shipped;
}

const RewardsData& RewardsData::Shipped() {
  return ShippedCopy();
}

void RewardsData::UseWorldClock(const std::string& jsonUrl, const std::string& textUrl) {
  // Loads the file first if this thread has not yet done so, then changes the shared copy in
  // place: references already taken from Shipped() see the new addresses, while other threads keep
  // theirs.
  RewardsData& d = ShippedCopy();
  d.worldClockUrl = jsonUrl;
  d.onlineTimeUrl = textUrl;
}
