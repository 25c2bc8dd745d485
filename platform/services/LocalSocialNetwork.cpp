/*
 * Plays a social network inside the process, for a single configured user. Each request takes its
 * scripted outcome at the moment of the call, then queues a lambda that builds the result after
 * answerDelay and hands it to the caller's callback. The initialised flag and the token are read
 * when that lambda runs, so an Init, login or logout answered or made in the meantime changes the
 * result. Graph requests share one path through Graph, and feed shares and app requests share one
 * through Share.
 */
#include "platform/services/LocalSocialNetwork.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/services/ClientSlot.h"

namespace services {

namespace {

std::int64_t SystemNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  // A text shorter than the prefix compares unequal, and position 0 is valid even for an empty
  // text, so this does not throw.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

using SocialSlot = ClientSlot<SocialNetwork, LocalSocialNetwork>;

SocialNetwork& SocialNetwork::Current() {
  return SocialSlot::Current();
}

void SocialNetwork::Install(std::shared_ptr<SocialNetwork> network) {
  SocialSlot::Install(std::move(network));
}

LocalSocialNetwork::LocalSocialNetwork() : clock_(SystemNow) {}

void LocalSocialNetwork::SetUser(std::string name, std::string id) {
  userName_ = std::move(name);
  userId_ = std::move(id);
}

void LocalSocialNetwork::FailNext(Call call, std::string error) {
  scripts_.push_back(Script{call, false, std::move(error)});
}

void LocalSocialNetwork::CancelNext(Call call) {
  scripts_.push_back(Script{call, true, {}});
}

void LocalSocialNetwork::AnswerNextGraph(SocialGraphResult result) {
  graphAnswers_.push_back(std::move(result));
}

// Takes the oldest script of this kind and leaves the others in order. With a Graph failure, a
// LogIn cancel and a second Graph failure queued, a login takes the middle one and the next graph
// request still gets the first.
std::optional<LocalSocialNetwork::Script> LocalSocialNetwork::TakeScript(Call call) {
  for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
    if (it->call != call) continue;
    Script s = *it;
    scripts_.erase(it);
    return s;
  }
  return std::nullopt;
}

SocialLoginResult LocalSocialNetwork::Scripted(const Script& script) {
  SocialLoginResult r;
  r.cancelled = script.cancel;
  r.error = script.error;
  return r;
}

SocialAccessToken LocalSocialNetwork::NewToken(const std::vector<std::string>& permissions) const {
  SocialAccessToken t;
  t.userId = userId_;
  // The expiry is in the clock's seconds: at 1000 with the default lifetime of 86400 it is 87400.
  t.expiresAt = clock_() + tokenLifetime;
  t.permissions = permissions;
  // Without a signer the token is one that no backend can check.
  t.tokenString = signer_ ? signer_(t.userId, t.expiresAt) : "unsigned." + t.userId;
  return t;
}

void LocalSocialNetwork::Init(InitDone onInitComplete, HideHandler onHide) {
  ++initCount_;
  // The handler is replaced at once, before the answer, and an empty one removes the handler of an
  // earlier Init.
  onHide_ = std::move(onHide);
  const std::optional<Script> script = TakeScript(Call::Init);
  answers_.After(answerDelay, [this, script, done = std::move(onInitComplete)] {
    // A scripted failure still calls the callback, which gets no status, so the caller has to ask
    // IsInitialized.
    if (!script) initialized_ = true;
    if (done) done();
  });
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  LoginDone done) {
  const std::optional<Script> script = TakeScript(Call::LogIn);
  // Decided once and carried into the answer, so a screen reported as shown is also reported as
  // gone, even if the token changes while the login waits.
  const bool screen = initialized_ && !token_;
  if (screen) {
    ++loginScreens_;
    if (onHide_) onHide_(false);
  }
  answers_.After(answerDelay, [this, script, screen, permissions, done = std::move(done)] {
    SocialLoginResult r;
    // This check comes before the script, which was already taken at the call and is therefore
    // used up even when the service is not initialised.
    if (!initialized_) {
      r.error = "The social service is not initialised";
    } else if (script) {
      r = Scripted(*script);
    } else {
      token_ = NewToken(permissions);
      r.accessToken = token_;
      r.rawResult = nlohmann::json{{"user_id", token_->userId}, {"granted_permissions", permissions}}.dump();
    }
    if (screen && onHide_) onHide_(true);
    if (done) done(r);
  });
}

void LocalSocialNetwork::RefreshCurrentAccessToken(LoginDone done) {
  const std::optional<Script> script = TakeScript(Call::Refresh);
  answers_.After(answerDelay, [this, script, done = std::move(done)] {
    SocialLoginResult r;
    // The token is looked at when the answer is due, so a LogOut during the wait turns the refresh
    // into this error.
    if (!token_) {
      r.error = "There is no access token to refresh";
    } else if (script) {
      r = Scripted(*script);
    } else {
      // The new token keeps the permissions of the old one and gets a fresh expiry from the clock.
      token_ = NewToken(token_->permissions);
      r.accessToken = token_;
    }
    if (done) done(r);
  });
}

SocialGraphResult SocialGraphResult::FromJson(std::string raw) {
  SocialGraphResult r;
  // With exceptions turned off, malformed text gives a discarded value that is not an object. The
  // dictionary then stays unset and only rawResult carries the text.
  const nlohmann::json parsed = nlohmann::json::parse(raw, nullptr, false);
  if (parsed.is_object()) {
    std::map<std::string, std::string> members;
    // Values are flattened to strings: {"a":"x","b":null,"c":5} gives "x", "" and "5", and a
    // nested object or array is kept as its JSON text.
    for (const auto& [key, value] : parsed.items()) {
      if (value.is_string()) {
        members[key] = value.get<std::string>();
      } else if (value.is_null()) {
        members[key] = "";
      } else {
        members[key] = value.dump();
      }
    }
    r.dictionary = std::move(members);
  }
  r.rawResult = std::move(raw);
  return r;
}

namespace {

constexpr const char* kNoToken =
    "An active access token must be used to query information about the current user.";

std::string WithoutSlash(const std::string& path) {
  return path.empty() || path.front() != '/' ? path : path.substr(1);
}

}  // namespace

SocialGraphResult LocalSocialNetwork::Answer(const std::string& query) const {
  if (!token_) return SocialGraphResult::Error(kNoToken);
  const std::string path = WithoutSlash(query);
  // The order of these prefix tests matters, from longest to shortest: "me/scores" also starts
  // with "me/score", and both start with "me". Moving a shorter test up would swallow the longer
  // paths.
  if (StartsWith(path, "me/picture")) {
    SocialGraphResult r;
    r.texture = SocialPicture{128, 128};
    r.rawResult = "(picture 128x128)";
    return r;
  }
  const nlohmann::json user{{"id", userId_}, {"name", userName_}};
  const nlohmann::json app{{"id", appId}, {"name", appName}};
  if (StartsWith(path, "me/scores")) {
    const nlohmann::json entry{{"user", user}, {"score", userScore}, {"application", app}};
    return SocialGraphResult::FromJson(nlohmann::json{{"data", nlohmann::json::array({entry})}}.dump());
  }
  if (StartsWith(path, "me/score"))
    return SocialGraphResult::FromJson(nlohmann::json{{"score", userScore}}.dump());
  if (StartsWith(path, "me")) return SocialGraphResult::FromJson(user.dump());
  // Matched exactly or with a query string, so "app?fields=name" is answered and "apple" falls
  // through to the error.
  if (path == "app" || StartsWith(path, "app?")) return SocialGraphResult::FromJson(app.dump());
  return SocialGraphResult::Error("Unknown path components: /" + path);
}

SocialGraphResult LocalSocialNetwork::PostAnswer(const std::string& query) {
  if (!token_) return SocialGraphResult::Error(kNoToken);
  const std::string path = WithoutSlash(query);
  // The number is taken before the path is examined, so each post that gets here with a token uses
  // one. An achievement posted first takes 1, and a photo after it gets id "2" and a post_id
  // ending in "_2".
  const std::string id = std::to_string(nextObjectId_++);
  if (path == "me/photos")
    return SocialGraphResult::FromJson(nlohmann::json{{"id", id}, {"post_id", userId_ + "_" + id}}.dump());
  if (path == "me/achievements") return SocialGraphResult::FromJson(R"({"success":true})");
  if (StartsWith(path, "me/objects/")) return SocialGraphResult::FromJson(nlohmann::json{{"id", id}}.dump());
  return SocialGraphResult::Error("Unknown path components: /" + path);
}

void LocalSocialNetwork::AnswerGraph(const std::string& path, SocialGraphResult result, int times) {
  // An entry stored with 0 would never be counted down or erased by TakeGraphAnswer, so it would
  // answer for good.
  if (times == 0) return;
  pathAnswers_.push_back(PathAnswer{WithoutSlash(path), std::move(result), times});
}

void LocalSocialNetwork::ClearGraphAnswers() {
  pathAnswers_.clear();
  graphAnswers_.clear();
}

std::optional<SocialGraphResult> LocalSocialNetwork::TakeGraphAnswer(const std::string& path) {
  const std::string key = WithoutSlash(path);
  for (auto it = pathAnswers_.begin(); it != pathAnswers_.end(); ++it) {
    if (it->path != key) continue;
    SocialGraphResult r = it->result;
    // With times 2, left goes to 1 and then 0, where the entry is erased. A negative count is not
    // touched and lasts until cleared. The result is copied first because erasing destroys the
    // entry.
    if (it->left > 0 && --it->left == 0) pathAnswers_.erase(it);
    return r;
  }
  if (graphAnswers_.empty()) return std::nullopt;
  SocialGraphResult r = std::move(graphAnswers_.front());
  graphAnswers_.pop_front();
  return r;
}

void LocalSocialNetwork::Graph(const std::string& path, std::function<SocialGraphResult()> answer,
                               GraphDone done) {
  std::optional<SocialGraphResult> scripted = TakeGraphAnswer(path);
  // Taken even when a scripted answer was found, so one request can use up both, and the failure
  // then overrides the answer.
  const std::optional<Script> failure = TakeScript(Call::Graph);
  answers_.After(answerDelay, [scripted, failure, answer = std::move(answer), done = std::move(done)] {
    SocialGraphResult r = scripted ? *scripted : answer();
    if (failure) r = failure->cancel ? SocialGraphResult{} : SocialGraphResult::Error(failure->error);
    if (failure && failure->cancel) r.cancelled = true;
    if (done) done(r);
  });
}

void LocalSocialNetwork::GraphGet(const std::string& query, GraphDone done) {
  // Recorded as sent, with any leading slash, whatever the outcome.
  graphQueries_.push_back(query);
  Graph(
      query, [this, query] { return Answer(query.empty() ? std::string("/") : query); }, std::move(done));
}

void LocalSocialNetwork::GraphPost(const std::string& path, const SocialForm& form, GraphDone done) {
  graphPosts_.push_back(Post{path, form});
  Graph(
      path, [this, path] { return PostAnswer(path); }, std::move(done));
}

void LocalSocialNetwork::GetAppLink(AppLinkDone done) {
  ++appLinkRequests_;
  const std::optional<Script> failure = TakeScript(Call::AppLink);
  answers_.After(answerDelay, [this, failure, done = std::move(done)] {
    SocialAppLinkResult r;
    if (!initialized_) {
      r.error = "The social service is not initialised";
    } else if (failure) {
      r.error = failure->error;
    } else {
      r.url = appLinkUrl;
      r.rawResult = nlohmann::json{{"url", appLinkUrl}}.dump();
    }
    if (done) done(r);
  });
}

bool LocalSocialNetwork::ShowScreen() {
  // No screen opens without an initialised service and a token. The caller must pass the result on
  // to Share, which sends the matching true to the hide handler.
  if (!initialized_ || !token_) return false;
  ++screensShown_;
  if (onHide_) onHide_(false);
  return true;
}

void LocalSocialNetwork::Share(bool screen, std::function<SocialShareResult()> answer, ShareDone done) {
  const std::optional<Script> script = TakeScript(Call::Share);
  answers_.After(answerDelay, [this, screen, script, answer = std::move(answer), done = std::move(done)] {
    SocialShareResult r;
    // Missing initialisation is reported first, then a missing token, then the script. The real
    // answer is built only when none applies, so a failed share takes no object number.
    if (!initialized_) {
      r.error = "The social service is not initialised";
    } else if (!token_) {
      r.error = kNoToken;
    } else if (script) {
      r.cancelled = script->cancel;
      r.error = script->error;
    } else {
      r = answer();
    }
    // The screen is taken down on failure too, and before the callback, so the callback runs with
    // the game uncovered.
    if (screen && onHide_) onHide_(true);
    if (done) done(r);
  });
}

void LocalSocialNetwork::FeedShare(const SocialFeedShare& share, ShareDone done) {
  feedShares_.push_back(share);
  const bool screen = ShowScreen();
  Share(
      screen,
      [this] {
        SocialShareResult r;
        // The counter is shared with graph posts and app requests, so numbers do not repeat among
        // them.
        r.postId = userId_ + "_" + std::to_string(nextObjectId_++);
        r.rawResult = nlohmann::json{{"postId", r.postId}}.dump();
        return r;
      },
      std::move(done));
}

void LocalSocialNetwork::AppRequest(const SocialAppRequest& request, ShareDone done) {
  appRequests_.push_back(request);
  const bool screen = ShowScreen();
  Share(
      screen,
      [this, to = request.to] {
        // The recipients are captured by copy, since the caller's request may be gone when the
        // answer runs.
        SocialShareResult r;
        r.postId = std::to_string(nextObjectId_++);
        r.rawResult = nlohmann::json{{"request", r.postId}, {"to", to}}.dump();
        return r;
      },
      std::move(done));
}

}  // namespace services
