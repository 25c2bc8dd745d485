// The social-network service as the game reaches it: initialise, log in with read permissions, the
// current access token, token refresh, log out, graph GET and POST requests, the app's deep link, the
// feed share, app requests and the app-activation event.
//
// One per client (Current()); the embedded default is LocalSocialNetwork, and Install replaces it (a
// test's scripted provider, a real one). Callers may rely on:
// - Init, LogInWithReadPermissions, RefreshCurrentAccessToken, GraphGet, GraphPost, GetAppLink,
//   FeedShare and AppRequest answer exactly once (a request without a handler is still made), on the
//   main thread, in the Services phase of a later frame.
// - IsInitialized, IsLoggedIn and CurrentAccessToken read the service's state at once; LogOut and
//   ActivateApp take effect at once.
// - A login result carries either an error text, a cancel, or neither (then IsLoggedIn() is true).
// - A graph result carries an error text, or the raw answer and, when the answer is a dictionary, its
//   members as texts (FromJson: a string as it is, null as the empty text, any other value as its
//   JSON text; a missing member is absent). A picture answer carries its texture.
// - The hide handler given to Init hears false when one of the service's own screens (login, feed
//   share, app request) covers the game and true once it is gone.
// - Access tokens are credentials: nothing here writes them to a log line or a file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
  bool cancelled = false;

  // An answer of this raw text: with its dictionary when the text is a JSON object.
  static SocialGraphResult FromJson(std::string raw);
  static SocialGraphResult Error(std::string error) {
    SocialGraphResult r;
    r.error = std::move(error);
    return r;
  }
};

// One field of a graph POST form: a text, or bytes sent as a file.
struct SocialFormField {
  std::string name;
  std::string value;  // the text, or the bytes of a binary field
  bool binary = false;
  std::string fileName;  // binary fields
  std::string mimeType;  // binary fields

  static SocialFormField Text(std::string name, std::string value) {
    return {std::move(name), std::move(value), false, {}, {}};
  }
  static SocialFormField Binary(std::string name, std::string bytes, std::string fileName,
                                std::string mimeType) {
    return {std::move(name), std::move(bytes), true, std::move(fileName), std::move(mimeType)};
  }
};
using SocialForm = std::vector<SocialFormField>;

// A post to the user's feed through the service's own share screen.
struct SocialFeedShare {
  std::string toId;  // empty: the user's own feed
  std::string link;
  std::string linkName;
  std::string linkCaption;
  std::string linkDescription;
  std::string picture;
  std::string mediaSource;
};

// An invitation to the app sent to friends through the service's own screen.
struct SocialAppRequest {
  std::string message;
  std::string title;
  std::string data;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::vector<std::string> excludeIds;
  std::optional<int> maxRecipients;
};

// The answer of a share screen (feed share, app request).
struct SocialShareResult {
  bool cancelled = false;
  std::string error;  // empty: none
  std::string rawResult;
  std::string postId;  // feed share: the post made; app request: the request's id
};

struct SocialAppLinkResult {
  std::string error;  // empty: none
  std::string url;    // the app's deep link; empty when the service has none
  std::string rawResult;
};

class SocialNetwork {
 public:
  using InitDone = std::function<void()>;
  // Called with false when the service's own screens cover the game, with true when they are gone.
  using HideHandler = std::function<void(bool isGameShown)>;
  using LoginDone = std::function<void(const SocialLoginResult&)>;
  using GraphDone = std::function<void(const SocialGraphResult&)>;
  using ShareDone = std::function<void(const SocialShareResult&)>;
  using AppLinkDone = std::function<void(const SocialAppLinkResult&)>;

  virtual ~SocialNetwork() = default;

  virtual void Init(InitDone onInitComplete, HideHandler onHide = {}) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) = 0;
  virtual void RefreshCurrentAccessToken(LoginDone done) = 0;
  virtual void LogOut() = 0;
  virtual void GraphGet(const std::string& query, GraphDone done) = 0;
  virtual void GraphPost(const std::string& path, const SocialForm& form, GraphDone done) = 0;
  virtual void GetAppLink(AppLinkDone done) = 0;
  virtual void FeedShare(const SocialFeedShare& share, ShareDone done) = 0;
  virtual void AppRequest(const SocialAppRequest& request, ShareDone done) = 0;
  virtual void ActivateApp() = 0;

  // The current client's service (the embedded default until one is installed).
  static SocialNetwork& Current();
  // Installs a service for the current client; null restores a fresh embedded default.
  static void Install(std::shared_ptr<SocialNetwork> network);
};

}  // namespace services
