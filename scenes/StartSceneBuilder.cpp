/*
 * Builds the first scene's object tree in code and hands the engine a callback that does so. The
 * one-argument Register reads the advert settings and passes them to the other overload, which
 * sets up dialogs, service facades, token signing and notifications before it registers that
 * callback. When the scene loads, the callback runs Build, which uses the small widget helpers
 * below and joins the parts by storing pointers in the components that need them. An object
 * therefore has to exist before it serves as a parent, a click target or a stored pointer, and
 * this fixes much of the order in Build.
 */
#include "scenes/StartSceneBuilder.h"

#include <memory>
#include <optional>

#include "core/login/LoginManager.h"
#include "core/login/LoginUIManager.h"
#include "core/save/SaveManager.h"
#include "core/singletons/NuvioRaycastBlocker.h"
#include "core/singletons/ScreenFader.h"
#include "core/sound/SoundController.h"
#include "core/startup/SplashScene.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/SocialToken.h"
#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/LocalSocialNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "scenes/DialogSystemTemplate.h"
#include "scenes/StartServicesBuilder.h"
#include "services/ADSManager.h"
#include "services/AdvertSettings.h"
#include "services/GameServiceFacades.h"
#include "services/KilnAds.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Transform;

// The RectTransform is added here, so callers can put a widget on the returned object straight
// away.
GameObject* Panel(Engine& e, Transform& parent, const std::string& name) {
  auto* go = e.CreateGameObject(name, &parent);
  go->AddComponent<ui::RectTransform>();
  return go;
}

ui::Label* AddLabel(Engine& e, Transform& parent, const std::string& name, const std::string& text) {
  auto* label = Panel(e, parent, name)->AddComponent<ui::Label>();
  label->setText(text);
  return label;
}

// The handler is passed as text and looked up on the target, so the compiler cannot notice a
// renamed method: the string here and the target's own name for it have to change together.
ui::Button* AddButton(Engine& e, Transform& parent, const std::string& name, const std::string& caption,
                      engine::Component* target, const std::string& method) {
  GameObject* go = Panel(e, parent, name);
  go->AddComponent<ui::Image>();
  auto* button = go->AddComponent<ui::Button>();
  button->AddOnClick(target, method);
  // The caption is a separate child called "Text", not part of the button's own object.
  AddLabel(e, go->transform(), "Text", caption);
  return button;
}

ui::InputField* AddInput(Engine& e, Transform& parent, const std::string& name,
                         const std::string& placeholder, bool password) {
  auto* input = Panel(e, parent, name)->AddComponent<ui::InputField>();
  input->placeholder = placeholder;
  // Other fields keep the content type that the component starts with.
  if (password) input->contentType = ui::InputField::ContentType::Password;
  return input;
}

// Fills the login UI component's pointers as it creates the widgets and returns the outer panel,
// which the caller stores elsewhere. The sign-in and sign-up forms share one sliding parent, so
// moving that parent moves both.
GameObject* BuildLoginPanel(Engine& e, Transform& canvas, LoginUIManager& ui) {
  GameObject* login = Panel(e, canvas, "Login");
  GameObject* slide = Panel(e, login->transform(), "VornakLogin");
  ui.vornakLoginPanelTransform = slide;

  GameObject* signIn = Panel(e, slide->transform(), "SignIn");
  ui.vornakLoginSignInArea = signIn;
  ui.vornakLoginSignInAreaUsernameInput = AddInput(e, signIn->transform(), "Username", "Username", false);
  ui.vornakLoginSignInAreaPasswordInput = AddInput(e, signIn->transform(), "Password", "Password", true);
  AddButton(e, signIn->transform(), "SignInButton", "Sign In", &ui, "OnClickSignInButtonOnVornakLogin");
  AddButton(e, signIn->transform(), "SignUpButton", "Sign Up", &ui,
            "OnClickGoToSignUpPanelButtonOnVornakLogin");

  GameObject* signUp = Panel(e, slide->transform(), "SignUp");
  ui.vornakLoginSignUpArea = signUp;
  ui.vornakLoginSignUpAreaUsernameInput = AddInput(e, signUp->transform(), "Username", "Username", false);
  ui.vornakLoginSignUpAreaPasswordInput = AddInput(e, signUp->transform(), "Password", "Password", true);
  ui.vornakLoginSignUpAreaRePasswordInput =
      AddInput(e, signUp->transform(), "RePassword", "Re-password", true);
  AddButton(e, signUp->transform(), "RegisterButton", "Register", &ui, "OnClickSignUpButtonOnVornakLogin");
  AddButton(e, signUp->transform(), "BackButton", "Back", &ui, "OnClickBackButtonOnVornakLogin");
  // Both forms are built up front and only sign-in starts active; the sign-up inputs already exist
  // and are stored while their form is hidden.
  signUp->SetActive(false);

  // Parented to the outer panel instead of the sliding one, so these two buttons stay in place
  // when the forms move.
  AddButton(e, login->transform(), "GuestButton", "Play as Guest", &ui, "OnClickLoginAsGuestButton");
  AddButton(e, login->transform(), "FacebookButton", "Login with Facebook", &ui,
            "OnClickLoginAsFacebookButton");
  return login;
}

}  // namespace

