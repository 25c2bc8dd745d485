// The embedded social-network service: one configured user who logs in without a screen of her own,
// with access tokens that a signer makes (so a backend that shares the signer's key believes them).
//
// Callers may rely on:
// - Answers come through an AnswerQueue after answerDelay seconds of real time (0.2 by default).
// - Init initialises the service (unless a failure is scripted); a second Init answers again and
//   counts another initialisation.
// - Logging in needs an initialised service; a login of a user not logged in shows the service's own
//   screen (the hide handler of Init is called with false at once and with true before the answer).
// - A token is the signer's text for the user id and an expiry tokenLifetime seconds from the clock's
//   now; without a signer it is a text no backend accepts. Refresh makes a new token for the
//   logged-in user.
// - Graph requests need a logged-in user: "/me..." answers {"id", "name"} of the user,
//   "me/picture..." a 128 by 128 picture; other paths answer an error. A scripted graph answer
//   replaces the next answer whatever the path.
// - Scripted failures apply to the next call of their kind, once each, in the order scripted.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AnswerQueue.h"
#include "platform/services/SocialNetwork.h"

namespace services {

class LocalSocialNetwork : public SocialNetwork {
 public:
  using Signer = std::function<std::string(const std::string& userId, std::int64_t expiresAt)>;
  enum class Call { Init, LogIn, Refresh, Graph };

  LocalSocialNetwork();

  // ---- settings ----
  void SetUser(std::string name, std::string id);
  const std::string& userName() const { return userName_; }
  const std::string& userId() const { return userId_; }
  void SetSigner(Signer signer) { signer_ = std::move(signer); }
  bool hasSigner() const { return static_cast<bool>(signer_); }
  void SetClock(std::function<std::int64_t()> unixNow) { clock_ = std::move(unixNow); }
  double answerDelay = 0.2;
  std::int64_t tokenLifetime = 24 * 3600;

  // ---- scripted outcomes ----
  // The next call of that kind fails with `error` (Init: the service stays uninitialised).
  void FailNext(Call call, std::string error);
  // The next login or refresh is cancelled by the player.
  void CancelNext(Call call);
  // The next graph request answers this, whatever it asked.
  void AnswerNextGraph(SocialGraphResult result);

  // ---- what happened ----
  int initCount() const { return initCount_; }
  int loginScreens() const { return loginScreens_; }
  int activations() const { return activations_; }
  const std::vector<std::string>& graphQueries() const { return graphQueries_; }
  std::size_t pending() const { return answers_.pending(); }

  // ---- the service ----
  void Init(InitDone onInitComplete, HideHandler onHide = {}) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return token_.has_value(); }
  std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) override;
  void RefreshCurrentAccessToken(LoginDone done) override;
  void LogOut() override { token_.reset(); }
  void GraphGet(const std::string& query, GraphDone done) override;
  void ActivateApp() override { ++activations_; }

 private:
  struct Script {
    Call call;
    bool cancel;
    std::string error;
  };
  // The scripted outcome of the next call of `call`, if any (taken off the list).
  std::optional<Script> TakeScript(Call call);
  static SocialLoginResult Scripted(const Script& script);
  SocialAccessToken NewToken(const std::vector<std::string>& permissions) const;
  SocialGraphResult Answer(const std::string& query) const;

  std::string userName_ = "Local Player";
  std::string userId_ = "1000000001";
  Signer signer_;
  std::function<std::int64_t()> clock_;
  bool initialized_ = false;
  std::optional<SocialAccessToken> token_;
  HideHandler onHide_;
  std::deque<Script> scripts_;
  std::deque<SocialGraphResult> graphAnswers_;
  int initCount_ = 0;
  int loginScreens_ = 0;
  int activations_ = 0;
  std::vector<std::string> graphQueries_;
  AnswerQueue answers_;
};

}  // namespace services
