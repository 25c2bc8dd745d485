// The run's services as a player meets them, headless: the local notifications the start-up scheduled
// (printed once scene 0 has started), and with --social-menu the menu's social panel and the legacy
// web database: the pilot logs in from the panel and the run prints the name, id and score it shows;
// then an embedded web-database server on loopback (credentials drawn for the run, never printed)
// holds a gift for that id and a few leaderboard rows, the client checks the gift, the pilot opens the
// gift panel and takes it (paid once, in cash), and the leaderboard is read into its rows.
//
// Callers may rely on: PrintNotifications only prints; SocialMenu steps at most a few seconds of game
// time per step it waits for, prints each outcome and answers whether the login and the gift went
// through. The server stops before SocialMenu returns.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class ServicesRun {
 public:
  explicit ServicesRun(engine::Engine& game) : game_(game) {}

  void PrintNotifications();
  bool SocialMenu();

  static constexpr float kStep = 1.f / 60.f;

 private:
  bool Press(const std::string& path);
  // Steps frames until `done` or `seconds` of game time; answers done().
  template <class F>
  bool Until(F done, float seconds = 5.f);
  bool WebDatabase(const std::string& userId);
  engine::Engine& game_;
};