void StartSceneBuilder::SignSocialTokensWithDataFolderKey() {
  // The pointer form of dynamic_cast gives null for another kind of network instead of throwing,
  // and the next line then leaves it alone. A signer that is already set also stays, so a second
  // call changes nothing.
  auto* local = dynamic_cast<services::LocalSocialNetwork*>(&services::SocialNetwork::Current());
  if (!local || local->hasSigner()) return;
  // Folder and file layer are fixed now and copied into the signer; a token signed later still
  // uses the folder that was current at this call.
  const std::string folder = engine::Application::persistentDataPath();
  std::shared_ptr<services::FileLayer> files = services::Files::Shared();
  // Read once, at the first token: the same file the embedded backend opens in that folder.
  auto key = std::make_shared<std::optional<std::string>>();
  // The key cache sits behind a shared pointer because a lambda's captured copies are const, and
  // because copies of the signer then share one cached key.
  local->SetSigner([folder, files, key](const std::string& userId, std::int64_t expiresAt) {
    // The cache is filled only after a successful load. A failed one leaves it empty, so the next
    // token request tries the file again.
    if (!*key) {
      std::string error;
      // With no data folder the load is skipped altogether, and the log line below names that
      // cause instead of the empty error text.
      const auto settings =
          folder.empty() ? std::nullopt : backend::BackendSettings::Load(*files, folder, &error);
      if (!settings) {
        engine::Debug::LogError("social: no signing key (" + (folder.empty() ? "no data folder" : error) +
                                ")");
        return std::string();
      }
      *key = settings->socialTokenKey;
    }
    // The first star goes through the shared pointer, the second through the optional. The
    // optional holds a value here because the branch above either filled it or returned.
    return backend::SocialToken::Sign(**key, userId, expiresAt);
  });
}

void StartSceneBuilder::Register(engine::Engine& engine) {
  AdvertSettings adverts;
  try {
    // If Load throws, the assignment never happens and the default-constructed settings go on to
    // the next overload. Only DataError is caught; other exceptions reach the caller.
    adverts = AdvertSettings::Load();
  } catch (const engine::DataError& error) {
    engine::Debug::LogError(std::string("adverts: ") + error.what());
  }
  Register(engine, adverts);
}

void StartSceneBuilder::Register(engine::Engine& engine, const AdvertSettings& adverts) {
  DialogSystemTemplate::Register(engine);
  GameServiceFacades::InstallForClient();
  SignSocialTokensWithDataFolderKey();
  StartServicesBuilder::Register(engine);
  // The settings are captured by value because the callback runs after this function has returned,
  // when the caller's object may be gone.
  engine.scenes().Register(kBuildIndex, kSceneName, [adverts](engine::Engine& e) { Build(e, adverts); });
}

