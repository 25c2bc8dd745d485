// What the game asks of the app's host beyond the screen: opening a web page, handing a text to the
// phone's share sheet, whether it runs inside the editor, and where the platform keeps an earlier
// version's preference files.
//
// Per client. Callers may rely on:
// - OpenURL records the address (headless there is no browser); openedUrls() lists them in order.
// - StartActivity records the intent as it was started (headless no app takes it, and the game is
//   told nothing either way, as on a phone); startedActivities() lists them in order.
// - isEditor() is false headless unless set.
// - legacyPreferencesFolder() is the phone's "/data/data/" + the app identifier + "/shared_prefs"
//   until set; tests and the headless game set it to a folder of their own.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

// An intent the app starts on the phone: its action, its data type and its extras by name.
struct AppIntent {
  static constexpr const char* kActionSend = "android.intent.action.SEND";
  static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
  static constexpr const char* kExtraText = "android.intent.extra.TEXT";

  std::string action;
  std::string type;
  std::vector<std::pair<std::string, std::string>> extras;
};

class AppEnvironment {
 public:
  static AppEnvironment& Current();

  void OpenURL(const std::string& url) { urls_.push_back(url); }
  const std::vector<std::string>& openedUrls() const { return urls_; }

  void StartActivity(AppIntent intent) { intents_.push_back(std::move(intent)); }
  const std::vector<AppIntent>& startedActivities() const { return intents_; }

  bool isEditor() const { return editor_; }
  void setIsEditor(bool editor) { editor_ = editor; }

  std::string legacyPreferencesFolder() const;
  void setLegacyPreferencesFolder(std::string folder) { legacyFolder_ = std::move(folder); }

 private:
  std::vector<std::string> urls_;
  std::vector<AppIntent> intents_;
  bool editor_ = false;
  std::optional<std::string> legacyFolder_;
};

}  // namespace services
