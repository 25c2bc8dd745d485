// Where the legacy web-database client posts and with which shared credentials: deployment settings,
// kept out of the source. The URL comes from data/webdatabase.json ("PHP_path", empty when the
// deployment has none) unless $TORVO_WEBDB_URL replaces it; the two credentials come from
// $TORVO_WEBDB_USER and $TORVO_WEBDB_PASSWORD, or from the file's "usernameKiln" and "passwordKiln"
// where a deployment writes them there (the shipped file holds none).
//
// Callers may rely on: Load and Parse throw engine::DataError naming the file and the member for a
// malformed file or a member other than those three; an error never shows a value. Whether a URL may
// be used (https, or plain http to loopback only) is the client's check, made when it posts.
#pragma once

#include <string>

class WebDatabaseSettings {
 public:
  static constexpr const char* kFile = "webdatabase.json";
  static constexpr const char* kUrlVariable = "TORVO_WEBDB_URL";
  static constexpr const char* kUserVariable = "TORVO_WEBDB_USER";
  static constexpr const char* kPasswordVariable = "TORVO_WEBDB_PASSWORD";

  std::string PHP_path;
  std::string usernameKiln;
  std::string passwordKiln;

  bool hasCredentials() const { return !usernameKiln.empty() && !passwordKiln.empty(); }

  // data/webdatabase.json of the shipped data, then the environment.
  static WebDatabaseSettings Load();
  static WebDatabaseSettings Load(const std::string& path);
  static WebDatabaseSettings Parse(const std::string& text, const std::string& name);
  // The environment's values replace the file's, where set and not empty.
  void ApplyEnvironment();
};
