// The start-up scene as a player meets it, headless: each frame prints what changed on screen (the
// panel shown, the loading overlay's text, toasts, dialogs, the loading bar, the scene loaded), and a
// pilot presses what a player would: it accepts the privacy notice, and when the login panel waits
// for a choice it uses the button the command line picked (guest, own account, registration or the
// social network). A password comes from the environment variable the command line names and is never
// printed: the pilot types it without showing it.
//
// Callers may rely on:
// - ToMenu() steps until the menu scene (build index 1) runs, and answers true then; it answers false
//   (printed) when a login failed, a dialog ended the app, or `limitSeconds` of game time passed.
// - LogoutAndBack() presses the menu's logout button, waits for the login panel of scene 0 and then
//   logs in again as ToMenu does.
// - With `paced`, frames follow the wall clock (FramePacer), as a backend server's answers do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/play/FramePacer.h"
#include "platform/engine/Engine.h"

class StartupRun {
 public:
  enum class Login { Guest, Account, Register, Social };
  struct Choice {
    Login login = Login::Guest;
    std::string user;
    std::string passwordVariable;  // the environment variable holding the password
    bool paced = false;
  };

  // Watches from the scene that runs now (HeadlessRun::Boot has printed it).
  StartupRun(engine::Engine& game, Choice choice);

  bool ToMenu(float limitSeconds = 60.f);
  bool LogoutAndBack(float limitSeconds = 60.f);

  static constexpr float kStep = 1.f / 60.f;

 private:
  struct Seen {
    int scene = -2;
    std::string panels;
    std::string overlay;
    int barTenth = -1;
    std::vector<const void*> toasts;
    std::vector<const void*> dialogs;
  };
  void Frame();
  void Watch();
  // False when the run cannot go on (a failed login, a quit).
  bool Pilot();
  bool ChooseLogin();
  std::string Panels() const;
  void Press(const std::string& path, const std::string& what);

  engine::Engine& game_;
  Choice choice_;
  Seen seen_;
  int sceneFrames_ = 0;  // frames since the active scene loaded
  bool chose_ = false;   // the pilot has used the login panel since it last showed
  std::unique_ptr<FramePacer> pacer_;
};
