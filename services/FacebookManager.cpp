/*
 * Holds the account data the menus show and sends the game's requests to the social service.
 * InitFB starts the service, and once a user is logged in GetProfile sends separate queries whose
 * handlers each fill one field; FBscript polls those fields. The score is a chain of its own, as
 * it needs the app id first. Friend lists feed the referral, whose target and running flag live in
 * the save and are read back by FBscript.
 */
#include "services/FacebookManager.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "match/Nuvio_Control.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScreenCapture.h"
#include "services/FBscript.h"

thread_local engine::Ref<FacebookManager> FacebookManager::_instance;

namespace {

services::SocialNetwork& Social() {
  return services::SocialNetwork::Current();
}

// Keeps the app id with the engine and not with the component, so it outlives a manager that is
// destroyed and created again.
struct AppIdSlot {
  std::string id;
};

// A member of a graph answer as text: a string as it is, null as the empty text, other values as JSON.
std::string AsText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

nlohmann::json ParseRaw(const std::string& raw) {
  // With exceptions switched off, malformed text gives a discarded value. That is not an object,
  // so the callers' is_object() checks turn it away.
  return nlohmann::json::parse(raw, nullptr, false);
}

// The shares' common answer: cancelled, an error, or a success with an answer.
template <class Result>
void ReportShare(const Result& result, const char* cancelled, const char* error, const char* success) {
  // The order matters: a cancelled result that also carries an error is logged as cancelled. A
  // result with neither, and with no raw answer, logs nothing. As a template it serves both share
  // and graph results.
  if (result.cancelled) {
    engine::Debug::Log(cancelled);
  } else if (!result.error.empty()) {
    engine::Debug::Log(error);
  } else if (!result.rawResult.empty()) {
    engine::Debug::Log(success);
  }
}

void ShowObject(const engine::Ref<engine::GameObject>& go, bool show) {
  if (go) go->SetActive(show);
}

}  // namespace

FacebookManager* FacebookManager::Instance() {
  // The reference reads as empty once its object is destroyed, so the next call builds a new
  // manager, with none of the old one's fetched values.
  if (!_instance) {
    engine::GameObject* go = engine::Engine::Current().CreateGameObject(kObjectName);
    _instance = go->AddComponent<FacebookManager>();
  }
  return _instance.get();
}

std::string& FacebookManager::appID() {
  return engine::Engine::Current().Service<AppIdSlot>().id;
}

void FacebookManager::Awake() {
  engine().DontDestroyOnLoad(&gameObject());
  // Lets a manager that was not made by Instance() take the role too; the one created last holds
  // the reference.
  _instance = this;
}

std::function<void(const services::SocialGraphResult&)> FacebookManager::Graph(
    void (FacebookManager::*handler)(const services::SocialGraphResult&)) {
  // Binds a handler to this manager for an answer that comes later. If the manager is gone by
  // then, the answer is dropped and no dead object is called.
  engine::Ref<FacebookManager> self(this);
  return [self, handler](const services::SocialGraphResult& r) {
    if (self) (self.get()->*handler)(r);
  };
}

void FacebookManager::InitFB() {
  // Before the service is up, all further work waits for SetInit. When it is already up, only the
  // activation and the login flag are handled here, and no profile is requested.
  if (!Social().IsInitialized()) {
    engine::Ref<FacebookManager> self(this);
    Social().Init(
        [self] {
          if (self) self->SetInit();
        },
        [self](bool isGameShown) {
          if (self) self->OnHideKiln(isGameShown);
        });
    return;
  }
  Social().ActivateApp();
  IsLoggedIn = Social().IsLoggedIn();
}

void FacebookManager::SetInit() {
  if (Social().IsInitialized()) Social().ActivateApp();
  // A session can already be logged in when the service comes up, so the profile is fetched here
  // without a press of the login button.
  if (Social().IsLoggedIn()) {
    Social().ActivateApp();
    GetProfile();
  }
  IsLoggedIn = Social().IsLoggedIn();
}

void FacebookManager::OnHideKiln(bool isGameShown) {
  engine::Time::setTimeScale(isGameShown ? 1.f : 0.f);
}

// Only sends the queries and returns. The answers may come in any order, so no handler may count
// on another's field being filled.
void FacebookManager::GetProfile() {
  Social().GraphGet(kNameQuery, Graph(&FacebookManager::DisplayUsername));
  Social().GraphGet(kIdQuery, Graph(&FacebookManager::DisplayUserID));
  Social().GraphGet(kPictureQuery, Graph(&FacebookManager::DisplayProfilePic));
  GetAppIDNScore();
  engine::Ref<FacebookManager> self(this);
  Social().GetAppLink([self](const services::SocialAppLinkResult& r) {
    if (self) self->DealWithAppLink(r);
  });
}

