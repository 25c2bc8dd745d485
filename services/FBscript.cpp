/*
 * Keeps the menu's social widgets in step with the service's login state and with the values
 * FacebookManager has fetched. Since those values arrive at any time after a login, routines poll
 * the manager and call DealWithFBMenus again, which redraws the whole panel from what is there.
 * The referral part compares a friend count, shared through the engine, with a target held in the
 * save; FacebookManager writes both, and this panel shows the progress, pays the reward and clears
 * the running flag.
 */
#include "services/FBscript.h"

#include <algorithm>
#include <cstdint>

#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/Device.h"
#include "platform/ui/ColorMarkup.h"
#include "platform/ui/TweenScale.h"
#include "services/FacebookManager.h"

namespace {

services::SocialNetwork& Social() {
  return services::SocialNetwork::Current();
}

// A type of its own for the count, because the engine's Service lookup goes by type.
// FacebookManager::ArkadasSistemiReset writes the count through arkadasSayisi().
struct FriendCountSlot {
  int count = 0;
};

// This and the helpers below ignore an unset or destroyed widget, so callers need no checks of
// their own.
void Show(const FBscript::Object& go, bool show) {
  if (go) go->SetActive(show);
}

void SetText(const FBscript::Text& label, const std::string& text) {
  if (label) label->setText(text);
}

void ShowPicture(const engine::Ref<ui::Image>& image, const std::shared_ptr<ui::Texture>& picture) {
  if (image) image->setTexture(picture);
}

void PopIn(const FBscript::Object& screen) {
  if (screen) ui::TweenScale::PopIn(*screen);
}

}  // namespace

int& FBscript::arkadasSayisi() {
  return engine::Engine::Current().Service<FriendCountSlot>().count;
}

void FBscript::Awake() {
  // Comes first because it gets the service started or activated before the login state is read.
  // When the service still has to start, that state may change later, and the waits below catch
  // the values that follow.
  FacebookManager::Instance()->InitFB();
  DealWithFBMenus(Social().IsLoggedIn());
  StartRoutine(WaitForProfilePic());
  StartRoutine(WaitForProfileName());
  StartRoutine(WaitForScore());
  StartRoutine(Kontrol());
  StartRoutine(FacebookOdulKontrol());
}

void FBscript::ClickSound() const {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
}

void FBscript::LoggedOutLook(bool referral) {
  // Kontrol passes false, so its repeated refresh leaves the referral log-on object as it stands;
  // DealWithFBMenus passes true and brings it up.
  if (referral) Show(referLogOn, true);
  Show(menuLogOn, true);
  Show(settingLogOut, false);
  ShowPicture(DialogProfilePic, nullPhoto);
  ShowPicture(multiProfilePic, nullPhoto);
}

// Can be called at any time and as often as needed, since it redraws from the manager's present
// values. A wait that ends calls it again, and this settles once name, picture and score are all
// held, because no further wait is started then.
void FBscript::DealWithFBMenus(bool isLoggedIn) {
  if (!isLoggedIn) {
    LoggedOutLook(true);
    return;
  }
  Show(menuLogOn, false);
  Show(settingLogOut, true);
  Show(referLogOn, false);
  FacebookManager* account = FacebookManager::Instance();
  if (account->ProfileName) {
    SetText(DialogUsername, ui::ColorMarkup::Escape(*account->ProfileName));
    // Name and id come from separate queries, so the name may be here first; the label then reads
    // "ID:" with nothing after it until a later refresh.
    SetText(userID, "ID:" + ui::ColorMarkup::Escape(account->userFacebookID.value_or("")));
    if (Profile* profile = SM::Profile()) profile->setUsername(*account->ProfileName);
  } else {
    StartRoutine(WaitForProfileName());
  }
  if (account->ProfilePic) {
    ShowPicture(DialogProfilePic, account->ProfilePic);
    ShowPicture(multiProfilePic, account->ProfilePic);
  } else {
    StartRoutine(WaitForProfilePic());
  }
  if (!account->scoreText) {
    StartRoutine(WaitForScore());
    return;
  }
  SetText(scoreText, ui::ColorMarkup::Escape(*account->scoreText));
}

engine::Routine FBscript::WaitForProfileName() {
  while (!FacebookManager::Instance()->ProfileName) co_await engine::NextFrame();
  DealWithFBMenus(Social().IsLoggedIn());
}

engine::Routine FBscript::WaitForProfilePic() {
  while (!FacebookManager::Instance()->ProfilePic) co_await engine::NextFrame();
  DealWithFBMenus(Social().IsLoggedIn());
}

engine::Routine FBscript::WaitForScore() {
  while (!FacebookManager::Instance()->scoreText) co_await engine::NextFrame();
  DealWithFBMenus(Social().IsLoggedIn());
}

