/*
 * Turns the advert settings data into a checked AdvertSettings. Both Load forms and Parse end in
 * FromRoot, so a file and a text in memory obey the same rules.
 */
#include "services/AdvertSettings.h"

#include "platform/engine/DataChecks.h"
#include "platform/engine/DataFile.h"

namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kUnitIdLength = 16;

// Plain ranges instead of the <cctype> tests, so the locale has no say and bytes above 127 are
// refused.
bool KeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool LowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Length is counted in bytes, and an empty value fails on it before any character is judged. Fail
// gets only the rule's text, which keeps the value itself out of the message.
template <class Pred>
std::string Checked(const engine::DataNode& node, std::size_t length, Pred allowed, const char* rule) {
  const std::string v = node.String();
  bool ok = v.size() == length;
  for (char c : v) ok = ok && allowed(c);
  if (!ok) node.Fail(rule);
  return v;
}

AdvertSettings FromRoot(const engine::DataNode& root) {
  // Runs first, so a misspelt member is reported as unknown, not as its proper name missing.
  engine::data::OnlyKeys(root, {"sdkKey", "interstitialAdUnitId", "rewardedAdUnitId"});
  AdvertSettings s;
  s.sdkKey = Checked(root["sdkKey"], kSdkKeyLength, KeyCharacter, "must be 86 letters, digits or \"_\"");
  s.interstitialAdUnitId = Checked(root["interstitialAdUnitId"], kUnitIdLength, LowerHex,
                                   "must be 16 lower-case hexadecimal digits");
  s.rewardedAdUnitId =
      Checked(root["rewardedAdUnitId"], kUnitIdLength, LowerHex, "must be 16 lower-case hexadecimal digits");
  return s;
}

}  // namespace

AdvertSettings AdvertSettings::Load() {
  return Load(engine::DataPath(kFile));
}

AdvertSettings AdvertSettings::Load(const std::string& path) {
  return FromRoot(engine::DataFile::Load(path).root());
}

AdvertSettings AdvertSettings::Parse(const std::string& text, const std::string& name) {
  return FromRoot(engine::DataFile::Parse(text, name).root());
}
