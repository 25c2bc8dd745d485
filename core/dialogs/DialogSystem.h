// The game's one place for dialogs with zero to three buttons, toasts that slide up and fade, and a
// full-screen loading overlay with a spinning picture and a comment line.
//
// One instance per client, made on first use from the app's template "DialogSystem" and kept across
// scene loads. Callers may rely on:
// - Every static operation works on Instance(), which runs Init() when there is none yet; without the
//   template (an error is logged) there is no instance and the operations do nothing (ShowDialog and
//   Notify answer nullptr).
// - Dialogs and toasts come from pools: the first free entry in list order is used (a reused toast is
//   drawn on top of the others, a reused dialog keeps its place); with none free, a copy of the first
//   entry is made, drawn on top and added to the pool, and the loading overlay is put on top again, so
//   it stays above every dialog and toast. Pools grow without limit and never shrink.
// - A dialog shows as many buttons as asked; every button's earlier actions are removed, and each shown
//   button runs its action (when given) and then, with AutoClose, closes the dialog. A dialog without
//   buttons, or without AutoClose, stays until it is closed (Dialog::Close, CloseAllDialogs).
// - ShowLoading sets the comment and shows the overlay, and turns the widget-kit touch blocker
//   (NuvioRaycastBlocker) on when one exists; HideLoading hides the overlay and turns the blocker off.
// - Actions run on the main thread; a dialog's action is skipped once the dialog is gone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"
#include "core/dialogs/Notify.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"

class DialogSystem : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kTemplateName = "DialogSystem";

  std::vector<engine::Ref<Dialog>> DialogList;
  std::vector<engine::Ref<::Notify>> NotifyList;
  engine::Ref<engine::GameObject> LoadingArea;
  engine::Ref<ui::Label> LoadingCommentText;
  // How the template makes one more entry like its first (the copy of the first entry's object), under
  // the given parent.
  std::function<Dialog*(engine::Transform& parent)> dialogCopy;
  std::function<::Notify*(engine::Transform& parent)> notifyCopy;

  static DialogSystem* Instance();
  static void Init();

  bool IsAnyActiveDialog() const;
  bool IsLoadingShown() const { return LoadingArea && LoadingArea->activeSelf(); }

  static void CloseAllDialogs();
  static void ShowLoading(const std::string& comment);
  static void HideLoading();
  static ::Notify* Notify(const std::string& Content);
  static Dialog* ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body);
  static Dialog* ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body,
                            const std::string& Button1Text, Action OnClickButton1);
  static Dialog* ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body,
                            const std::string& Button1Text, const std::string& Button2Text,
                            Action OnClickButton1, Action OnClickButton2);
  static Dialog* ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body,
                            const std::string& Button1Text, const std::string& Button2Text,
                            const std::string& Button3Text, Action OnClickButton1, Action OnClickButton2,
                            Action OnClickButton3);

 private:
  void closeAllDialogs();
  void showLoading(const std::string& comment);
  void hideLoading();
  ::Notify* showNotify(const std::string& content);
  Dialog* showDialog(bool autoClose, const std::string& title, const std::string& body,
                     const std::vector<std::string>& captions, const std::vector<Action>& actions);
  Dialog* TakeDialog();
  ::Notify* TakeNotify();
  // Puts a fresh copy of the first entry on top of everything but the overlay.
  void PlaceCopy(engine::GameObject& copy);

  static thread_local engine::Ref<DialogSystem> _instance;
};
