/*
 * Reads the web database's URL and credentials from JSON, then lets environment variables replace
 * them. Load with a path and Parse both end in FromRoot and ignore the environment. Load without
 * arguments applies it after the file, so the variables win.
 */
#include "services/WebDatabaseSettings.h"

#include <cstdlib>

#include "platform/engine/DataChecks.h"
#include "platform/engine/DataFile.h"

namespace {

WebDatabaseSettings FromRoot(const engine::DataNode& root) {
  // Checked before the reads, because StringOr would turn a misspelled member into a silent empty
  // value.
  engine::data::OnlyKeys(root, {"PHP_path", "usernameKiln", "passwordKiln"});
  WebDatabaseSettings s;
  s.PHP_path = root.StringOr("PHP_path", "");
  s.usernameKiln = root.StringOr("usernameKiln", "");
  s.passwordKiln = root.StringOr("passwordKiln", "");
  return s;
}

void FromEnvironment(const char* variable, std::string& value) {
  const char* set = std::getenv(variable);
  if (set && *set) value = set;
}

}  // namespace

WebDatabaseSettings WebDatabaseSettings::Load() {
  WebDatabaseSettings s = Load(engine::DataPath(kFile));
  s.ApplyEnvironment();
  return s;
}

WebDatabaseSettings WebDatabaseSettings::Load(const std::string& path) {
  return FromRoot(engine::DataFile::Load(path).root());
}

WebDatabaseSettings WebDatabaseSettings::Parse(const std::string& text, const std::string& name) {
  return FromRoot(engine::DataFile::Parse(text, name).root());
}

void WebDatabaseSettings::ApplyEnvironment() {
  FromEnvironment(kUrlVariable, PHP_path);
  FromEnvironment(kUserVariable, usernameKiln);
  FromEnvironment(kPasswordVariable, passwordKiln);
}
