/*
 * Builds the notification assets from a JSON tree in one pass and links them by shared pointer.
 * Load and Parse differ only in where the text comes from; both hand the root to FromRoot, which
 * reads channels, then notifications, then the manager, then texts. That order is needed because
 * each name is looked up in a list filled by an earlier step. A bad member throws, so a caller
 * gets a complete set of assets or none. InstallTexts is a separate step that copies the loaded
 * texts into the client's shared table.
 */
#include "services/NotificationAssets.h"

#include <set>

#include "platform/engine/DataChecks.h"
#include "platform/engine/DataFile.h"
#include "platform/services/NotificationTexts.h"

namespace {

using namespace BrightfallNotifications;
using engine::DataNode;

// 365 days of 24 hours; it bounds "addHours" on both sides, so 8760 passes and 8761 is refused.
constexpr float kMaxHours = 8760.f;  // a year

// The data must spell an icon just as it stands here, "ThumpsUp" and "CrossesSwords" included. A
// new enum member needs its own row, or the file cannot name it.
BrightfallTextIcons Icon(const DataNode& node) {
  using I = BrightfallTextIcons;
  return node.Choice<I>({{"None", I::None},
                         {"Gift", I::Gift},
                         {"Fire", I::Fire},
                         {"Trophy", I::Trophy},
                         {"CrossesSwords", I::CrossesSwords},
                         {"PartyPopper", I::PartyPopper},
                         {"AlarmClock", I::AlarmClock},
                         {"MoneyBag", I::MoneyBag},
                         {"Clipboard", I::Clipboard},
                         {"Key", I::Key},
                         {"Package", I::Package},
                         {"Ticket", I::Ticket},
                         {"Joker", I::Joker},
                         {"SkullAndCrossBones", I::SkullAndCrossBones},
                         {"PlaceMedalFirst", I::PlaceMedalFirst},
                         {"PlaceMedalSecond", I::PlaceMedalSecond},
                         {"PlaceMedalThird", I::PlaceMedalThird},
                         {"ThumpsUp", I::ThumpsUp},
                         {"ThumpsDown", I::ThumpsDown},
                         {"Kicked", I::Kicked},
                         {"PersonRaisingHand", I::PersonRaisingHand},
                         {"Message", I::Message},
                         {"HandShake", I::HandShake},
                         {"StarStruck", I::StarStruck}});
}

// Fills the caller's set as entries are read, so the error points at the second use of a name, not
// the first.
std::string UniqueName(const DataNode& node, std::set<std::string>& seen) {
  const std::string name = engine::data::Name(node);
  if (!seen.insert(name).second) node.Fail("\"" + name + "\" appears twice");
  return name;
}

// Returns the listed object itself, not a copy: two notifications on one channel share its
// Registered flag. The search is linear and case-sensitive. Fail throws, which is why nothing is
// returned after it.
template <class T>
std::shared_ptr<T> Named(const std::vector<std::shared_ptr<T>>& list, const DataNode& node) {
  const std::string name = node.String();
  for (const auto& item : list) {
    if (item->name == name) return item;
  }
  node.Fail("\"" + name + "\" names no entry of the file");
}

std::shared_ptr<NotificationChannelScriptableObject> Channel(const DataNode& node,
                                                             std::set<std::string>& seen) {
  engine::data::OnlyKeys(node, {"name", "id", "description", "importance"});
  auto c = std::make_shared<NotificationChannelScriptableObject>();
  c->name = UniqueName(node["name"], seen);
  c->Id = engine::data::Name(node["id"]);
  // One JSON member feeds both fields: the asset's name, by which notifications refer to the
  // channel, and Name. Id has its own member and is not checked for duplicates here.
  c->Name = c->name;
  c->Desription = node.StringOr("description", "");
  using Imp = services::NotificationImportance;
  c->Importance =
      node.Has("importance")
          ? node["importance"].Choice<Imp>(
                {{"None", Imp::None}, {"Low", Imp::Low}, {"Default", Imp::Default}, {"High", Imp::High}})
          : Imp::Default;
  return c;
}

// Expects assets.channels to be filled already; it reads nothing else of the half-built assets.
std::shared_ptr<NotificationScriptableObject> Notification(const DataNode& node,
                                                           const NotificationAssets& assets,
                                                           std::set<std::string>& seen) {
  engine::data::OnlyKeys(
      node, {"name", "title", "description", "smallIcon", "largeIcon", "iconType", "channel", "addFlag",
             "addHours", "titleIcon", "prefixIcon", "suffixIcon", "color"});
  auto n = std::make_shared<NotificationScriptableObject>();
  n->name = UniqueName(node["name"], seen);
  n->Title.term = node.StringOr("title", "");
  n->Description.term = node.StringOr("description", "");
  n->SmallIcon = node.StringOr("smallIcon", "");
  n->LargeIcon = node.StringOr("largeIcon", "");
  n->IconType =
      node.Has("iconType")
          ? node["iconType"].Choice<NotificationIconType>(
                {{"OnlySmall", NotificationIconType::OnlySmall}, {"Both", NotificationIconType::Both}})
          : NotificationIconType::OnlySmall;
  n->Channel = Named(assets.channels, node["channel"]);
  n->AddFlag = node.BoolOr("addFlag", false);
  // Negative hours are accepted, down to minus a year.
  n->AddHours = node["addHours"].Float(-kMaxHours, kMaxHours);
  // An icon left out of the file keeps the asset's own default, None, the same result as writing
  // "None".
  if (node.Has("titleIcon")) n->TitleIcon = Icon(node["titleIcon"]);
  if (node.Has("prefixIcon")) n->PrefixIcon = Icon(node["prefixIcon"]);
  if (node.Has("suffixIcon")) n->SuffixIcon = Icon(node["suffixIcon"]);
  if (node.Has("color")) {
    // The table is checked to hold four numbers, so the indexes 0 to 3 below are in range. Without
    // "color" the accent stays at 1, 1, 1, 1.
    const std::vector<float> c = engine::data::FloatTable(node["color"], 4, 0.f, 1.f);
    n->Color = {c[0], c[1], c[2], c[3]};
  }
  return n;
}

NotificationAssets FromRoot(const DataNode& root) {
  engine::data::OnlyKeys(root, {"channels", "notifications", "manager", "texts"});
  NotificationAssets a;
  // Two separate sets, so a channel and a notification may bear the same name.
  std::set<std::string> channelNames, notificationNames;
  for (const DataNode& c : root["channels"].Items()) a.channels.push_back(Channel(c, channelNames));
  // Passing a while its notifications list grows is fine, because Notification looks only at the
  // channels, which are complete by now.
  for (const DataNode& n : root["notifications"].Items())
    a.notifications.push_back(Notification(n, a, notificationNames));

  const DataNode m = root["manager"];
  engine::data::OnlyKeys(m, {"name", "all", "autoSchedule"});
  a.manager = std::make_shared<BrightfallNotificationManager>();
  a.manager->name = engine::data::Name(m["name"]);
  // Both manager lists point at the objects held in a.notifications, so an Id set through one list
  // is seen through the other.
  for (const DataNode& name : m["all"].Items())
    a.manager->AllNotificationScriptableObjects.push_back(Named(a.notifications, name));
  for (const DataNode& name : m["autoSchedule"].Items())
    a.manager->AutoScheduleNotifications.push_back(Named(a.notifications, name));

  if (root.Has("texts")) {
    const DataNode texts = root["texts"];
    for (const std::string& language : texts.Keys()) {
      const DataNode terms = texts[language];
      // The language's entry is created by its first term, so a language with no terms leaves
      // nothing in texts.
      for (const std::string& term : terms.Keys()) a.texts[language][term] = terms[term].String();
    }
  }
  return a;
}

}  // namespace

NotificationAssets NotificationAssets::Load() {
  return Load(engine::DataPath(kFile));
}

NotificationAssets NotificationAssets::Load(const std::string& path) {
  return FromRoot(engine::DataFile::Load(path).root());
}

NotificationAssets NotificationAssets::Parse(const std::string& text, const std::string& name) {
  return FromRoot(engine::DataFile::Parse(text, name).root());
}

void NotificationAssets::InstallTexts() const {
  services::NotificationTexts& table = services::NotificationTexts::Current();
  // Without this, terms of an earlier install that the present texts lack would stay in the table.
  table.Clear();
  for (const auto& [language, terms] : texts) {
    for (const auto& [term, text] : terms) table.Set(language, term, text);
  }
}
