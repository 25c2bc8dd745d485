/*
 * Checks how the web database settings are put together: loaded from a file or parsed from text,
 * then overridden by ApplyEnvironment(). It also checks that a rejected text is reported by file
 * name without repeating its values.
 */
#include "services/WebDatabaseSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/DataFile.h"

TEST(WebDatabaseSettings, TheEnvironmentReplacesTheFileAndErrorsNeverShowAValue) {
  WebDatabaseSettings shipped = WebDatabaseSettings::Load(engine::DataPath(WebDatabaseSettings::kFile));
  EXPECT_EQ(shipped.PHP_path, "");
  EXPECT_FALSE(shipped.hasCredentials()) << "no credential ships with the game";

  WebDatabaseSettings s =
      WebDatabaseSettings::Parse(R"({"PHP_path": "https://db.torvo.example/kiln.php"})", "webdatabase.json");
  ::setenv(WebDatabaseSettings::kUserVariable, "kilnuser", 1);
  ::setenv(WebDatabaseSettings::kPasswordVariable, "s3cret-value", 1);
  ::setenv(WebDatabaseSettings::kUrlVariable, "", 1);  // empty: the file's stays
  // The variables are read during this call, so they can be unset right after it and do not leak
  // into other tests.
  s.ApplyEnvironment();
  ::unsetenv(WebDatabaseSettings::kUserVariable);
  ::unsetenv(WebDatabaseSettings::kPasswordVariable);
  ::unsetenv(WebDatabaseSettings::kUrlVariable);
  EXPECT_EQ(s.PHP_path, "https://db.torvo.example/kiln.php");
  EXPECT_EQ(s.usernameKiln, "kilnuser");
  EXPECT_EQ(s.passwordKiln, "s3cret-value");

  // One text has a number as the password, the other a key that is not accepted. Both must throw;
  // a normal return reaches ADD_FAILURE.
  for (const char* text : {R"({"passwordKiln": 987654321})", R"({"password": "s3cret-value"})"}) {
    try {
      WebDatabaseSettings::Parse(text, "webdatabase.json");
      ADD_FAILURE() << text;
    } catch (const engine::DataError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("webdatabase.json"), std::string::npos) << what;
      EXPECT_EQ(what.find("987654321"), std::string::npos) << what;
      EXPECT_EQ(what.find("s3cret-value"), std::string::npos) << what;
    }
  }
}
