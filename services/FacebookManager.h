// The game's long-lived social account object of the menu side: it initialises the social service for
// the menu, pauses the game while the service's own screens cover it, fetches and keeps the user's
// name, id and 128 x 128 picture, the app link and the user's score for this app, offers the shares (a
// screenshot to the user's photos, a feed share, an app request, an achievement post) and keeps the
// friend-referral bookkeeping the menu panel shows.
//
// Callers may rely on:
// - Instance() never returns null: with no live manager it creates the object "FBManager" carrying
//   one. The manager keeps its object across scene loads; values are never cleared (a logout leaves
//   name, id, picture and score in place). ProfileName, ProfilePic, userFacebookID and scoreText are
//   absent until their answers arrive.
// - InitFB on a service not yet initialised initialises it (SetInit when done, OnHideKiln as the
//   hide handler, which sets the time scale to 0 while the service's screens cover the game and to 1
//   when it is shown again). On an initialised service it sends the app-activation event and copies
//   the logged-in flag into IsLoggedIn; nothing is fetched then.
// - GetProfile sends the name, id and picture queries, the app id / score step and the app-link
//   request; each answer writes only its own field, in whatever order they come. An answer with an
//   error keeps the old value (and logs the error); one without its key stores nothing; a name that is
//   null becomes the empty text.
// - ScreenShot: with a match HUD, its share overlay is shown and its end-screen buttons hidden for the
//   captured frame; without one (the menu panel) those steps are skipped. At the end of the frame the
//   screen is captured (RGB24), encoded as PNG and posted to "me/photos" as the binary field "image"
//   ("Screenshot.png"); the overlay and buttons are put back at once, without waiting for the answer,
//   which is ignored. No login is checked.
// - ArkadasSistemiReset(count) sets FBscript::arkadasSayisi(); with "FriendSystemRun" not 1 it
//   stores "FriendCount" = count, "HedefFriendCount" = count + 3 and "FriendSystemRun" = 1.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Texture.h"

class FacebookManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "FBManager";
  static constexpr const char* kDefaultAppLink = "https://torvo.example/app";
  static constexpr const char* kNameQuery = "/me?fields=name";
  static constexpr const char* kIdQuery = "/me?fields=id";
  static constexpr const char* kPictureQuery = "/me/picture?type=square&height=128&width=128";
  static constexpr const char* kAppQuery = "app";
  static constexpr const char* kScoresQuery = "me/scores?fields=application,score";
  static constexpr const char* kScoreQuery = "/me/score";
  static constexpr const char* kPhotosPath = "me/photos";
  static constexpr const char* kAchievementsPath = "/me/achievements";
  static constexpr const char* kOpenGraphPath = "me/objects/torvofps:battle";
  static constexpr const char* kStoreLink = "https://torvo.example/store";
  static constexpr const char* kShareTitle = "Torvo FPS";
  static constexpr const char* kShareCaption = "Download Torvo FPS and join the battle!";
  static constexpr const char* kSharePicture = "https://torvo.example/images/share.png";
  static constexpr const char* kAchievementImage = "https://torvo.example/images/achievement.png";

  static FacebookManager* Instance();
  // The app id as the graph answered it; empty until fetched. One per client.
  static std::string& appID();

  bool IsLoggedIn = false;
  std::optional<std::string> ProfileName;
  std::shared_ptr<ui::Texture> ProfilePic;
  std::optional<std::string> userFacebookID;
  std::string AppLinkURL;
  std::string friendNames;
  std::optional<std::string> scoreText;
  bool arkadasSistemiHazir = false;
  int anlikArkadasSayisi = 0;
  int hedefArkadasSayisi = 0;

  void Awake() override;

  void InitFB();
  void SetInit();
  void OnHideKiln(bool isGameShown);
  void GetProfile();
  void DisplayUsername(const services::SocialGraphResult& result);
  void DisplayUserID(const services::SocialGraphResult& result);
  void DisplayProfilePic(const services::SocialGraphResult& result);
  void DealWithAppLink(const services::SocialAppLinkResult& result);
  void QueryScores();
  void ScoresCallBack(const services::SocialGraphResult& result);
  void ScreenShot();
  void Share();
  void ShareViaGraph();
  void GiveAchievement();
  void ShareWithUsers();
  void Invite();
  void RequestPublishAction();
  void GetFriendsPlayingTheGame();
  void ShareCallback(const services::SocialShareResult& result);
  void AchievementCallback(const services::SocialGraphResult& result);
  void InviteCallback(const services::SocialShareResult& result);
  void ShareWithUsersCallback(const services::SocialShareResult& result);
  void APICallback(const services::SocialGraphResult& result);
  // The friends-list handler (no request reaches it: GetFriendsPlayingTheGame does nothing).
  void FriendsListCallback(const services::SocialGraphResult& result);
  void ArkadasSistemiReset(int friendCount);

 private:
  void GetAppIDNScore();
  void GetFBScoreInternal();
  void AppIdCallback(const services::SocialGraphResult& result);
  void ScoreCallback(const services::SocialGraphResult& result);
  engine::Routine TakeScreenshot();
  // A graph handler that reaches this manager only while it lives.
  std::function<void(const services::SocialGraphResult&)> Graph(
      void (FacebookManager::*handler)(const services::SocialGraphResult&));

  static thread_local engine::Ref<FacebookManager> _instance;
};
