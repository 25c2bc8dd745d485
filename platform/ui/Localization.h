// The kit's interface language. The game hands it a language by name ("English", "Turkish",
// "Russian"); the kit starts in "English".
#pragma once

#include <string>

namespace ui {

class Localization {
 public:
  static constexpr const char* kStartLanguage = "English";
  static const std::string& language();
  static void setLanguage(const std::string& name);

  std::string current = kStartLanguage;  // the per-client state behind the statics
};

}  // namespace ui
