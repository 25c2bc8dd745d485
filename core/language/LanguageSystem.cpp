/*
 * Start either chooses a language and stores it or restores the stored one, while the buttons
 * choose anew at any time.
 */
#include "core/language/LanguageSystem.h"

#include "core/save/SaveManager.h"
#include "platform/services/Device.h"
#include "platform/ui/Localization.h"

// Sets the kit, the stored number and languageID together, so the three agree after each choice.
void LanguageSystem::Choose(const char* language, int id) {
  ui::Localization::setLanguage(language);
  SaveManager::SetInt("Language", id);
  languageID = id;
}

void LanguageSystem::Start() {
  if (!SaveManager::HasKey("Language")) {
    const std::string& device = services::Device::Current().systemLanguage();
    if (device == "Turkish") {
      Choose("Turkish", 1);
    } else if (device == "English") {
      Choose("English", 0);
    } else {
      Choose("Russian", 2);
    }
    return;
  }
  languageID = SaveManager::GetInt("Language");
  // Restoring sets the kit only and writes nothing back.
  switch (languageID) {
    case 0: ui::Localization::setLanguage("English"); break;
    case 1: ui::Localization::setLanguage("Turkish"); break;
    case 2: ui::Localization::setLanguage("Russian"); break;
    // A stored 7, for example, stays in languageID while the kit is left alone.
    default: break;
  }
}

void LanguageSystem::English() {
  Choose("English", 0);
}
void LanguageSystem::Turkish() {
  Choose("Turkish", 1);
}
void LanguageSystem::Russian() {
  Choose("Russian", 2);
}
