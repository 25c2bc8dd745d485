/*
 * Exercises the game's services from the menu and prints what a player would see.
 * PrintNotifications stands alone; SocialMenu logs in from the social panel and passes the
 * resulting user id to WebDatabase, which starts an embedded server, fills it, points the game's
 * client at it and then takes the gift and reads the leaderboard. Press acts as the player's
 * finger, and Until steps frames while an answer is awaited. The order matters: the id must exist
 * before a gift can be stored for it, and the client needs the server's address and credentials
 * before its first request.
 */
#include "app/play/ServicesRun.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "economy/GiftFromDeveloper.h"
#include "match/PlayerInfo.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedLocalNotifications.h"
#include "platform/services/WebDatabaseServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "services/FBscript.h"
#include "services/FacebookManager.h"
#include "services/VornakDataBase.h"
#include "services/VornakLeaderboard.h"

namespace {

std::string Text(const engine::Ref<ui::Label>& label) {
  return label ? label->plainText() : std::string("<none>");
}

// A credential for this run only: the server and the client are both handed it, nothing prints it.
std::string RandomCredential(int length) {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::string out;
  // sizeof counts the terminating zero too: 37 - 1 gives 36, so the index runs from 0 to 35 and
  // never picks the zero byte.
  for (int i = 0; i < length; ++i) out += kAlphabet[device() % (sizeof kAlphabet - 1)];
  return out;
}

}  // namespace

