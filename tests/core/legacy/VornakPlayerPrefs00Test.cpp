#include <gtest/gtest.h>

#include "core/legacy/VornakPlayerPrefs00.h"
#include "tests/core/CoreFixture.h"

using VornakPlayerPrefs00Test = coretest::CoreTest;

TEST_F(VornakPlayerPrefs00Test, ForwardsToTheSaveStoreInTheClearAndWarnsUntilAPasswordIsGiven) {
  GuestStore();
  VornakPlayerPrefs00::hasSetPassword = false;
  VornakPlayerPrefs00::SetInt("TotalCoin", 5);
  VornakPlayerPrefs00::SetFloat("Ses", 0.5f);
  EXPECT_EQ(LogCount("Set Your Own Password & Salt!!!"), 1) << "SetFloat goes through SetString's check";
  EXPECT_EQ(SaveManager::GetString("Ses"), "0.5") << "a float is stored as a string entry";
  EXPECT_EQ(VornakPlayerPrefs00::GetInt("TotalCoin"), 5);
  EXPECT_EQ(VornakPlayerPrefs00::GetInt("Missing", 9, true), 9);
  EXPECT_TRUE(VornakPlayerPrefs00::HasKey("TotalCoin"));
  VornakPlayerPrefs00::DeleteKey("TotalCoin");
  EXPECT_TRUE(SaveManager::HasKey("TotalCoin")) << "DeleteKey does nothing";

  VornakPlayerPrefs00::Initialize("pw", "salt");
  const int warnings = LogCount("Set Your Own Password");
  EXPECT_EQ(VornakPlayerPrefs00::GetRowString("Ses"), "0.5");
  EXPECT_EQ(LogCount("Set Your Own Password"), warnings);
  EXPECT_EQ(VornakPlayerPrefs00::Encrypt("secret", "pw"), "secret");
  EXPECT_EQ(VornakPlayerPrefs00::GetIV(), (std::vector<unsigned char>{'s', 'a', 'l', 't'}));
  VornakPlayerPrefs00::DeleteAll();
  EXPECT_FALSE(SaveManager::HasKey("TotalCoin"));
  VornakPlayerPrefs00::hasSetPassword = false;
}