void FacebookManager::DisplayUsername(const services::SocialGraphResult& result) {
  if (!result.error.empty()) {
    engine::Debug::Log(result.error);
    return;
  }
  if (!result.dictionary) return;
  const auto it = result.dictionary->find("name");
  // When the name is missing, ProfileName keeps its state; if it was still unset, the panel's wait
  // goes on.
  if (it != result.dictionary->end()) ProfileName = it->second;
}

void FacebookManager::DisplayUserID(const services::SocialGraphResult& result) {
  if (!result.error.empty()) {
    engine::Debug::Log(result.error);
    return;
  }
  if (!result.dictionary) return;
  const auto it = result.dictionary->find("id");
  if (it != result.dictionary->end()) userFacebookID = it->second;
}

void FacebookManager::DisplayProfilePic(const services::SocialGraphResult& result) {
  if (!result.texture) return;
  ProfilePic = std::make_shared<ui::Texture>("ProfilePic", result.texture->width, result.texture->height);
}

void FacebookManager::DealWithAppLink(const services::SocialAppLinkResult& result) {
  if (!result.url.empty()) {
    AppLinkURL = result.url;
    engine::Debug::Log(result.url);
    return;
  }
  // An answer without a link falls back to the default, so Share has a link to send once the
  // answer is in.
  AppLinkURL = kDefaultAppLink;
}

void FacebookManager::GetAppIDNScore() {
  // The id is asked for once and then reused. A failed or unusable answer leaves it empty, and the
  // next call asks again.
  if (!appID().empty()) {
    GetFBScoreInternal();
    return;
  }
  Social().GraphGet(kAppQuery, Graph(&FacebookManager::AppIdCallback));
}

void FacebookManager::AppIdCallback(const services::SocialGraphResult& result) {
  if (!result.error.empty() || result.cancelled) {
    engine::Debug::Log("Failed to Get Current App ID! You can try again!");
    return;
  }
  const nlohmann::json answer = ParseRaw(result.rawResult);
  // The type is checked first because get<std::string>() throws on a value that is not a string.
  const bool isString = answer.is_object() && answer.contains("id") && answer["id"].is_string();
  appID() = isString ? answer["id"].get<std::string>() : std::string();
  engine::Debug::Log("Current App Id is " + appID() + "Now getting Score !");
  // Sent from here and not next to the id query, because ScoreCallback compares each entry with
  // appID().
  GetFBScoreInternal();
}

void FacebookManager::GetFBScoreInternal() {
  Social().GraphGet(kScoresQuery, Graph(&FacebookManager::ScoreCallback));
}

void FacebookManager::ScoreCallback(const services::SocialGraphResult& result) {
  if (!result.error.empty() || result.cancelled) {
    engine::Debug::Log("Failed to Get Current App Score! You can try again!");
    return;
  }
  const nlohmann::json answer = ParseRaw(result.rawResult);
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
  for (const nlohmann::json& entry : answer["data"]) {
    // An entry without an application object ends the search, while one that belongs to another
    // app is only passed over below.
    if (!entry.is_object() || !entry.contains("application") || !entry["application"].is_object()) return;
    const nlohmann::json& application = entry["application"];
    // AsText makes a numeric id comparable: 42 and "42" both match an appID() of "42". With
    // entries for apps 41 and 42, the first is skipped and the second one's score is stored.
    if (!application.contains("id") || AsText(application["id"]) != appID()) continue;
    if (!entry.contains("score")) return;
    scoreText = AsText(entry["score"]);
    engine::Debug::Log("Current Player Score is " + *scoreText + " For Current AppID " + appID());
    return;
  }
}

void FacebookManager::QueryScores() {
  Social().GraphGet(kScoreQuery, Graph(&FacebookManager::ScoresCallBack));
}

void FacebookManager::ScoresCallBack(const services::SocialGraphResult& result) {
  engine::Debug::Log("result: " + result.rawResult);
  if (!result.dictionary) return;
  // Takes the score from the flat dictionary, without matching an app. It writes the same field as
  // ScoreCallback, so the later answer wins.
  const auto it = result.dictionary->find("score");
  if (it == result.dictionary->end()) return;
  scoreText = it->second;
  engine::Debug::Log("Score" + *scoreText);
}

void FacebookManager::ScreenShot() {
  StartRoutine(TakeScreenshot());
}

engine::Routine FacebookManager::TakeScreenshot() {
  // In the menu there is no HUD: the overlay steps are skipped and the picture still goes out.
  if (Nuvio_Control* hud = Nuvio_Control::Static()) {
    ShowObject(hud->facebookShareItems, true);
    ShowObject(hud->butonlarEnd, false);
  }
  // The changes above show only in a drawn frame, so the pixels are read at its end. Read earlier,
  // the picture could still have the buttons and lack the share overlay.
  co_await engine::EndOfFrame();
  const ui::Texture frame =
      ui::ScreenCapture::ReadScreenPixels(0, 0, engine::Screen::width(), engine::Screen::height());
  const services::SocialForm form = {services::SocialFormField::Binary(
      "image", ui::ScreenCapture::EncodeToPNG(frame), "Screenshot.png", "image/png")};
  Social().GraphPost(kPhotosPath, form, Graph(&FacebookManager::APICallback));
  // The HUD is looked up again because it may have gone while the routine was suspended; a pointer
  // kept from before the wait could be dangling.
  if (Nuvio_Control* hud = Nuvio_Control::Static()) {
    ShowObject(hud->facebookShareItems, false);
    ShowObject(hud->butonlarEnd, true);
  }
}

