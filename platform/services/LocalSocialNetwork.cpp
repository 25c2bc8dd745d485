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
  t.expiresAt = clock_() + tokenLifetime;
  t.permissions = permissions;
  // Without a signer the token is one that no backend can check.
  t.tokenString = signer_ ? signer_(t.userId, t.expiresAt) : "unsigned." + t.userId;
  return t;
}

void LocalSocialNetwork::Init(InitDone onInitComplete, HideHandler onHide) {
  ++initCount_;
  onHide_ = std::move(onHide);
  const std::optional<Script> script = TakeScript(Call::Init);
  answers_.After(answerDelay, [this, script, done = std::move(onInitComplete)] {
    if (!script) initialized_ = true;
    if (done) done();
  });
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  LoginDone done) {
  const std::optional<Script> script = TakeScript(Call::LogIn);
  const bool screen = initialized_ && !token_;
  if (screen) {
    ++loginScreens_;
    if (onHide_) onHide_(false);
  }
  answers_.After(answerDelay, [this, script, screen, permissions, done = std::move(done)] {
    SocialLoginResult r;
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
    if (!token_) {
      r.error = "There is no access token to refresh";
    } else if (script) {
      r = Scripted(*script);
    } else {
      token_ = NewToken(token_->permissions);
      r.accessToken = token_;
    }
    if (done) done(r);
  });
}

SocialGraphResult LocalSocialNetwork::Answer(const std::string& query) const {
  SocialGraphResult r;
  if (!token_) {
    r.error = "An active access token must be used to query information about the current user.";
    return r;
  }
  const std::string path = query.substr(query.front() == '/' ? 1 : 0);
  if (StartsWith(path, "me/picture")) {
    r.texture = SocialPicture{128, 128};
    r.rawResult = "(picture 128x128)";
    return r;
  }
  if (StartsWith(path, "me")) {
    r.dictionary = std::map<std::string, std::string>{{"id", userId_}, {"name", userName_}};
    r.rawResult = nlohmann::json{{"id", userId_}, {"name", userName_}}.dump();
    return r;
  }
  r.error = "Unknown path components: /" + path;
  return r;
}

void LocalSocialNetwork::GraphGet(const std::string& query, GraphDone done) {
  graphQueries_.push_back(query);
  std::optional<SocialGraphResult> scripted;
  if (!graphAnswers_.empty()) {
    scripted = std::move(graphAnswers_.front());
    graphAnswers_.pop_front();
  }
  const std::optional<Script> failure = TakeScript(Call::Graph);
  answers_.After(answerDelay, [this, query, scripted, failure, done = std::move(done)] {
    SocialGraphResult r = scripted ? *scripted : Answer(query.empty() ? std::string("/") : query);
    if (failure) r = SocialGraphResult{failure->error, {}, std::nullopt, std::nullopt};
    if (done) done(r);
  });
}

}  // namespace services
