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
// - Graph requests need a logged-in user (a leading "/" of a path is not significant). GET:
//   "me/picture..." a 128 by 128 picture; "me/scores..." {"data": [one entry: "user", "score" (the
//   user's score setting), "application" {"name", "id"}]}; "me/score..." {"score"}; other "me..."
//   paths {"id", "name"} of the user; "app" {"id", "name"} of the app; other paths an error. POST:
//   "me/photos" {"id", "post_id"}, "me/achievements" {"success": true}, "me/objects/..." {"id"};
//   other paths an error. Every post is recorded with its form (graphPosts()).
// - A scripted graph answer replaces a real one: AnswerGraph(path, ...) the next `times` requests of
//   that path (as sent, without a leading "/"; -1: until cleared), AnswerNextGraph the next request
//   whatever its path. A path's script wins over the next-request script, which then waits.
// - GetAppLink needs an initialised service and answers appLinkUrl (empty: the app has no link).
//   FeedShare and AppRequest need an initialised service and a logged-in user; each shows the
//   service's own screen (the hide handler hears false, then true before the answer) and is recorded.
// - Scripted failures and cancels apply to the next call of their kind, once each, in the order
//   scripted (Init and AppLink take failures only).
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
  enum class Call { Init, LogIn, Refresh, Graph, AppLink, Share };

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
  std::string appId = "880000000000001";
  std::string appName = "Torvo FPS";
  int userScore = 0;       // the user's score for this app
  std::string appLinkUrl;  // the app's deep link; empty: none

  // ---- scripted outcomes ----
  // The next call of that kind fails with `error` (Init: the service stays uninitialised).
  void FailNext(Call call, std::string error);
  // The next login or refresh is cancelled by the player.
  void CancelNext(Call call);
  // The next graph request answers this, whatever it asked.
  void AnswerNextGraph(SocialGraphResult result);
  // The next `times` requests of `path` answer this (-1: until ClearGraphAnswers).
  void AnswerGraph(const std::string& path, SocialGraphResult result, int times = 1);
  void ClearGraphAnswers();

  // ---- what happened ----
  int initCount() const { return initCount_; }
  int loginScreens() const { return loginScreens_; }
  int activations() const { return activations_; }
  const std::vector<std::string>& graphQueries() const { return graphQueries_; }
  struct Post {
    std::string path;
    SocialForm form;
  };
  const std::vector<Post>& graphPosts() const { return graphPosts_; }
  const std::vector<SocialFeedShare>& feedShares() const { return feedShares_; }
  const std::vector<SocialAppRequest>& appRequests() const { return appRequests_; }
  int appLinkRequests() const { return appLinkRequests_; }
  // How often a screen of the service covered the game.
  int screensShown() const { return screensShown_; }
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
  void GraphPost(const std::string& path, const SocialForm& form, GraphDone done) override;
  void GetAppLink(AppLinkDone done) override;
  void FeedShare(const SocialFeedShare& share, ShareDone done) override;
  void AppRequest(const SocialAppRequest& request, ShareDone done) override;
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
  SocialGraphResult PostAnswer(const std::string& path);
  // The scripted answer for this request, if any (taken off its list).
  std::optional<SocialGraphResult> TakeGraphAnswer(const std::string& path);
  void Graph(const std::string& path, std::function<SocialGraphResult()> answer, GraphDone done);
  // Shows the service's own screen; the returned flag tells the answer to take it down.
  bool ShowScreen();
  void Share(bool screen, std::function<SocialShareResult()> answer, ShareDone done);

  std::string userName_ = "Local Player";
  std::string userId_ = "1000000001";
  Signer signer_;
  std::function<std::int64_t()> clock_;
  bool initialized_ = false;
  std::optional<SocialAccessToken> token_;
  HideHandler onHide_;
  std::deque<Script> scripts_;
  std::deque<SocialGraphResult> graphAnswers_;
  struct PathAnswer {
    std::string path;
    SocialGraphResult result;
    int left;
  };
  std::vector<PathAnswer> pathAnswers_;
  std::vector<Post> graphPosts_;
  std::vector<SocialFeedShare> feedShares_;
  std::vector<SocialAppRequest> appRequests_;
  int appLinkRequests_ = 0;
  int screensShown_ = 0;
  int nextObjectId_ = 1;
  int initCount_ = 0;
  int loginScreens_ = 0;
  int activations_ = 0;
  std::vector<std::string> graphQueries_;
  AnswerQueue answers_;
};

}  // namespace services
