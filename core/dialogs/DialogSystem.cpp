/*
 * Keeps the single dialog system and lends out its pooled dialogs and toasts. The static calls
 * fetch the instance, creating it if needed, and pass the work to the lower-case methods. Those
 * take a free entry from a pool or copy the first one, fill it and clear isUseable, which marks it
 * as taken until its Close. The first entry of each list therefore serves as the pattern for the
 * others and must stay in place.
 */
#include "core/dialogs/DialogSystem.h"

#include "core/singletons/NuvioRaycastBlocker.h"
#include "platform/ui/Button.h"

thread_local engine::Ref<DialogSystem> DialogSystem::_instance;

// A failed Init leaves _instance empty, so this can return null, and the next call tries again.
DialogSystem* DialogSystem::Instance() {
  if (!_instance) Init();
  return _instance.get();
}

// Does nothing while an instance exists. The reference is set only after the template's copy
// proves to have a DialogSystem; otherwise the copy is destroyed and _instance stays empty.
void DialogSystem::Init() {
  if (_instance) return;
  engine::Engine& e = engine::Engine::Current();
  engine::GameObject* go = e.Instantiate(kTemplateName);
  if (!go) return;
  go->setName(kTemplateName);
  DialogSystem* ds = go->GetComponent<DialogSystem>();
  if (!ds) {
    engine::Debug::LogError(std::string("The template ") + kTemplateName + " has no DialogSystem");
    e.Destroy(go);
    return;
  }
  _instance = ds;
  e.DontDestroyOnLoad(go);
  if (ds->LoadingArea) ds->LoadingArea->SetActive(false);
  // Closing the first entries hides them and marks them free, so the first request reuses them
  // instead of making a copy.
  if (!ds->DialogList.empty() && ds->DialogList.front()) ds->DialogList.front()->Close();
  if (!ds->NotifyList.empty() && ds->NotifyList.front()) {
    ds->NotifyList.front()->Close();
    // PlayAnim works with the cached components, so they must be found before the first toast is
    // shown.
    ds->NotifyList.front()->CacheComponents();
  }
}

bool DialogSystem::IsAnyActiveDialog() const {
  for (const auto& d : DialogList) {
    if (d && !d->isUseable) return true;
  }
  return false;
}

// ---- static forwarders ----

void DialogSystem::CloseAllDialogs() {
  if (DialogSystem* ds = Instance()) ds->closeAllDialogs();
}

void DialogSystem::ShowLoading(const std::string& comment) {
  if (DialogSystem* ds = Instance()) ds->showLoading(comment);
}

void DialogSystem::HideLoading() {
  if (DialogSystem* ds = Instance()) ds->hideLoading();
}

::Notify* DialogSystem::Notify(const std::string& Content) {
  DialogSystem* ds = Instance();
  return ds ? ds->showNotify(Content) : nullptr;
}

// Empty caption and action lists make showDialog hide all three buttons.
Dialog* DialogSystem::ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body) {
  DialogSystem* ds = Instance();
  return ds ? ds->showDialog(AutoClose, Title, Body, {}, {}) : nullptr;
}

Dialog* DialogSystem::ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body,
                                 const std::string& Button1Text, Action OnClickButton1) {
  DialogSystem* ds = Instance();
  return ds ? ds->showDialog(AutoClose, Title, Body, {Button1Text}, {std::move(OnClickButton1)}) : nullptr;
}

Dialog* DialogSystem::ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body,
                                 const std::string& Button1Text, const std::string& Button2Text,
                                 Action OnClickButton1, Action OnClickButton2) {
  DialogSystem* ds = Instance();
  return ds ? ds->showDialog(AutoClose, Title, Body, {Button1Text, Button2Text},
                             {std::move(OnClickButton1), std::move(OnClickButton2)})
            : nullptr;
}

Dialog* DialogSystem::ShowDialog(bool AutoClose, const std::string& Title, const std::string& Body,
                                 const std::string& Button1Text, const std::string& Button2Text,
                                 const std::string& Button3Text, Action OnClickButton1, Action OnClickButton2,
                                 Action OnClickButton3) {
  DialogSystem* ds = Instance();
  return ds ? ds->showDialog(
                  AutoClose, Title, Body, {Button1Text, Button2Text, Button3Text},
                  {std::move(OnClickButton1), std::move(OnClickButton2), std::move(OnClickButton3)})
            : nullptr;
}

// ---- the instance's work ----

void DialogSystem::closeAllDialogs() {
  for (const auto& d : DialogList) {
    if (d) d->Close();
  }
}

void DialogSystem::showLoading(const std::string& comment) {
  if (LoadingCommentText) LoadingCommentText->setText(comment);
  if (LoadingArea) LoadingArea->SetActive(true);
  if (NuvioRaycastBlocker* blocker = NuvioRaycastBlocker::Instance()) blocker->SetActive(true);
}

