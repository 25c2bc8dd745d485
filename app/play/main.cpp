// The headless game: reads and checks its command line and its data folder before anything runs, then
// boots the runtime into scene 0, goes through the privacy notice and the login to the menu (logging
// out and in again with --logout), prints the notifications the start scheduled, shows the menu's
// quests, level, statistics and its cash video, then its economy (MenuEconomyRun: rank prize, upgrades,
// a gold case, the win box, a timed video, the free spin on the embedded world clock, which the run
// starts), with --social-menu logs in from the social panel and drives the legacy web database,
// optionally loads a map's scene, and runs frames at a fixed step, or with --server spends them in a
// room of a room server, with --round plays a match, or with --campaign plays a campaign level. Each
// part lives in its own class here: PlayOptions (the command line), DataFolder (where the saved data
// goes), HeadlessRun (the local scenes), StartupRun (scene 0 to the menu), MenuRun (the menu),
// MenuEconomyRun (the menu's economy), ServicesRun (notifications, the social panel and the web
// database), RoomWatch (the room on a server), MatchRun (the match), CampaignRun (a campaign level).
#include <chrono>
#include <cstdio>
#include <string>

#include "app/play/CampaignRun.h"
#include "app/play/DataFolder.h"
#include "app/play/HeadlessRun.h"
#include "app/play/LogPrinter.h"
#include "app/play/MatchRun.h"
#include "app/play/MenuEconomyRun.h"
#include "app/play/MenuRun.h"
#include "app/play/PlayOptions.h"
#include "app/play/RoomWatch.h"
#include "app/play/ServicesRun.h"
#include "app/play/StartupRun.h"
#include "economy/RewardsData.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/WorldClockServer.h"

namespace {

int RefuseDataFolder(const PlayOptions& options, const std::string& why) {
  std::fprintf(stderr, "play: data folder %s%s cannot be used: %s\n", options.dataDir.c_str(),
               options.dataDirGiven ? "" : " (the default; --data chooses another)", why.c_str());
  return PlayOptions::kUsageError;
}

StartupRun::Choice StartupChoice(const PlayOptions& options) {
  StartupRun::Choice choice;
  const std::pair<const char*, StartupRun::Login> logins[] = {{"guest", StartupRun::Login::Guest},
                                                              {"account", StartupRun::Login::Account},
                                                              {"register", StartupRun::Login::Register},
                                                              {"social", StartupRun::Login::Social}};
  for (const auto& [name, login] : logins) {
    if (options.login == name) choice.login = login;
  }
  choice.user = options.user;
  choice.passwordVariable = options.passwordVariable;
  choice.paced = !options.backend.empty();  // a backend server answers on the wall clock
  return choice;
}

}  // namespace

int main(int argc, char** argv) {
  PlayOptions options;
  if (const auto exitCode = PlayOptions::Parse(argc, argv, options)) return *exitCode;
  if (const std::string why = DataFolder::Prepare(options.dataDir); !why.empty())
    return RefuseDataFolder(options, why);

  engine::EngineConfig config;
  config.seed = options.seed;
  config.app.persistentDataPath = options.dataDir;
  engine::Engine game(config);
  if (const std::string why = DataFolder::ConfirmWithStore(options.dataDir); !why.empty())
    return RefuseDataFolder(options, why);
  std::string backendError;
  if (!backend::BackendClient::Current().SetServerAddress(options.backend, &backendError)) {
    std::fprintf(stderr, "play: bad --backend address: %s\n", backendError.c_str());
    return PlayOptions::kUsageError;
  }
  const auto log = LogPrinter::Install(game);

  // The world clock the free spin asks: embedded, on a port the system picks.
  services::WorldClockServer worldClock;
  std::string clockError;
  if (worldClock.Start(clockError)) {
    RewardsData::UseWorldClock(worldClock.jsonUrl(), worldClock.textUrl());
    std::printf("world clock: %s\n", worldClock.jsonUrl().c_str());
  } else {
    std::printf("world clock: not started (%s)\n", clockError.c_str());
  }
  if (options.windClocks > 0) {
    const auto by =
        std::chrono::duration_cast<services::LocalDateTime::Ticks>(std::chrono::minutes{options.windClocks});
    services::Device::Current().WindClock(by);
    worldClock.WindClock(by);
    std::printf("clocks: wound %d minutes forward\n", options.windClocks);
  }

  HeadlessRun local(game);
  local.Boot();
  StartupRun startup(game, StartupChoice(options));
  if (!startup.ToMenu() || (options.logout && !startup.LogoutAndBack())) {
    local.PrintSummary();
    return PlayOptions::kRunFailed;
  }
  ServicesRun services(game);
  services.PrintNotifications();
  MenuRun menu(game);
  menu.Show();
  MenuEconomyRun economy(game);
  economy.Countdown();
  menu.CashVideo();
  economy.Run();
  if (options.socialMenu && !services.SocialMenu()) {
    local.PrintSummary();
    return PlayOptions::kRunFailed;
  }
  int framesLeft = options.frames - 1;
  if (options.campaignLevel >= 0) {
    const int exitCode = CampaignRun::Run(game, options, framesLeft);
    local.PrintSummary();
    return exitCode;
  }
  if (options.roundDuration > 0.f) {
    const int exitCode = MatchRun::Run(game, options, framesLeft);
    local.PrintSummary();
    return exitCode;
  }
  if (!options.mapName.empty()) {
    if (!local.ShowMap(options.mapName)) return PlayOptions::kRunFailed;
    --framesLeft;
  }
  int exitCode = 0;
  if (options.server.empty()) {
    local.RunFrames(framesLeft);
  } else {
    exitCode = RoomWatch(game, options).Run();
  }
  local.PrintSummary();
  return exitCode;
}
