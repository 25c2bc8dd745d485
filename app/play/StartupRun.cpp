/*
 * Plays the start-up, login and menu entry like a scripted player. ToMenu alternates Pilot, which
 * looks at the screen and makes at most one decision, with Frame, which steps the game and calls
 * Watch. Watch compares the screen with what seen_ remembers and prints only the changes. A scene
 * change resets sceneFrames_ and chose_, which lets the same loop log in a second time after
 * LogoutAndBack.
 */
#include "app/play/StartupRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/dialogs/DialogSystem.h"
#include "core/login/LoginManager.h"
#include "core/startup/SplashScene.h"
#include "lobby/ConnectMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/StartSceneBuilder.h"

namespace {

// A panel counts as shown only if its parents are active too; a missing object counts as hidden.
bool ShownAt(const engine::Engine& game, const char* path) {
  engine::GameObject* go = game.Find(path);
  return go && go->activeInHierarchy();
}

// Lists the pool entries in use, those whose isUseable is false. The pointers serve only as
// identities to compare between frames and are never dereferenced, hence const void*.
template <class T>
std::vector<const void*> Showing(const std::vector<engine::Ref<T>>& pool) {
  std::vector<const void*> out;
  for (const auto& entry : pool) {
    if (entry && !entry->isUseable) out.push_back(entry.get());
  }
  return out;
}

bool Contains(const std::vector<const void*>& list, const void* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

std::string Caption(const engine::Ref<ui::Label>& label) {
  return label ? label->text() : std::string();
}

}  // namespace

// Starting from the scene already active keeps Watch from announcing it as newly loaded.
StartupRun::StartupRun(engine::Engine& game, Choice choice) : game_(game), choice_(std::move(choice)) {
  seen_.scene = engine::SceneManager::GetActiveScene().buildIndex;
}

// Each name brings its own leading space, so the caller prints the result straight after
// "panels:". Watch also uses the string to detect a change.
std::string StartupRun::Panels() const {
  std::string out;
  if (ShownAt(game_, StartSceneBuilder::kPrivacyPanel)) out += " privacy notice";
  if (ShownAt(game_, StartSceneBuilder::kLoginPanel)) {
    out += ShownAt(game_, StartSceneBuilder::kSignUp) ? " login (sign-up form)" : " login (sign-in form)";
  }
  if (ShownAt(game_, StartSceneBuilder::kLoadingPanel)) out += " loading";
  return out.empty() ? " none" : out;
}

// A press that fails is only printed; callers carry on and notice the effect later, for example
// when ToMenu runs out of time.
void StartupRun::Press(const std::string& path, const std::string& what) {
  engine::GameObject* go = game_.Find(path);
  ui::Button* button = go ? go->GetComponent<ui::Button>() : nullptr;
  std::printf("pilot: presses %s\n", what.c_str());
  if (!button || !button->Press()) std::printf("pilot: the button %s cannot be pressed\n", path.c_str());
}

void StartupRun::Frame() {
  if (choice_.paced) {
    // Made at the first paced frame and kept for the later ones; an unpaced run never creates it.
    if (!pacer_) pacer_ = std::make_unique<FramePacer>(game_, kStep);
    pacer_->Step();
  } else {
    game_.Step(kStep);
  }
  // Counted before Watch, which sets it back to 0 on a scene change, so the frame that brought the
  // new scene is not counted for it.
  ++sceneFrames_;
  Watch();
}

void StartupRun::Watch() {
  const engine::SceneInfo& scene = engine::SceneManager::GetActiveScene();
  if (scene.buildIndex != seen_.scene) {
    seen_.scene = scene.buildIndex;
    sceneFrames_ = 0;
    // Forgetting the panels makes the new scene's first state print. The bar starts at -1 so that
    // 0% differs from it and prints too, and clearing chose_ allows one login choice per visit.
    seen_.panels.clear();
    seen_.barTenth = -1;
    chose_ = false;
    std::printf("scene %d \"%s\" loaded: %zu objects\n", scene.buildIndex, scene.name.c_str(),
                game_.objectCount());
    if (scene.buildIndex == 1 && game_.FindObjectOfType<ConnectMenu>())
      std::printf("menu: ConnectMenu runs the menu\n");
  }
  if (scene.buildIndex == 0) {
    const std::string panels = Panels();
    if (panels != seen_.panels) {
      seen_.panels = panels;
      std::printf("panels:%s\n", panels.c_str());
    }
    SplashScene* splash = SplashScene::Instance();
    if (splash && splash->loading() && splash->sliderDegeri) {
      // The small addition absorbs float rounding just below a tenth: 0.699999 gives 6.99999, then
      // 7.00009, and prints as 70% instead of 60%.
      const int tenth = static_cast<int>(std::floor(splash->sliderDegeri->value() * 10.f + 1e-4f));
      if (tenth != seen_.barTenth) {
        seen_.barTenth = tenth;
        std::printf("loading: %d%%\n", tenth * 10);
      }
    }
  }
  DialogSystem* ds = DialogSystem::Instance();
  if (!ds) return;
  const std::string overlay = ds->IsLoadingShown() ? Caption(ds->LoadingCommentText) : std::string();
  if (overlay != seen_.overlay) {
    std::printf("overlay: %s\n", overlay.empty() ? "hidden" : ("\"" + overlay + "\"").c_str());
    seen_.overlay = overlay;
  }
  // The list is compared with the one from the previous frame and then replaces it, so a toast
  // prints once however long it stays, and again when its pooled entry is reused after a frame out
  // of use.
  const auto toasts = Showing(ds->NotifyList);
  for (const auto& n : ds->NotifyList) {
    if (n && !n->isUseable && !Contains(seen_.toasts, n.get()))
      std::printf("toast: \"%s\"\n", Caption(n->Content).c_str());
  }
  seen_.toasts = toasts;
  const auto dialogs = Showing(ds->DialogList);
  for (const auto& d : ds->DialogList) {
    if (!d || d->isUseable || Contains(seen_.dialogs, d.get())) continue;
    std::string buttons;
    const engine::Ref<engine::GameObject> objects[] = {d->Button1, d->Button2, d->Button3};
    const engine::Ref<ui::Label> captions[] = {d->Button1Text, d->Button2Text, d->Button3Text};
    // Only active buttons are listed, so a dialog with two of them ends in something like " [Yes]
    // [No]".
    for (int i = 0; i < 3; ++i) {
      if (objects[i] && objects[i]->activeSelf()) buttons += " [" + Caption(captions[i]) + "]";
    }
    std::printf("dialog: \"%s\" \"%s\"%s\n", Caption(d->Title).c_str(), Caption(d->Body).c_str(),
                buttons.c_str());
  }
  seen_.dialogs = dialogs;
}

bool StartupRun::ChooseLogin() {
  const std::string signIn = StartSceneBuilder::kSignIn;
  const std::string signUp = StartSceneBuilder::kSignUp;
  const char* secret =
      choice_.passwordVariable.empty() ? nullptr : std::getenv(choice_.passwordVariable.c_str());
  // An unset variable gives an empty password; building a std::string from the null pointer would
  // be undefined.
  const std::string password = secret ? secret : "";
  // Does nothing when the path or its input field is missing.
  auto field = [&](const std::string& path, const std::string& text) {
    engine::GameObject* go = game_.Find(path);
    if (auto* input = go ? go->GetComponent<ui::InputField>() : nullptr) input->setText(text);
  };
  switch (choice_.login) {
    case Login::Guest: Press("Canvas/Login/GuestButton", "\"Play as Guest\""); break;
    case Login::Social: Press("Canvas/Login/FacebookButton", "\"Login with Facebook\""); break;
    case Login::Account:
      std::printf("pilot: types the user name \"%s\" and the password from $%s (not shown)\n",
                  choice_.user.c_str(), choice_.passwordVariable.c_str());
      field(signIn + "/Username", choice_.user);
      field(signIn + "/Password", password);
      Press(signIn + "/SignInButton", "\"Sign In\"");
      break;
    case Login::Register:
      Press(signIn + "/SignUpButton", "\"Sign Up\"");
      // Uses Frame rather than stepping the game directly, so pacing and the printing of changes
      // go on while the form slides in.
      for (int i = 0; i < 30; ++i) Frame();  // the forms slide for 0.4 s
      std::printf("pilot: types the user name \"%s\" and the password from $%s twice (not shown)\n",
                  choice_.user.c_str(), choice_.passwordVariable.c_str());
      field(signUp + "/Username", choice_.user);
      field(signUp + "/Password", password);
      field(signUp + "/RePassword", password);
      Press(signUp + "/RegisterButton", "\"Register\"");
      break;
  }
  // Says only that the choice was carried out. Whether the login worked shows later, when Pilot
  // finds the login panel gone or still there.
  return true;
}

bool StartupRun::Pilot() {
  if (game_.isQuitting()) {
    std::printf("pilot: the game quit\n");
    return false;
  }
  // Dialogs come first, in any scene, and are answered with their first button. Only one is
  // pressed per call, so the game gets a frame to react before the next decision.
  DialogSystem* ds = DialogSystem::Instance();
  if (ds) {
    for (const auto& d : ds->DialogList) {
      if (!d || d->isUseable || !d->Button1 || !d->Button1->activeSelf()) continue;
      engine::GameObject* button = d->Button1.get();
      std::printf("pilot: presses \"%s\"\n", Caption(d->Button1Text).c_str());
      if (auto* b = button->GetComponent<ui::Button>()) b->Press();
      // The button itself may quit the game, so this is asked again after the press.
      if (!game_.isQuitting()) return true;
      std::printf("pilot: the game quit\n");
      return false;
    }
  }
  // Beyond dialogs only scene 0 needs the pilot, and it gets two frames to set itself up first.
  if (engine::SceneManager::GetActiveScene().buildIndex != 0 || sceneFrames_ < 2) return true;
  const bool overlay = ds && ds->IsLoadingShown();
  LoginManager* login = LoginManager::Instance();
  SplashScene* splash = SplashScene::Instance();
  // While anything is in progress the pilot waits. Otherwise a login panel still visible during a
  // running login would be taken for a failed one below.
  if (overlay || !login || (login && login->loginRunning()) || (splash && splash->loading())) return true;
  if (ShownAt(game_, StartSceneBuilder::kPrivacyPanel)) {
    Press("Canvas/Privacy/AcceptButton", "\"Accept\" on the privacy notice");
    return true;
  }
  if (!ShownAt(game_, StartSceneBuilder::kLoginPanel)) return true;
  // The panel is showing and nothing is running although a choice was made, so that login failed;
  // ending here avoids repeating it until the time limit.
  if (chose_) {
    std::printf("pilot: the login did not go through\n");
    return false;
  }
  chose_ = true;
  return ChooseLogin();
}

// The limit is in game time and covers the whole way to scene 1. If the menu is already active it
// answers true without a frame.
bool StartupRun::ToMenu(float limitSeconds) {
  const float until = engine::Time::time() + limitSeconds;
  while (engine::SceneManager::GetActiveScene().buildIndex != 1) {
    if (!Pilot()) return false;
    if (engine::Time::time() > until) {
      std::printf("pilot: no menu after %.0f s\n", limitSeconds);
      return false;
    }
    Frame();
  }
  return true;
}

bool StartupRun::LogoutAndBack(float limitSeconds) {
  Press("Lobby/LogoutButton", "\"Logout\" in the menu");
  // The menu must be left first: while scene 1 is still active, ToMenu would answer true at once
  // without logging in again.
  for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().buildIndex != 0; ++i) Frame();
  return ToMenu(limitSeconds);
}
