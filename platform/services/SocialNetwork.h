// The social-network service as the game reaches it: initialise, log in with read permissions, the
// current access token, token refresh, log out, graph GET requests and the app-activation event.
//
// One per client (Current()); the embedded default is LocalSocialNetwork, and Install replaces it (a
// test's scripted provider, a real one). Callers may rely on:
// - Init, LogInWithReadPermissions, RefreshCurrentAccessToken and GraphGet answer exactly once, on
//   the main thread, in the Services phase of a later frame.
// - IsInitialized, IsLoggedIn and CurrentAccessToken read the service's state at once; LogOut and
//   ActivateApp take effect at once.
// - A login result carries either an error text, a cancel, or neither (then IsLoggedIn() is true).
// - A graph result carries an error text, or the raw answer and, when the answer is a dictionary, its
//   members as texts.
// - Access tokens are credentials: nothing here writes them to a log line or a file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct SocialAccessToken {
  std::string tokenString;
  std::string userId;
  std::int64_t expiresAt = 0;  // unix seconds
  std::vector<std::string> permissions;
};

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty: none
  std::string rawResult;
  std::optional<SocialAccessToken> accessToken;
};

struct SocialPicture {
  int width = 0;
  int height = 0;
};

struct SocialGraphResult {
  std::string error;  // empty: none
  std::string rawResult;
  // The answer's members as texts, when the answer is a dictionary.
  std::optional<std::map<std::string, std::string>> dictionary;
  std::optional<SocialPicture> texture;  // picture requests
};

class SocialNetwork {
 public:
  using InitDone = std::function<void()>;
  // Called with false when the service's own screens cover the game, with true when they are gone.
  using HideHandler = std::function<void(bool isGameShown)>;
  using LoginDone = std::function<void(const SocialLoginResult&)>;
  using GraphDone = std::function<void(const SocialGraphResult&)>;

  virtual ~SocialNetwork() = default;

  virtual void Init(InitDone onInitComplete, HideHandler onHide = {}) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) = 0;
  virtual void RefreshCurrentAccessToken(LoginDone done) = 0;
  virtual void LogOut() = 0;
  virtual void GraphGet(const std::string& query, GraphDone done) = 0;
  virtual void ActivateApp() = 0;

  // The current client's service (the embedded default until one is installed).
  static SocialNetwork& Current();
  // Installs a service for the current client; null restores a fresh embedded default.
  static void Install(std::shared_ptr<SocialNetwork> network);
};

}  // namespace services
