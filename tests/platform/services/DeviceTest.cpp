#include <gtest/gtest.h>

#include "platform/services/Device.h"

TEST(Device, LanguageAndLocaleComeFromThePosixLocaleName) {
  struct Case {
    const char* posix;
    const char* language;
    const char* tag;
  };
  const Case cases[] = {
      {"tr_TR.UTF-8", "Turkish", "tr-TR"}, {"en_US.UTF-8", "English", "en-US"},
      {"de_DE@euro", "German", "de-DE"},   {"ru", "Russian", "ru"},
      {"C", "Unknown", "en-US"},           {"", "Unknown", "en-US"},
      {"zz_ZZ", "Unknown", "zz-ZZ"},       {"english", "Unknown", "english"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posix);
    EXPECT_EQ(services::Device::LanguageFromLocaleName(c.posix), c.language);
    EXPECT_EQ(services::Device::LocaleTagFromLocaleName(c.posix), c.tag);
  }
}

TEST(Device, TheGroupSeparatorFollowsTheLocaleWithCommaForOneTheTableLacks) {
  struct Case {
    const char* tag;
    const char* separator;
  };
  const Case cases[] = {
      {"en-US", ","},   {"tr-TR", "."}, {"de-DE", "."}, {"de-CH", "\u2019"}, {"fr-FR", "\u00A0"},
      {"ru", "\u00A0"}, {"es-MX", ","}, {"es-ES", "."}, {"zz-ZZ", ","},      {"", ","},
  };
  for (const Case& c : cases)
    EXPECT_EQ(services::Device::GroupSeparatorFromLocaleTag(c.tag), c.separator) << c.tag;

  services::Device device;
  device.setLocale("de-DE");
  EXPECT_EQ(device.numberGroupSeparator(), ".");
  device.setNumberGroupSeparator(" ");
  EXPECT_EQ(device.numberGroupSeparator(), " ");
}
