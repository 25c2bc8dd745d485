// Picks the interface language: on first start from the device language (Turkish, English, anything
// else Russian) and stores the choice under "Language" (0 English, 1 Turkish, 2 Russian); afterwards
// the stored choice. A stored value outside 0..2 leaves the kit's language as it is. The three
// buttons set a language and store it.
#pragma once

#include "platform/engine/Component.h"

class LanguageSystem : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(LanguageSystem, engine::Component) {
    t.Add("English", &LanguageSystem::English);
    t.Add("Turkish", &LanguageSystem::Turkish);
    t.Add("Russian", &LanguageSystem::Russian);
  }

  int languageID = 0;

  void Start() override;
  void English();
  void Turkish();
  void Russian();

 private:
  void Choose(const char* language, int id);
};