// The limit is measured in game time, while the sleep in each turn gives the server's threads real
// time to answer. Without it the frames could use up the limit before a reply arrives. A condition
// that already holds costs no frame.
template <class F>
bool ServicesRun::Until(F done, float seconds) {
  const float start = engine::Time::time();
  while (!done() && engine::Time::time() - start < seconds) {
    game_.Step(kStep);
    // The web-database server answers on its own threads, in wall-clock time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asked once more after the loop, so a condition met by the very last step still counts as
  // success.
  return done();
}

void ServicesRun::PrintNotifications() {
  // Only the embedded service is asked for its list; with any other implementation the cast yields
  // null and nothing is printed.
  auto* service =
      dynamic_cast<services::EmbeddedLocalNotifications*>(&services::LocalNotifications::Current());
  if (!service) return;
  const auto now = services::Device::Current().now().instant();
  const auto scheduled = service->scheduled();
  std::printf("notifications: %zu scheduled at start, on %zu channels\n", scheduled.size(),
              service->channels().size());
  for (const services::HeldNotification& n : scheduled) {
    // The ratio of 3600 makes the unit hours: a notification due in 5400 s prints as 1.5. One
    // whose time has passed prints a negative number.
    const double hours =
        std::chrono::duration<double, std::ratio<3600>>(n.notification.fireTime.instant() - now).count();
    std::printf("notification %d on \"%s\" in %.1f h: \"%s\" / \"%s\"%s\n", n.id, n.channelId.c_str(), hours,
                n.notification.title.c_str(), n.notification.text.c_str(),
                n.notification.largeIcon.empty() ? "" : " (large icon)");
  }
}

// Answers whether the press was accepted. The attempt is printed first, so output caused by the
// button follows the line that explains it.
bool ServicesRun::Press(const std::string& path) {
  engine::GameObject* go = game_.Find(path);
  ui::Button* button = go ? go->GetComponent<ui::Button>() : nullptr;
  std::printf("pilot: presses %s\n", path.c_str());
  if (button && button->Press()) return true;
  std::printf("pilot: the button %s cannot be pressed\n", path.c_str());
  return false;
}

bool ServicesRun::SocialMenu() {
  FBscript* panel = game_.FindObjectOfType<FBscript>();
  if (!panel) {
    std::printf("social: the menu has no social panel\n");
    return false;
  }
  game_.StepFor(0.5f, kStep);  // the social service's initialisation
  if (!Press("SocialPanel/MenuLogOn")) return false;
  FacebookManager* account = FacebookManager::Instance();
  // All three values are awaited, because the id is dereferenced below and the score is part of
  // what the panel shows. The 5 s in the message is Until's default limit and must change with it.
  if (!Until([&] { return account->ProfileName && account->userFacebookID && account->scoreText; })) {
    std::printf("social: no profile within 5 s\n");
    return false;
  }
  game_.Step(kStep);  // the panel's waits refresh it
  std::printf("social: the panel shows \"%s\", \"%s\", score %s; the profile's user name is now \"%s\"\n",
              Text(panel->DialogUsername).c_str(), Text(panel->userID).c_str(),
              Text(panel->scoreText).c_str(), SM::Profile() ? SM::Profile()->Username().c_str() : "");
  return WebDatabase(*account->userFacebookID);
}

bool ServicesRun::WebDatabase(const std::string& userId) {
  VornakDataBase* client = VornakDataBase::Static();
  GiftFromDeveloper* gift = GiftFromDeveloper::Static();
  if (!client || !gift) {
    std::printf("web database: the menu has no client or gift panel\n");
    return false;
  }
  const services::WebDatabaseCredentials credentials{RandomCredential(18), RandomCredential(15)};
  services::WebDatabaseServer server(credentials);
  std::string error;
  if (!server.Start(error)) {
    std::printf("web database: the embedded server did not start: %s\n", error.c_str());
    return false;
  }
  server.SetGift(userId, 250);
  server.SetScore("Kestrel", 4120, 3);
  server.SetScore("[ff0000]Red[-] Baron", 3900, 7);
  server.SetScore("Nomad", 2875, 1);
  // The client gets the address and the same credentials as the server before any request is
  // started.
  client->PHP_path = server.url();
  client->_usernameKiln = credentials.username;
  client->_passwordKiln = credentials.password;
  std::printf("web database: embedded server on %s (credentials drawn for this run)\n",
              server.origin().c_str());

  client->StartRoutine(client->CheckGift(userId));
  const bool announced = Until([&] { return gift->devGiftButton && gift->devGiftButton->activeSelf(); });
  // The temporary string behind c_str() lives until the end of the whole printf statement, so the
  // pointer is valid while it prints.
  std::printf("web database: gift check: %s\n",
              announced ? ("the gift button shows " + std::to_string(gift->giftAmount) + " cash").c_str()
                        : "no gift announced");
  bool paid = false;
  if (announced && Press("GiftFromDeveloper/DevGiftButton")) {
    std::printf("gift panel: \"%s\"\n", Text(gift->giftAmountLabel).c_str());
    // Read before the Take button is pressed; afterwards the old balance could no longer be told
    // from the new one.
    const int cash = SaveManager::GetInt("TotalCoin");
    Press("GiftFromDeveloper/DevGiftEkrani/TakeButton");
    // Waits both for the request to finish and for the balance to change. If the press failed, the
    // wait runs out and `paid` stays false.
    paid = Until([&] { return !client->giftInFlight() && SaveManager::GetInt("TotalCoin") != cash; });
    std::printf("web database: gift %s: cash %d -> %d; the server holds %d for the id now\n",
                paid ? "paid" : "not paid", cash, SaveManager::GetInt("TotalCoin"), server.gift(userId));
  }

  // The leaderboard is read even when the gift failed, and its outcome does not affect the answer.
  client->GetLeaderboard();
  Until([&] { return !client->isLoading; });
  std::printf("web database: leaderboard of %zu rows\n", client->Scores.size());
  if (VornakLeaderboard* board = VornakLeaderboard::Static()) {
    // Bounded by the shorter list: three scores on a board with two rows print two lines.
    for (std::size_t i = 0; i < client->Scores.size() && i < board->playerInfos.size(); ++i) {
      const PlayerInfo* row = board->playerInfos[i].get();
      if (!row) continue;
      std::printf("leaderboard: %s. %s %s (flag %s)\n", Text(row->rank).c_str(), Text(row->name).c_str(),
                  Text(row->kill).c_str(), row->flag ? row->flag->spriteName().c_str() : "?");
    }
  }
  // Every path that started the server comes through here; the returns above happen before it
  // runs.
  server.Stop();
  return announced && paid;
}
