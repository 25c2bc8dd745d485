/*
 * Runs each server exchange as a routine: Post sends the form, the HTTP callback fills a shared
 * Answer, and the routine waits for its done flag before reading the body. Flows that change
 * something on a yes go through PostExpectingOne, which runs a callback only on the answer 1.
 * Accepting the cheater flag chains several steps: AcceptCheat, then DataReset, then ResetRecord,
 * which ends in quitting the application.
 */
#include "services/VornakDataBase.h"

#include <cmath>

#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "economy/CoinController.h"
#include "economy/GiftFromDeveloper.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/util/NumberText.h"
#include "services/CheatControl.h"
#include "services/FacebookManager.h"

namespace {

// Records hold at most a few hundred bytes; a body past this is no answer of the script.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

}  // namespace

VornakDataBase* VornakDataBase::Static() {
  return LastWoken<VornakDataBase>::Get();
}

void VornakDataBase::Awake() {
  LastWoken<VornakDataBase>::Set(this);
}

std::optional<int> VornakDataBase::ParseInteger(const std::string& body) {
  return util::ParseInt(body);
}

bool VornakDataBase::AddressAllowed(const std::string& url) {
  if (url.empty()) {
    engine::Debug::LogError("web database: no address is set");
    return false;
  }
  const std::optional<services::HttpUrl> parsed = services::HttpUrl::Parse(url);
  if (!parsed) {
    engine::Debug::LogError("web database: the address is no http(s) address");
    return false;
  }
  if (parsed->scheme == "http" && !services::HttpClient::IsLoopbackHost(parsed->host)) {
    engine::Debug::LogError("web database: refusing plain http to " + parsed->host + " (https only)");
    return false;
  }
  return true;
}

// Treats a missing and an empty id alike. It returns a copy, so a running flow keeps the id it
// began with even if the account changes meanwhile.
std::optional<std::string> VornakDataBase::UserId() {
  const std::optional<std::string>& id = FacebookManager::Instance()->userFacebookID;
  if (!id || id->empty()) {
    engine::Debug::LogWarning("web database: no social user id, nothing sent");
    return std::nullopt;
  }
  return *id;
}

bool VornakDataBase::NetworkReachable() {
  return services::Device::Current().internetReachability() != services::Reachability::NotReachable;
}

// Appends after the fields given so far; fields added by the caller later follow the credentials
// in the form.
services::HttpFields VornakDataBase::WithCredentials(services::HttpFields fields) const {
  fields.emplace_back("usernameKiln", _usernameKiln);
  fields.emplace_back("passwordKiln", _passwordKiln);
  return fields;
}

// A null result means no answer will ever come, so callers must test it before waiting on done.
std::shared_ptr<VornakDataBase::Answer> VornakDataBase::Post(const services::HttpFields& fields) {
  if (!AddressAllowed(PHP_path)) return nullptr;
  auto answer = std::make_shared<Answer>();
  services::HttpOptions options;
  options.maxResponseBytes = kMaxAnswerBytes;
  services::HttpClient::Current().PostForm(PHP_path, fields, options,
                                           [answer](const services::HttpResponse& r) {
                                             answer->response = r;
                                             answer->done = true;
                                           });
  return answer;
}

// ---- developer gift ----

engine::Routine VornakDataBase::CheckGift(std::string username) {
  // The username is taken by value, here and in the other routines, because a reference could
  // dangle once the routine is suspended.
  if (!NetworkReachable()) co_return;
  co_await engine::WaitSeconds(0.5f);
  const auto answer = Post(WithCredentials({{"action", "CheckGift"}, {"username", username}}));
  if (!answer) co_return;
  // Named rather than written inside the co_await, so that the captured answer is released only
  // once.
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  const std::optional<int> gift = ParseInteger(answer->response.body);
  if (!gift || *gift <= 0) co_return;
  // Looked up after the wait, since the panel may have changed while the answer was out. A body of
  // "250" offers 250; "0" or a negative number ends the flow above.
  if (GiftFromDeveloper* panel = GiftFromDeveloper::Static()) {
    panel->giftAmount = *gift;
    if (panel->devGiftButton) panel->devGiftButton->SetActive(true);
  }
}