engine::Routine FBscript::Kontrol() {
  for (;;) {
    co_await engine::WaitSeconds(0.2f);
    // The logged-in branch touches only the friend names; the rest of the logged-in look comes
    // from DealWithFBMenus.
    if (Social().IsLoggedIn()) {
      SetText(friendNames, ui::ColorMarkup::Escape(FacebookManager::Instance()->friendNames));
    } else {
      LoggedOutLook(false);
    }
  }
}

engine::Routine FBscript::FacebookOdulKontrol() {
  co_await engine::WaitSeconds(1.f);
  // A user who is logged in by now ends the routine before the save is read, so both flags keep
  // their earlier values and the offer is not touched.
  if (Social().IsLoggedIn()) co_return;
  facebookReward = SaveManager::GetInt("FacebookReward") == 1;
  fbOffer = SaveManager::GetInt("RatePopUp") == 1;
  Show(facebookOffer, false);
}

void FBscript::FBlogin() {
  engine::Ref<FBscript> self(this);
  Social().LogInWithReadPermissions({"public_profile"}, [self](const services::SocialLoginResult& r) {
    if (self) self->AuthCallBack(r);
  });
}

void FBscript::AuthCallBack(const services::SocialLoginResult& result) {
  if (!result.error.empty()) {
    engine::Debug::Log(result.error);
    return;
  }
  // A login that was cancelled without an error text also gets here; it takes the else branch and
  // the panel is redrawn as logged out.
  if (Social().IsLoggedIn()) {
    FacebookManager* account = FacebookManager::Instance();
    account->IsLoggedIn = true;
    // The queries are only sent here. The refresh below shows what the manager already holds and
    // starts waits for the rest.
    account->GetProfile();
    engine::Debug::Log("FB is logged in");
  } else {
    engine::Debug::Log("FB is not logged in");
  }
  DealWithFBMenus(Social().IsLoggedIn());
}

void FBscript::LogoutFB() {
  Social().LogOut();
  DealWithFBMenus(Social().IsLoggedIn());
}

void FBscript::LogOut() {
  ClickSound();
  // Unlike LogInOut, this button never starts a login: when logged out it only clicks.
  if (Social().IsLoggedIn()) LogoutFB();
}

void FBscript::LogInOut() {
  if (Social().IsLoggedIn()) {
    LogoutFB();
  } else {
    FBlogin();
  }
}

void FBscript::FacebookLoginWithReward() {
  FBlogin();
  ClickSound();
  Show(facebookOffer, false);
}

void FBscript::LaterOffer() {
  Show(facebookOffer, false);
  ClickSound();
}

void FBscript::PublishActionCallBack(const services::SocialLoginResult& result) {
  if (result.cancelled) {
    engine::Debug::Log(" Cancelled");
    return;
  }
  if (!result.error.empty()) {
    engine::Debug::Log("Error !");
    return;
  }
  if (result.rawResult.empty()) return;
  engine::Debug::Log("Success on login");
  // The saved flag limits the reward to one payment per save: the first success adds 25 and stores
  // 1, and a later one returns here.
  if (SaveManager::GetInt("FacebookReward") == 1) return;
  if (CoinController* wallet = CoinController::Static()) wallet->AddFacebookLoginGold(25);
  SaveManager::SetInt("FacebookReward", 1);
}

void FBscript::ReferEkraniAc() {
  ClickSound();
  Show(referPrizeEkrani, true);
  PopIn(referPrizeEkrani);
  Show(girisEkrani, false);
  Show(perde, true);
}

void FBscript::ReferEkraniKapa() {
  ClickSound();
  Show(girisEkrani, true);
  PopIn(girisEkrani);
  Show(referPrizeEkrani, false);
  Show(perde, false);
}

bool FBscript::ReferralReached(int count, int target) {
  // The target must be above 0 because an unset target reads as 0, and a count of 0 would then
  // pass count >= target.
  return SaveManager::GetInt("FriendSystemRun") == 1 && target > 0 && count >= target;
}

void FBscript::CheckFriendReferSystem() {
  ClickSound();
  StartRoutine(CheckFriendReferRoutine());
}

engine::Routine FBscript::CheckFriendReferRoutine() {
  // A logged-out press only starts the login. The check is not resumed afterwards, so the player
  // has to press again.
  if (!Social().IsLoggedIn()) {
    FBlogin();
    co_return;
  }
  co_await engine::WaitSeconds(1.f);
  const int target = SaveManager::GetInt("HedefFriendCount", 0);
  hedefArkadasSayisi = target;
  // The count is read after the one-second wait, so an answer that arrived meanwhile is included.
  // The claim and invite buttons get opposite values, so one replaces the other.
  const bool claim = ReferralReached(arkadasSayisi(), target);
  Show(getGoldsButton, claim);
  Show(inviteButton, !claim);
  FriendCheckIconsDuzenle(arkadasSayisi(), target);
}

