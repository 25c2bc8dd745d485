/*
 * Reads and checks the nickname in a JSON settings file. Parse passes a DataError on to its
 * caller, while Current logs it and falls back to default settings.
 */
#include "match/DeveloperSettings.h"

#include "platform/engine/DataFile.h"
#include "platform/engine/Debug.h"

namespace {

DeveloperSettings FromFile(const engine::DataFile& file) {
  const engine::DataNode node = file.root()["developerNickname"];
  DeveloperSettings settings;
  settings.developerNickname = node.String();
  const std::string& n = settings.developerNickname;
  // Accepted before the length test, which would refuse an empty nickname.
  if (n.empty()) return settings;
  bool plain = n.size() == DeveloperSettings::kNicknameLength;
  // Explicit ranges keep the locale out of it: "abc1234" passes, "Abc1234" fails.
  for (const char c : n) plain = plain && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  if (!plain) node.Fail("must be empty or seven lower-case letters and digits");
  return settings;
}

}  // namespace

DeveloperSettings DeveloperSettings::Parse(const std::string& text, const std::string& fileName) {
  return FromFile(engine::DataFile::Parse(text, fileName));
}

DeveloperSettings& DeveloperSettings::Current() {
  // The initialiser runs once per thread, so later changes through the returned reference last,
  // but other threads do not see them.
  static thread_local DeveloperSettings current = [] {
    const std::string path = engine::DataPath("developer.json");
    try {
      return FromFile(engine::DataFile::Load(path));
    } catch (const engine::DataError& e) {
      engine::Debug::LogError(e.what());
      return DeveloperSettings();
    }
  }();
  return current;
}