void VornakDataBase::StartGiveGift(int giftAmount) {
  if (giftInFlight_) {
    engine::Debug::Log("web database: the gift is on its way already");
    return;
  }
  if (GiftFromDeveloper* panel = GiftFromDeveloper::Static()) {
    if (panel->devGiftButton) panel->devGiftButton->SetActive(false);
  }
  const std::optional<std::string> user = UserId();
  if (!user) return;
  // Set only after the last early return, because only the routine clears it. Set any sooner, a
  // missing user id would leave it on and block every later gift.
  giftInFlight_ = true;
  StartRoutine(GiveGift(*user, giftAmount));
}

engine::Routine VornakDataBase::GiveGift(std::string username, int amount) {
  // Cleared however the flow ends, also when its object goes while the answer is out.
  struct InFlight {
    bool* flag;
    ~InFlight() { *flag = false; }
  } inFlight{&giftInFlight_};
  services::HttpFields fields = WithCredentials({{"action", "GiftReset"}, {"username", username}});
  // The request carries gift 0, and the cash is added only after the server has answered it with
  // 1.
  fields.emplace_back("gift", "0");
  // The child is made apart from the co_await: temporaries inside one are destroyed twice by GCC 12.
  std::function<void()> pay = [amount] {
    // The wallet is looked up when the callback runs, not when the request is sent.
    if (CoinController* wallet = CoinController::Static()) wallet->AddGold(amount);
  };
  engine::Routine post =
      PostExpectingOne(std::move(fields), "Gift verildi", "Gift verilemedi hata", std::move(pay));
  co_await std::move(post);
}

// paid and refused are kept as bare pointers across the wait, so pass string literals or text that
// outlives the routine. "1" runs onOne, "0" logs refused, and "ok" ends silently.
engine::Routine VornakDataBase::PostExpectingOne(services::HttpFields fields, const char* paid,
                                                 const char* refused, std::function<void()> onOne) {
  const auto answer = Post(fields);
  if (!answer) co_return;
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  const std::optional<int> result = ParseInteger(answer->response.body);
  if (!result) co_return;
  if (*result != 1) {
    engine::Debug::Log(refused);
    co_return;
  }
  engine::Debug::Log(paid);
  onOne();
}

// ---- cheater flag ----

engine::Routine VornakDataBase::CheckCheat(std::string username) {
  // Follows the same steps as CheckGift; here the size of a positive answer does not matter.
  if (!NetworkReachable()) co_return;
  co_await engine::WaitSeconds(0.5f);
  const auto answer = Post(WithCredentials({{"action", "CheckCheat"}, {"username", username}}));
  if (!answer) co_return;
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  const std::optional<int> flag = ParseInteger(answer->response.body);
  if (!flag || *flag <= 0) co_return;
  if (CheatControl* screen = CheatControl::Static()) {
    if (screen->cheaterEkrani) screen->cheaterEkrani->SetActive(true);
  }
}

void VornakDataBase::CheatKabul() {
  const std::optional<std::string> user = UserId();
  if (!user) return;
  StartRoutine(AcceptCheat(*user));
}

engine::Routine VornakDataBase::AcceptCheat(std::string username) {
  services::HttpFields fields = WithCredentials({{"action", "CheatKabul"}, {"username", username}});
  fields.emplace_back("cheat", "0");
  // The callback tests this reference before use; a bare this could not tell whether the component
  // still exists.
  engine::Ref<VornakDataBase> self(this);
  std::function<void()> reset = [self, username] {
    if (self) self->DataReset(username);
  };
  engine::Routine post =
      PostExpectingOne(std::move(fields), "Cheat verildi", "Cheat verilemedi hata", std::move(reset));
  co_await std::move(post);
}

