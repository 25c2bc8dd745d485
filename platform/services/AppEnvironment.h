// What the game asks of the app's host beyond the screen: opening a web page, whether it runs inside
// the editor, and where the platform keeps an earlier version's preference files.
//
// Per client. Callers may rely on:
// - OpenURL records the address (headless there is no browser); openedUrls() lists them in order.
// - isEditor() is false headless unless set.
// - legacyPreferencesFolder() is the phone's "/data/data/" + the app identifier + "/shared_prefs"
//   until set; tests and the headless game set it to a folder of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

class AppEnvironment {
 public:
  static AppEnvironment& Current();

  void OpenURL(const std::string& url) { urls_.push_back(url); }
  const std::vector<std::string>& openedUrls() const { return urls_; }

  bool isEditor() const { return editor_; }
  void setIsEditor(bool editor) { editor_ = editor; }

  std::string legacyPreferencesFolder() const;
  void setLegacyPreferencesFolder(std::string folder) { legacyFolder_ = std::move(folder); }

 private:
  std::vector<std::string> urls_;
  bool editor_ = false;
  std::optional<std::string> legacyFolder_;
};

}  // namespace services
