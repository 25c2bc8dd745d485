/*
 * Checks the values a Device derives from locale names, the clock it keeps and its answers about
 * installed packages. The locale helpers are static and tested from tables. The clock tests create
 * an Engine first, then use Device::Current() and move time by stepping, setting or winding. The
 * package test needs no engine and works on a Device of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

TEST(Device, LanguageAndLocaleComeFromThePosixLocaleName) {
  struct Case {
    const char* posix;
    const char* language;
    const char* tag;
  };
  // Whatever follows a dot or an @ is dropped, and the underscore becomes a hyphen. A language
  // that is not known keeps its tag: "zz_ZZ" gives Unknown but still zz-ZZ.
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
  // Pairs such as de-DE with de-CH and es-ES with es-MX differ only in region, so looking up the
  // language alone would not be enough.
  const Case cases[] = {
      {"en-US", ","},   {"tr-TR", "."}, {"de-DE", "."}, {"de-CH", "\u2019"}, {"fr-FR", "\u00A0"},
      {"ru", "\u00A0"}, {"es-MX", ","}, {"es-ES", "."}, {"zz-ZZ", ","},      {"", ","},
  };
  for (const Case& c : cases)
    EXPECT_EQ(services::Device::GroupSeparatorFromLocaleTag(c.tag), c.separator) << c.tag;

  services::Device device;
  device.setLocale("de-DE");
  EXPECT_EQ(device.numberGroupSeparator(), ".");
  // A separator set by hand replaces the one that came with the locale.
  device.setNumberGroupSeparator(" ");
  EXPECT_EQ(device.numberGroupSeparator(), " ");
}

namespace {
using namespace std::chrono;
using services::Device;
using services::LocalDateTime;

// Half past eleven at night, three hours ahead of UTC, so that winding on by less than an hour
// crosses midnight.
const LocalDateTime kStart = LocalDateTime::FromLocal(
    LocalDateTime::LocalTime{local_days{year{2024} / 3 / 10}} + hours{23} + minutes{30}, minutes{180});
}  // namespace

TEST(Device, ASetClockAdvancesWithRealTimeAndWindsBothWays) {
  engine::Engine e;
  Device& device = Device::Current();
  e.Step(5.f);  // time before the set counts for nothing
  device.SetClock(kStart);
  EXPECT_TRUE(device.clockIsSet());
  EXPECT_EQ(device.now(), kStart);
  engine::Time::setTimeScale(0.f);  // real time, not game time
  e.Step(1.5f);
  e.Step(1.5f);
  EXPECT_EQ(device.now().instant() - kStart.instant(), seconds{3});
  EXPECT_EQ(device.now().offset(), minutes{180});
  // 23:30:03 plus 45 minutes is 00:15:03 on 11 March.
  device.WindClock(minutes{45});  // over midnight, local time
  EXPECT_EQ(year_month_day{floor<days>(device.now().local())}, year{2024} / 3 / 11);
  device.WindClock(-hours{2});
  e.Step(0.25f);
  EXPECT_EQ(device.nowTicks() - kStart.ticks(),
            LocalDateTime::Ticks{seconds{3} + minutes{45} - hours{2} + milliseconds{250}}.count());
}

TEST(Device, TheClockNeverLeavesYearsOneTo9999) {
  engine::Engine e;
  Device& device = Device::Current();
  device.SetClock(kStart);
  // Each of these three calls is refused and logged: a time one tick before the first, a wind back
  // to that same point, and 8000 years onward from 2024, which passes 9999. The clock stays at
  // kStart throughout.
  device.SetClock(LocalDateTime::FromTicks(-1, minutes{0}));
  device.WindClock(LocalDateTime::Ticks{-kStart.ticks() - 1});
  device.WindClock(hours{24 * 365 * 8000});
  EXPECT_EQ(device.now(), kStart);
  EXPECT_EQ(e.log().Count("Device clock:"), 3);
  device.WindClock(LocalDateTime::Ticks{-kStart.ticks()});  // exactly year one is fine
  EXPECT_EQ(device.nowTicks(), 0);
}

TEST(Device, TheRealClockIsTheMachinesWithItsZone) {
  // A fixed zone three hours east of UTC, without daylight saving.
  const char* old = std::getenv("TZ");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  // POSIX counts the offset westwards, so -3 means three hours east of UTC.
  setenv("TZ", "<+03>-3", 1);
  tzset();
  {
    engine::Engine e;
    Device& device = Device::Current();
    EXPECT_FALSE(device.clockIsSet());
    const auto machine = system_clock::now();
    const LocalDateTime now = device.now();
    // The two clocks are read one after the other, so they are compared with a margin instead of
    // for equality.
    EXPECT_LT(abs(now.instant().time_since_epoch() - floor<LocalDateTime::Ticks>(machine).time_since_epoch()),
              seconds{5});
    EXPECT_EQ(now.offset(), minutes{180});
    device.WindClock(-hours{1});
    EXPECT_LT(abs(device.now().instant() - now.instant() + hours{1}), seconds{5});
    device.SetClock(kStart);
    // Drops the set time and the earlier wind of an hour alike, since the result is compared with
    // the first reading.
    device.UseRealClock();
    EXPECT_LT(abs(device.now().instant() - now.instant()), seconds{5});
  }
  // TZ goes back to its old value, or is removed if there was none, and tzset applies that for the
  // tests that run afterwards.
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(Device, AnInstalledPackageIsFoundOnTheSetListAndAFailingQueryTellsWhy) {
  services::Device device;
  EXPECT_FALSE(device.QueryInstalledPackage("com.example.other").installed)
      << "nothing is installed at first";
  device.setInstalledPackages({"com.example.other", "org.example.tool"});
  const struct {
    const char* id;
    // "com.example" is only the start of a listed name, so the match has to be on the whole of it.
    bool installed;
  } cases[] = {{"com.example.other", true}, {"org.example.tool", true}, {"com.example", false}, {"", false}};
  for (const auto& c : cases) {
    const services::PackageQuery q = device.QueryInstalledPackage(c.id);
    EXPECT_EQ(q.installed, c.installed) << c.id;
    EXPECT_TRUE(q.error.empty()) << c.id;
  }
  device.setPackageQueryFailure("package manager not reachable");
  // The failure wins over the list: an installed package is reported as not installed, and error
  // tells this apart from a plain no.
  const services::PackageQuery failed = device.QueryInstalledPackage("com.example.other");
  EXPECT_FALSE(failed.installed);
  EXPECT_EQ(failed.error, "package manager not reachable");
  device.setPackageQueryFailure("");
  // The list outlasts the failure, so the package is found again without being set a second time.
  EXPECT_TRUE(device.QueryInstalledPackage("com.example.other").installed);
}