void FBscript::FriendCheckIconsDuzenle(int count, int target) {
  SetText(referDetay, std::to_string(count) + "/" + std::to_string(target));
  // The two lists are used in pairs, so the shorter one sets the limit and no index runs past
  // either.
  const std::size_t n = std::min(arkadasCompletedIcons.size(), arkadasProgressIcons.size());
  if (count < target) {
    // All icons go back to "in progress" first, so a count that has dropped since the last call
    // leaves no completed icon behind.
    for (std::size_t i = 0; i < n; ++i) {
      Show(arkadasProgressIcons[i], true);
      Show(arkadasCompletedIcons[i], false);
    }
    // Friends gained since the referral started: count - (start + 3) + 3.
    const std::int64_t gained = static_cast<std::int64_t>(count) - target + 3;
    // With a target of 13 (a start of 10) and a count of 11, gained is 11 - 13 + 3 = 1 and only
    // the first icon is completed. A count of 9 gives -1 and completes none. The 64-bit sum cannot
    // overflow for any two ints.
    for (std::size_t i = 0; gained > 0 && i < n && static_cast<std::int64_t>(i) < gained; ++i) {
      Show(arkadasCompletedIcons[i], true);
      Show(arkadasProgressIcons[i], false);
    }
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    Show(arkadasCompletedIcons[i], true);
    Show(arkadasProgressIcons[i], false);
  }
}

void FBscript::Get150Coins() {
  const int target = SaveManager::GetInt("HedefFriendCount", 0);
  // The condition is tested again at the press, because the button may have been shown for a count
  // or save that has changed since.
  if (!ReferralReached(arkadasSayisi(), target)) {
    // No referral running, or its target not reached: nothing to pay, the invite stays on offer.
    engine::Debug::Log("Referral not completed: no reward");
    hedefArkadasSayisi = target;
    Show(inviteButton, true);
    Show(getGoldsButton, false);
    FriendCheckIconsDuzenle(arkadasSayisi(), target);
    return;
  }
  Show(inviteButton, true);
  Show(getGoldsButton, false);
  for (std::size_t i = 0; i < std::min(arkadasCompletedIcons.size(), arkadasProgressIcons.size()); ++i) {
    Show(arkadasCompletedIcons[i], true);
    Show(arkadasProgressIcons[i], false);
  }
  ReferEkraniKapa();
  if (CoinController* wallet = CoinController::Static()) wallet->AddDiamond(kReferralReward);
  // Closes the referral. Another press then fails ReferralReached and pays nothing, and the next
  // friend list may start a new referral with a new target.
  SaveManager::SetInt("FriendSystemRun", 0);
  // The claim leaves the saved target alone, so the progress still reads as complete, for example
  // "13/13", until a new referral begins.
  hedefArkadasSayisi = SaveManager::GetInt("HedefFriendCount", 0);
  FriendCheckIconsDuzenle(arkadasSayisi(), hedefArkadasSayisi);
}

void FBscript::ShareNative() {
  services::AppIntent intent;
  intent.action = services::AppIntent::kActionSend;
  intent.type = "text/plain";
  intent.extras = {{services::AppIntent::kExtraSubject, subject}, {services::AppIntent::kExtraText, body}};
  services::AppEnvironment::Current().StartActivity(std::move(intent));
}

void FBscript::GonderilecekPhoto() {
  const std::string& language = services::Device::Current().systemLanguage();
  if (language == "Turkish") {
    photoLinkGonderilecek = photoLinkTurkey;
  } else if (language == "Spanish") {
    photoLinkGonderilecek = photoLinkSpain;
  } else if (language == "Portuguese") {
    photoLinkGonderilecek = photoLinkBrazil;
  } else {
    // Any language other than the three names matched above, including an empty one, gets this
    // link.
    photoLinkGonderilecek = photoLinkUSA;
  }
}

// The handlers from here on only forward to the manager. Instance() creates one when none is
// alive, so they need no null check.
void FBscript::Share() {
  FacebookManager::Instance()->Share();
}
void FBscript::ShareOG() {
  FacebookManager::Instance()->ShareViaGraph();
}
void FBscript::Invite() {
  FacebookManager::Instance()->Invite();
}
void FBscript::Request() {
  FacebookManager::Instance()->ShareWithUsers();
}
void FBscript::ShareWithUsers() {
  FacebookManager::Instance()->ShareWithUsers();
}
void FBscript::RequestPublishAction() {
  FacebookManager::Instance()->RequestPublishAction();
}
void FBscript::ScrenShotAl() {
  FacebookManager::Instance()->ScreenShot();
}
void FBscript::Achievement() {
  FacebookManager::Instance()->GiveAchievement();
}
