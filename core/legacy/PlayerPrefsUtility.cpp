/*
 * Finds the old preferences file, walks the children of its root element and turns each into a
 * typed key and value. Keys and string values pass through the replacement list, and floats
 * through ConvertToFloat. Problems are logged and not thrown here, so the caller gets whatever
 * list could be built.
 */
#include "core/legacy/PlayerPrefsUtility.h"

#include <cstdio>
#include <filesystem>

#include "core/util/Extension.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/XmlDocument.h"
#include "platform/util/NumberText.h"

namespace {

// The count is 6 + 93 + 7 = 106: the loop covers 94 codes and leaves one out. Order matters
// because "%25" yields a new "%": "%2541" goes on to "A", as %41 comes later, but "%2520" stops at
// "%20", as %20 has already been handled.
std::vector<std::pair<std::string, std::string>> BuildReplacements() {
  std::vector<std::pair<std::string, std::string>> list = {
      {"%C3%96", "\xC3\x96"}, {"%C3%9C", "\xC3\x9C"}, {"%C3%A7", "\xC3\xA7"},
      {"%C3%B6", "\xC3\xB6"}, {"%C3%B7", "\xC3\xB7"}, {"%C3%BC", "\xC3\xBC"},
  };
  for (int c = 0x20; c <= 0x7D; ++c) {
    if (c == '\'') continue;  // the apostrophe has no entry
    // Holds "%", two hex digits and the terminating null.
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", c);
    list.emplace_back(escape, std::string(1, static_cast<char>(c)));
  }
  const std::pair<const char*, const char*> latin1[] = {
      {"%C7", "\xC3\x87"}, {"%D6", "\xC3\x96"}, {"%DC", "\xC3\x9C"}, {"%E7", "\xC3\xA7"},
      {"%F6", "\xC3\xB6"}, {"%F7", "\xC3\xB7"}, {"%FC", "\xC3\xBC"},
  };
  for (const auto& [escape, letter] : latin1) list.emplace_back(escape, letter);
  return list;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so one pass never reads its own output: "%2525"
  // becomes "%25", not "%". The text searched for must not be empty, since that would match at
  // each position without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool Exists(const std::string& path) {
  // The error_code form gives false on a file system error where the other overload would throw.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& PlayerPrefsUtility::Replacements() {
  // Built on first use and shared from then on; initialisation of a local static is thread-safe.
  static const auto list = BuildReplacements();
  return list;
}

std::string PlayerPrefsUtility::EncodeStringFromXML(std::string_view text) {
  std::string out(text);
  for (const auto& [escape, character] : Replacements()) ReplaceAll(out, escape, character);
  return out;
}

std::optional<float> PlayerPrefsUtility::ConvertToFloat(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    // Both "1,5" and "1/5" are parsed as 1.5.
    if (c == ',' || c == '/') c = '.';
  }
  return util::ParseFloat(s);
}

std::vector<std::string> PlayerPrefsUtility::CandidateFiles() {
  const std::string folder = services::AppEnvironment::Current().legacyPreferencesFolder();
  const std::string id = engine::Application::identifier();
  return {folder + "/" + id + ".xml", folder + "/" + id + ".v2.playerprefs.xml"};
}

std::vector<PlayerPrefsUtility::PlayerPrefsKeyInfo> PlayerPrefsUtility::GetAllStoredPlayerPrefs() {
  std::vector<PlayerPrefsKeyInfo> prefs;
  std::string path;
  // The first file found wins; the two are never merged.
  for (const std::string& candidate : CandidateFiles()) {
    if (Exists(candidate)) {
      path = candidate;
      break;
    }
  }
  if (path.empty()) {
    engine::Debug::Log("xml not found");
    return prefs;
  }
  const services::XmlDocument doc = services::XmlDocument::Load(path);
  if (!doc.ok()) {
    engine::Debug::LogError(doc.error());
    return prefs;
  }
  engine::Debug::Log("xml found : True");
  // The size is tested first, because nodes()[1] may be read only when there are two nodes.
  if (doc.nodes().size() < 2 || doc.nodes()[1].kind() != services::XmlNode::Kind::Element) {
    engine::Debug::LogError(path + ": no root element after the XML declaration");
    return prefs;
  }
  for (const services::XmlNode& element : doc.nodes()[1].children()) {
    // A missing name attribute counts as an empty key.
    const std::string key = EncodeStringFromXML(element.attribute("name").value_or(""));
    if (key.empty()) continue;
    const std::string& type = element.name();
    PlayerPrefsKeyInfo info;
    info.key = key;
    if (type == "int") {
      info.type = PrefType::Int;
      info.value = Extension::ToInt(element.attribute("value").value_or(""));
    } else if (type == "float") {
      const std::string text = element.attribute("value").value_or("");
      const std::optional<float> v = ConvertToFloat(text);
      if (!v) {
        // Skipped alone: ending here would lose the rest of the file for good once the import is marked
        // done.
        engine::Debug::LogError("Can't parse this float: " + text + " (skipped)");
        continue;
      }
      info.type = PrefType::Float;
      info.value = *v;
    } else if (type == "string") {
      info.type = PrefType::String;
      info.value = EncodeStringFromXML(element.text());
    } else {
      engine::Debug::LogError("Not found type");
      continue;
    }
    // Repeated keys all stay in the list, in file order, so a caller that applies them in turn
    // ends with the last one.
    prefs.push_back(std::move(info));
  }
  return prefs;
}
