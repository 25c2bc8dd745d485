// The menu's social panel: the log-in and log-out buttons of the menu and the settings, the user's
// name, id, picture and score for this app, the friend-referral screen with its gold reward, the share
// buttons and the share of the game's store link through the phone's share sheet. It owns no account
// data: what it shows comes from FacebookManager, which it creates and initialises when it is created.
//
// Callers may rely on:
// - Creation (Awake): FacebookManager::Instance()->InitFB(), DealWithFBMenus(logged in), the three
//   waits, Kontrol (every 0.2 s: logged in, the friend-names label follows the manager; logged out,
//   the logged-out look) and, 1 s later, FacebookOdulKontrol (logged out: the offer panel is hidden).
// - DealWithFBMenus(true) shows the logged-in look and whatever the manager holds: the name (its
//   markup escaped in the label; the raw name becomes the current profile's user name), "ID:" + id, the
//   picture in both widgets, the score; for every value still missing it starts one more wait, which
//   checks each frame, without limit, and refreshes the panel on the frame its value arrives.
//   DealWithFBMenus(false) shows the logged-out look (placeholder pictures); labels keep their text.
// - FBlogin logs in with "public_profile"; an answer with an error is only logged (the panel stays as
//   it was); a logged-in answer sets the manager's IsLoggedIn and fetches the profile.
// - The referral claim is offered (getGoldsButton) and paid (150 gold, "FriendSystemRun" = 0) only
//   while a referral runs ("FriendSystemRun" 1) with a target ("HedefFriendCount") above 0 that the
//   friend count has reached; otherwise the invite button shows and a claim pays nothing.
// - ShareNative starts a text intent (ACTION_SEND, "text/plain", the subject and the body).
// - arkadasSayisi() is the referral's friend count, one per client, 0 at the start; it survives menu
//   visits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

class FBscript : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(FBscript, engine::Component) {
    t.Add("LogInOut", &FBscript::LogInOut);
    t.Add("LogOut", &FBscript::LogOut);
    t.Add("LogoutFB", &FBscript::LogoutFB);
    t.Add("FBlogin", &FBscript::FBlogin);
    t.Add("FacebookLoginWithReward", &FBscript::FacebookLoginWithReward);
    t.Add("LaterOffer", &FBscript::LaterOffer);
    t.Add("ShareNative", &FBscript::ShareNative);
    t.Add("ReferEkraniAc", &FBscript::ReferEkraniAc);
    t.Add("ReferEkraniKapa", &FBscript::ReferEkraniKapa);
    t.Add("CheckFriendReferSystem", &FBscript::CheckFriendReferSystem);
    t.Add("Get150Coins", &FBscript::Get150Coins);
    t.Add("GonderilecekPhoto", &FBscript::GonderilecekPhoto);
    t.Add("GetFriends", &FBscript::GetFriends);
    t.Add("Share", &FBscript::Share);
    t.Add("ShareOG", &FBscript::ShareOG);
    t.Add("Invite", &FBscript::Invite);
    t.Add("Request", &FBscript::Request);
    t.Add("ShareWithUsers", &FBscript::ShareWithUsers);
    t.Add("RequestPublishAction", &FBscript::RequestPublishAction);
    t.Add("ScrenShotAl", &FBscript::ScrenShotAl);
    t.Add("Achievement", &FBscript::Achievement);
  }

  using Object = engine::Ref<engine::GameObject>;
  using Text = engine::Ref<ui::Label>;
  static constexpr const char* kDefaultPhotoLink = "https://torvo.example/images/promo.png";
  static constexpr int kReferralReward = 150;

  // The referral's friend count (one per client).
  static int& arkadasSayisi();

  Text userID;
  Object perde;
  Object referLogOn;
  Text referDetay;
  Object menuLogOn;
  Object settingLogOut;
  Text DialogUsername;
  engine::Ref<ui::Image> DialogProfilePic, multiProfilePic;
  std::shared_ptr<ui::Texture> nullPhoto;
  Text friendNames;
  std::string photoLinkUSA = kDefaultPhotoLink;
  std::string photoLinkTurkey = kDefaultPhotoLink;
  std::string photoLinkSpain;
  std::string photoLinkBrazil;
  std::string photoLinkGonderilecek = kDefaultPhotoLink;
  bool facebookReward = false;
  Object facebookOffer;
  std::string subject = "Keldor";
  std::string body = std::string("JOIN THE BATTLE! \n ") + "https://torvo.example/store";
  int ilkArkadasSayisi = 0;
  int hedefArkadasSayisi = 0;
  Object inviteButton, getGoldsButton;
  std::vector<Object> arkadasCompletedIcons, arkadasProgressIcons;
  Object referPrizeEkrani;
  Object girisEkrani;
  bool fbOffer = false;
  Text scoreText;

  void Awake() override;

  // ---- buttons ----
  void LogInOut();
  void LogOut();
  void LogoutFB();
  void FBlogin();
  void FacebookLoginWithReward();
  void LaterOffer();
  void ShareNative();
  void ReferEkraniAc();
  void ReferEkraniKapa();
  void CheckFriendReferSystem();
  void Get150Coins();
  void GonderilecekPhoto();
  void GetFriends() {}
  void Share();
  void ShareOG();
  void Invite();
  void Request();
  void ShareWithUsers();
  void RequestPublishAction();
  void ScrenShotAl();
  void Achievement();

  void DealWithFBMenus(bool isLoggedIn);
  void FriendCheckIconsDuzenle(int count, int target);
  void AuthCallBack(const services::SocialLoginResult& result);
  void PublishActionCallBack(const services::SocialLoginResult& result);
  // Whether a running referral has reached its target (the claim's condition).
  static bool ReferralReached(int count, int target);

  engine::Routine WaitForProfileName();
  engine::Routine WaitForProfilePic();
  engine::Routine WaitForScore();
  engine::Routine Kontrol();
  engine::Routine FacebookOdulKontrol();
  engine::Routine CheckFriendReferRoutine();

 private:
  void LoggedOutLook(bool referral);
  void ClickSound() const;
};
