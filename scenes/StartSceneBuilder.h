// The start-up scene (build index 0, "Start"): what the editor placed there, written in code.
//
// Register puts the builder in the client's build list at index 0 (replacing a placeholder) and the
// template "DialogSystem" in its template list, installs the services' facades for the client
// (GameServiceFacades) and, when the client's social service is the embedded one without a signer,
// lets it sign with the key of the data folder's backend settings file, the file that the embedded
// backend and a backend_server of the same folder read. The advert settings are read then (a broken
// file is logged and leaves the advert manager without keys, so no advert ever loads).
// Build creates, inside the scene load's construction scope:
// - "SaveManager", "ADSManager" and the rewarded-video facade "KilnAds", all kept across scene loads
//   (a later visit's copies of the singletons remove themselves); "ScreenFader" (a black image);
//   "SoundController" with its two channels and the click; "NuvioRaycastBlocker" with its full-screen
//   "RaycastBlocker";
// - "NotificationManager" and "GPS_QIM", kept across scene loads (StartServicesBuilder);
// - "LoginManager" and "LoginUIManager" on objects of their own;
// - "Canvas" holding "SplashScene" and its three panels: "Canvas/Loading" (the bar "Slider"),
//   "Canvas/Login" (the sliding "VornakLogin" with the "SignIn" and "SignUp" forms, "GuestButton",
//   "FacebookButton") and "Canvas/Privacy" ("AcceptButton", "ReadButton"). The scene is built with the
//   login panel shown and the loading and privacy panels hidden, so the login choices are there when
//   nothing logs in by itself.
// Every button is bound by name to its handler.
#pragma once

#include <string>

namespace engine {
class Engine;
}

class AdvertSettings;

class StartSceneBuilder {
 public:
  static constexpr int kBuildIndex = 0;
  static constexpr const char* kSceneName = "Start";
  static constexpr const char* kPrivacyPolicyUrl = "https://torvo.example/privacy-policy";

  static constexpr const char* kLoadingPanel = "Canvas/Loading";
  static constexpr const char* kLoginPanel = "Canvas/Login";
  static constexpr const char* kPrivacyPanel = "Canvas/Privacy";
  static constexpr const char* kSignIn = "Canvas/Login/VornakLogin/SignIn";
  static constexpr const char* kSignUp = "Canvas/Login/VornakLogin/SignUp";

  static void Register(engine::Engine& engine);
  static void Register(engine::Engine& engine, const AdvertSettings& adverts);
  static void Build(engine::Engine& engine, const AdvertSettings& adverts);
  // Lets the embedded social service of the current client, when it has no signer yet, sign with the
  // data folder's backend key.
  static void SignSocialTokensWithDataFolderKey();
};