// Cannot be undone: the local entries are deleted before the request goes out, and no answer
// brings them back.
void VornakDataBase::DataReset(const std::string& username) {
  SaveManager::DeleteAll();
  Scores.clear();
  isLoading = true;
  StartRoutine(ResetRecord(username));
}

engine::Routine VornakDataBase::ResetRecord(std::string username) {
  // The inventory has 21 digits, with the first and sixth set to 1, and gunLevel has 42 zeros, two
  // for each of the 21. Change one length and the other must follow.
  services::HttpFields fields = {{"action", "AddMoney"},
                                 {"username", username},
                                 {"score", "0"},
                                 {"inventory", "100001000000000000000"},
                                 {"playerLevel", "0"},
                                 {"gold", "0"},
                                 {"gunLevel", std::string(42, '0')}};
  fields = WithCredentials(std::move(fields));
  for (const char* name : {"killCount", "armor", "rank", "death", "doubleKill", "triple", "quadro", "penta",
                           "head", "win", "lose", "draw"})
    fields.emplace_back(name, "0");
  const auto answer = Post(fields);
  if (!answer) co_return;
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  // The body is only logged; the quit below does not depend on what it says.
  engine::Debug::Log(answer->response.body);
  co_await engine::WaitSeconds(1.f);
  engine::Application::Quit();
}

// ---- start-up routines (started by nothing) ----

engine::Routine VornakDataBase::InitDatabase() {
  co_await engine::WaitSeconds(1.f);
  facebookReward = SaveManager::GetInt("FacebookReward") == 1;
  FacebookManager* account = FacebookManager::Instance();
  // Both conditions must hold: a login, and a stored "FacebookReward" of exactly 1. The two checks
  // then run side by side, each with its own copy of the id.
  if (!account->IsLoggedIn || !facebookReward) co_return;
  const std::optional<std::string> user = UserId();
  if (!user) co_return;
  StartRoutine(CheckGift(*user));
  StartRoutine(CheckCheat(*user));
}

engine::Routine VornakDataBase::StartFbSonrasiVeriCek() {
  co_await engine::WaitSeconds(1.2f);
  if (!FacebookManager::Instance()->IsLoggedIn) {
    engine::Debug::Log("facebook girisi yapilmamis");
    co_return;
  }
  const std::optional<std::string> user = UserId();
  if (!user) co_return;
  StartRoutine(LoadPlayerRecordFirst(*user));
  // Without a profile, playerName keeps its former value.
  if (Profile* profile = SM::Profile()) playerName = profile->Username();
  engine::Debug::Log("FbSonrasiVeriCek()");
}

// ---- screen helpers of the former immediate-mode screen ----

ui::Rect VornakDataBase::RectForAllResolations(const ui::Rect& percent) {
  // One percent of the screen in each direction. At 1920 by 1080 these are 19.2 and 10.8, so x 50
  // becomes 960 and height 10 becomes 108.
  const float w = static_cast<float>(engine::Screen::width()) / 100.f;
  const float h = static_cast<float>(engine::Screen::height()) / 100.f;
  return {percent.x * w, percent.y * h, percent.width * w, percent.height * h};
}

int VornakDataBase::FontSizeForAllResolations(float size) {
  // Scales by width alone, with 1920 as the base: size 40 at width 1280 gives 26.67, so 27.
  const double scaled = static_cast<double>(size) * engine::Screen::width() / 1920.0;
  // Keeps the cast below within the range of int; NaN, infinity and sizes beyond a thousand
  // million give 0.
  if (!std::isfinite(scaled) || std::fabs(scaled) > 1e9) return 0;
  // At width 960, size 3 gives 1.5 and rounds to 2, while size 5 gives 2.5 and also rounds to 2.
  return static_cast<int>(std::nearbyint(scaled));  // half to even, as the engine's rounding
}