void StartSceneBuilder::Build(engine::Engine& e, const AdvertSettings& adverts) {
  auto* store = e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
  store->IsDontDestroyOnLoad = true;

  auto* ads = e.CreateGameObject("ADSManager")->AddComponent<ADSManager>();
  ads->IsDontDestroyOnLoad = true;
  // ADSManager::Start passes the key to the service and the first loads use the unit ids, so all
  // three have to be set before that component starts.
  ads->sdkKey = adverts.sdkKey;
  ads->interstitialAdUnitId = adverts.interstitialAdUnitId;
  ads->rewardedAdUnitId = adverts.rewardedAdUnitId;
  // The rewarded-video facade, kept across scene loads by its own creation step.
  e.CreateGameObject("KilnAds")->AddComponent<KilnAds>();

  GameObject* faderObject = e.CreateGameObject("ScreenFader");
  auto* fadeImage = faderObject->AddComponent<ui::Image>();
  fadeImage->setColor(ui::Color::black());
  faderObject->AddComponent<ScreenFader>()->fadeImage = fadeImage;

  auto* sound = e.CreateGameObject("SoundController")->AddComponent<SoundController>();
  // Produces "Channel0" and "Channel1" as children of the controller, so a channel's number is
  // also its index in audioSources.
  for (int i = 0; i < 2; ++i) {
    GameObject* channel = e.CreateGameObject("Channel" + std::to_string(i), &sound->transform());
    sound->audioSources.push_back(channel->AddComponent<audio::AudioSource>());
  }
  // Copied after the loop, since an earlier copy would miss the channels. Both lists refer to the
  // same two sources.
  sound->ayarlanacakKaynaklar = sound->audioSources;
  sound->clickSound = audio::ClipLibrary::Current().Register("click", 0.15f);

  GameObject* blockerSwitch = e.CreateGameObject("NuvioRaycastBlocker");
  // The component sits on the parent and the panel is its child, so the panel can be switched off
  // without deactivating the component that controls it.
  GameObject* blocker = Panel(e, blockerSwitch->transform(), "RaycastBlocker");
  blocker->AddComponent<ui::Image>()->setAlpha(0.f);
  blockerSwitch->AddComponent<NuvioRaycastBlocker>()->blocker = blocker;

  StartServicesBuilder::Build(e);

  e.CreateGameObject("LoginManager")->AddComponent<LoginManager>();
  // Created before the login panel because BuildLoginPanel writes into it and makes it the target
  // of the panel's buttons.
  auto* loginUi = e.CreateGameObject("LoginUIManager")->AddComponent<LoginUIManager>();

  GameObject* canvas = e.CreateGameObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  auto* splash = Panel(e, canvas->transform(), "SplashScene")->AddComponent<SplashScene>();
  splash->privacyPolicyUrl = kPrivacyPolicyUrl;

  GameObject* loading = Panel(e, canvas->transform(), "Loading");
  AddLabel(e, loading->transform(), "Text", "Loading...");
  splash->sliderDegeri = Panel(e, loading->transform(), "Slider")->AddComponent<ui::ProgressBar>();
  splash->loadingGO = loading;
  // Hidden once its label and bar are attached; the pointers stored in the splash component remain
  // valid while the panel is inactive.
  loading->SetActive(false);

  // The login panel is shared between two components: the splash component holds the whole panel,
  // the login UI component its sliding part, forms and inputs.
  splash->loginGo = BuildLoginPanel(e, canvas->transform(), *loginUi);

  GameObject* privacy = Panel(e, canvas->transform(), "Privacy");
  AddLabel(
      e, privacy->transform(), "Text",
      "We use your data to run the game, show adverts and improve it. Please read and accept our privacy "
      "policy to play.");
  // These two buttons call the splash component, unlike the login buttons, which call the login UI
  // component.
  AddButton(e, privacy->transform(), "AcceptButton", "Accept", splash, "AcceptPrivacy");
  AddButton(e, privacy->transform(), "ReadButton", "Read", splash, "ReadPolicy");
  splash->privacyGO = privacy;
  privacy->SetActive(false);
}
