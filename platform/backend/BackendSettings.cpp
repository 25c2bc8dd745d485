/*
 * Supplies the backend's settings, either made up in memory for one run or loaded from a JSON file
 * in a given folder. Loading starts from the defaults, replaces them with the members found once
 * each has passed its check, and draws a random social token key if the file or that member is
 * missing. Only in that case is the file written, and a failed write fails the load, because a key
 * that isn't kept would differ at the next start. The key is raw bytes in memory and hexadecimal
 * in the file.
 */
#include "platform/backend/BackendSettings.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "platform/backend/SocialToken.h"
#include "platform/services/AtomicFile.h"

namespace backend {

namespace {

// sodium_init may be called repeatedly and returns 1 when already done, so only a negative result
// is a failure.
std::string RandomKey() {
  if (sodium_init() < 0) std::abort();
  std::string key(SocialToken::kKeyBytes, '\0');
  randombytes_buf(key.data(), key.size());
  return key;
}

std::string Hex(const std::string& bytes) {
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  hex.pop_back();
  return hex;
}

std::optional<std::string> Unhex(const std::string& hex) {
  std::string bytes(SocialToken::kKeyBytes, '\0');
  std::size_t n = 0;
  if (hex.size() != bytes.size() * 2 ||
      sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.c_str(), hex.size(),
                     nullptr, &n, nullptr) != 0 ||
      n != bytes.size())
    return std::nullopt;
  return bytes;
}

std::string Serialise(const BackendSettings& s) {
  const nlohmann::json j = {
      {"socialTokenKey", Hex(s.socialTokenKey)},
      {"passwordOpsLimit", s.passwordCost.opsLimit},
      {"passwordMemLimitKiB", s.passwordCost.memLimitKiB},
      {"sessionSeconds", s.sessionSeconds},
  };
  return j.dump(2) + "\n";
}

// An absent member is fine and leaves the default in `out`; a refused one leaves it untouched too.
// The range is checked as a signed 64-bit number before the cast, so -1 is refused for an unsigned
// setting instead of wrapping to a huge value.
template <class T>
bool ReadNumber(const nlohmann::json& j, const char* name, T& out, T min, T max) {
  if (!j.contains(name)) return true;
  const nlohmann::json& v = j[name];
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  if (n < static_cast<std::int64_t>(min) || n > static_cast<std::int64_t>(max)) return false;
  out = static_cast<T>(n);
  return true;
}

}  // namespace

BackendSettings BackendSettings::Ephemeral() {
  BackendSettings s;
  s.socialTokenKey = RandomKey();
  s.passwordCost = PasswordCost::Minimum();
  return s;
}

std::optional<BackendSettings> BackendSettings::Load(services::FileLayer& files, const std::string& folder,
                                                     std::string* error) {
  const std::string path = folder + "/" + kFileName;
  auto fail = [&](const std::string& why) -> std::optional<BackendSettings> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  BackendSettings s;
  const services::ReadResult read = files.Read(path, 64 * 1024);
  bool write = false;
  // Kept apart from Missing on purpose: drawing a new key for a file that merely can't be read
  // would replace the existing key.
  if (read.status == services::ReadStatus::Error) return fail("cannot be read (" + read.error + ")");
  if (read.status == services::ReadStatus::Missing) {
    s.socialTokenKey = RandomKey();
    write = true;
  } else {
    const nlohmann::json j = nlohmann::json::parse(read.data, nullptr, false);
    if (!j.is_object()) return fail("does not parse as a JSON object; fix or remove it");
    if (!ReadNumber<std::uint64_t>(j, "passwordOpsLimit", s.passwordCost.opsLimit, 1, 64))
      return fail("\"passwordOpsLimit\" must be an integer from 1 to 64");
    if (!ReadNumber<std::uint64_t>(j, "passwordMemLimitKiB", s.passwordCost.memLimitKiB, 8, 4u << 20))
      return fail("\"passwordMemLimitKiB\" must be an integer from 8 to 4194304");
    if (!ReadNumber<std::int64_t>(j, "sessionSeconds", s.sessionSeconds, 60, 365 * 24 * 3600))
      return fail("\"sessionSeconds\" must be an integer from 60 to 31536000");
    if (j.contains("socialTokenKey")) {
      const auto key =
          j["socialTokenKey"].is_string() ? Unhex(j["socialTokenKey"].get<std::string>()) : std::nullopt;
      if (!key) return fail("\"socialTokenKey\" must be 64 hexadecimal digits");
      s.socialTokenKey = *key;
    } else {
      // The numbers read above are already in `s`, so the rewrite keeps them, but members that
      // Serialise doesn't know are dropped from the file.
      s.socialTokenKey = RandomKey();
      write = true;
    }
  }
  if (write) {
    services::WriteOptions options;
    // The file holds the social token key in plain hexadecimal, so other users of the machine must
    // not read it.
    options.ownerOnly = true;
    const services::WriteResult r = services::WriteFileAtomically(files, path, Serialise(s), options);
    if (!r)
      return fail(std::string("cannot be written (") + services::ToString(r.failedStep) + ": " + r.error +
                  ")");
  }
  return s;
}

}  // namespace backend