// Calls are not counted: one HideLoading ends the overlay however many times ShowLoading was
// called.
void DialogSystem::hideLoading() {
  if (LoadingArea) LoadingArea->SetActive(false);
  if (NuvioRaycastBlocker* blocker = NuvioRaycastBlocker::Instance()) blocker->SetActive(false);
}

void DialogSystem::PlaceCopy(engine::GameObject& copy) {
  engine::Transform& t = copy.transform();
  t.SetParent(&transform(), false);
  t.SetAsLastSibling();
  t.setLocalScale(engine::vec3::one);
  t.setLocalRotation(engine::IdentityQuat());
  // This must come after the copy's own move to last place, or the new copy would be drawn over
  // the overlay.
  if (LoadingArea) LoadingArea->transform().SetAsLastSibling();
}

// Returns an entry that still counts as free; showDialog marks it as taken once it is filled. Null
// means that no entry was free and no copy could be made, because the list is empty, its first
// entry is gone, or dialogCopy is unset or returned null.
Dialog* DialogSystem::TakeDialog() {
  for (const auto& d : DialogList) {
    if (d && d->isUseable) return d.get();
  }
  if (DialogList.empty() || !DialogList.front() || !dialogCopy) return nullptr;
  engine::Transform* parent = DialogList.front()->transform().parent();
  Dialog* copy = dialogCopy(parent ? *parent : transform());
  if (!copy) return nullptr;
  copy->gameObject().setName(DialogList.front()->gameObject().name() + "(Clone)");
  PlaceCopy(copy->gameObject());
  copy->isUseable = true;
  DialogList.emplace_back(copy);
  return copy;
}

::Notify* DialogSystem::TakeNotify() {
  for (const auto& n : NotifyList) {
    if (n && n->isUseable) {
      // Later siblings are drawn on top, so the newest toast covers older ones that are still
      // fading.
      n->transform().SetAsLastSibling();
      return n.get();
    }
  }
  if (NotifyList.empty() || !NotifyList.front() || !notifyCopy) return nullptr;
  engine::Transform* parent = NotifyList.front()->transform().parent();
  ::Notify* copy = notifyCopy(parent ? *parent : transform());
  if (!copy) return nullptr;
  copy->gameObject().setName(NotifyList.front()->gameObject().name() + "(Clone)");
  PlaceCopy(copy->gameObject());
  copy->isUseable = true;
  // A copy made after Init has not been through the caching there, and without it PlayAnim would
  // start no animation.
  copy->CacheComponents();
  NotifyList.emplace_back(copy);
  return copy;
}

::Notify* DialogSystem::showNotify(const std::string& content) {
  ::Notify* n = TakeNotify();
  if (!n) return nullptr;
  // Taken from here on; the Close at the end of the animation frees the toast again.
  n->isUseable = false;
  n->PlayAnim(content);
  return n;
}

// Fills a pooled dialog and shows it last. A slot's button is shown when a caption exists for its
// index: with two captions, slots 0 and 1 are shown, while slot 2 gets an empty text and is
// hidden. Labels or buttons the dialog lacks are skipped.
Dialog* DialogSystem::showDialog(bool autoClose, const std::string& title, const std::string& body,
                                 const std::vector<std::string>& captions,
                                 const std::vector<Action>& actions) {
  Dialog* d = TakeDialog();
  if (!d) return nullptr;
  if (d->Title) d->Title->setText(title);
  if (d->Body) d->Body->setText(body);
  const engine::Ref<ui::Label> texts[] = {d->Button1Text, d->Button2Text, d->Button3Text};
  const engine::Ref<engine::GameObject> buttons[] = {d->Button1, d->Button2, d->Button3};
  // The click handlers hold this reference rather than the bare pointer, so they can tell when the
  // dialog has been destroyed.
  engine::Ref<Dialog> self(d);
  // Runs over all three slots, not just the captions given, because a reused dialog still carries
  // the texts and actions of its last use.
  for (std::size_t i = 0; i < 3; ++i) {
    const bool shown = i < captions.size();
    if (texts[i]) texts[i]->setText(shown ? captions[i] : std::string());
    if (!buttons[i]) continue;
    buttons[i]->SetActive(shown);
    ui::Button* button = buttons[i]->GetComponent<ui::Button>();
    if (!button) continue;
    // Comes before the shown test so that hidden buttons lose their old actions too.
    button->RemoveAllListeners();
    if (!shown) continue;
    Action action = i < actions.size() ? actions[i] : Action();
    button->AddOnClick([self, action, autoClose] {
      if (!self) return;
      if (action) action();
      // The action may have destroyed the dialog, so self is tested again. Closing comes after the
      // action, which means a dialog opened by the action takes another entry, as this one still
      // counts as in use.
      if (autoClose && self) self->Close();
    });
  }
  d->isUseable = false;
  d->gameObject().SetActive(true);
  return d;
}