void FacebookManager::Share() {
  services::SocialFeedShare share;
  share.link = AppLinkURL;
  share.linkName = kShareTitle;
  share.linkCaption = kShareCaption;
  share.linkDescription = "Check out this game";
  share.picture = kSharePicture;
  engine::Ref<FacebookManager> self(this);
  Social().FeedShare(share, [self](const services::SocialShareResult& r) {
    if (self) self->ShareCallback(r);
  });
}

void FacebookManager::ShareViaGraph() {
  const services::SocialForm form = {services::SocialFormField::Text("battle", kStoreLink),
                                     services::SocialFormField::Text("fb:explicitly_shared", "true"),
                                     services::SocialFormField::Text("message", "Super Oyun")};
  // The answer is only looked at: nothing follows from it.
  Social().GraphPost(kOpenGraphPath, form, [](const services::SocialGraphResult&) {});
}

void FacebookManager::GiveAchievement() {
  const services::SocialForm form = {services::SocialFormField::Text("achievement", kAchievementImage)};
  Social().GraphPost(kAchievementsPath, form, Graph(&FacebookManager::AchievementCallback));
}

void FacebookManager::ShareWithUsers() {
  services::SocialAppRequest request;
  request.message = "asdasdsadsadsa";
  request.title = "AS:DKASDLKAS:DK";
  Social().AppRequest(request, {});
}

void FacebookManager::Invite() {}

void FacebookManager::RequestPublishAction() {}

void FacebookManager::GetFriendsPlayingTheGame() {}

void FacebookManager::ShareCallback(const services::SocialShareResult& result) {
  ReportShare(result, "Share Cancelled", "Error on share!", "Success on share");
}

void FacebookManager::AchievementCallback(const services::SocialGraphResult& result) {
  ReportShare(result, "Share Cancelled", "Error on share!", "Success on share");
}

void FacebookManager::InviteCallback(const services::SocialShareResult& result) {
  ReportShare(result, "Invite Cancelled", "Error on invite!", "Success on Invite");
}

void FacebookManager::ShareWithUsersCallback(const services::SocialShareResult& result) {
  ReportShare(result, "Challenge Cancelled", "Error on Challenge!", "Success on Challenge");
}

void FacebookManager::APICallback(const services::SocialGraphResult& /*result*/) {}

void FacebookManager::FriendsListCallback(const services::SocialGraphResult& result) {
  const nlohmann::json answer = ParseRaw(result.rawResult);
  // An answer of the wrong shape stops here, before the names, the friend count or the referral
  // are touched.
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
  const nlohmann::json& friends = answer["data"];
  friendNames = "";
  for (const nlohmann::json& entry : friends) {
    const std::string name = entry.is_object() && entry.contains("name") ? AsText(entry["name"]) : "";
    friendNames = " " + name;
  }
  friendNames += " " + std::to_string(friends.size());
  // The size is capped at 1000000 before the cast, so it fits in an int. An empty list passes 0,
  // which can start a referral with a target of 3.
  ArkadasSistemiReset(static_cast<int>(std::min<std::size_t>(friends.size(), 1000000)));
}

void FacebookManager::ArkadasSistemiReset(int friendCount) {
  // The count is updated on each call, even while a referral runs, since it is what progress is
  // measured by.
  FBscript::arkadasSayisi() = friendCount;
  engine::Debug::Log("ArkadasSistemiReset");
  arkadasSistemiHazir = SaveManager::GetInt("FriendSystemRun", 0) == 1;
  // A running referral keeps its target. If it moved with the count, it would stay three ahead and
  // could not be reached: a start of 10 fixes 13, and a later count of 12 shows as "12/13".
  if (arkadasSistemiHazir) return;
  engine::Debug::Log("Reset Atildi");
  anlikArkadasSayisi = friendCount;
  SaveManager::SetInt("FriendCount", friendCount);
  // Adding 3 to a count near INT_MAX would overflow a signed int, which is undefined, so the
  // target stops at INT_MAX.
  hedefArkadasSayisi = friendCount > INT_MAX - 3 ? INT_MAX : friendCount + 3;
  SaveManager::SetInt("HedefFriendCount", hedefArkadasSayisi);
  // Set after the target is stored, so the flag that ReferralReached tests first goes with a
  // target already in place.
  SaveManager::SetInt("FriendSystemRun", 1);
  engine::Debug::Log("anlikArkadasSayisi: " + std::to_string(anlikArkadasSayisi));
  engine::Debug::Log("hedefArkadasSayisi: " + std::to_string(hedefArkadasSayisi));
}
