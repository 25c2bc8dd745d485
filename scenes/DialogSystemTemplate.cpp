/*
 * Builds the dialog system's object tree in code and joins its components by pointer. Register
 * only stores a builder; the tree comes into being when the engine runs it. That builder makes the
 * canvas root, fills both pools with a first entry, hands the DialogSystem callbacks for further
 * copies, and adds the loading overlay last. No object is deactivated on the way.
 */
#include "scenes/DialogSystemTemplate.h"

#include <string>

#include "core/dialogs/DialogSystem.h"
#include "core/dialogs/DialogSystemLoadingRotator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

ui::Label* AddLabel(engine::Engine& e, engine::Transform& parent, const std::string& name, int fontSize) {
  auto* go = e.CreateGameObject(name, &parent);
  go->AddComponent<ui::RectTransform>();
  auto* label = go->AddComponent<ui::Label>();
  label->setFontSize(fontSize);
  return label;
}

// Returns the button's object and passes its label back through `caption`, because Dialog keeps
// the two in separate fields.
engine::GameObject* AddButton(engine::Engine& e, engine::Transform& parent, const std::string& name,
                              ui::Label*& caption) {
  auto* go = e.CreateGameObject(name, &parent);
  go->AddComponent<ui::RectTransform>();
  go->AddComponent<ui::Image>();
  go->AddComponent<ui::Button>();
  caption = AddLabel(e, go->transform(), "Text", 22);
  return go;
}

}  // namespace

Dialog* DialogSystemTemplate::BuildDialog(engine::Engine& e, engine::Transform& parent) {
  auto* go = e.CreateGameObject("Dialog", &parent);
  auto* rect = go->AddComponent<ui::RectTransform>();
  rect->sizeDelta = {640.f, 360.f};
  go->AddComponent<ui::Image>();
  auto* d = go->AddComponent<Dialog>();
  d->Title = AddLabel(e, go->transform(), "Title", 30);
  d->Body = AddLabel(e, go->transform(), "Body", 24);
  // One variable serves all three buttons: each AddButton call overwrites it, so it must be copied
  // to the matching text field before the next call.
  ui::Label* caption = nullptr;
  d->Button1 = AddButton(e, go->transform(), "Button1", caption);
  d->Button1Text = caption;
  d->Button2 = AddButton(e, go->transform(), "Button2", caption);
  d->Button2Text = caption;
  d->Button3 = AddButton(e, go->transform(), "Button3", caption);
  d->Button3Text = caption;
  return d;
}

Notify* DialogSystemTemplate::BuildNotify(engine::Engine& e, engine::Transform& parent) {
  auto* go = e.CreateGameObject("Notify", &parent);
  auto* rect = go->AddComponent<ui::RectTransform>();
  // Uses the toast's own constant, so the starting place stays in step with Notify if that value
  // changes.
  rect->anchoredPosition = {0.f, Notify::DownPosY};
  rect->sizeDelta = {400.f, 60.f};
  go->AddComponent<ui::CanvasGroup>();
  go->AddComponent<ui::Image>();
  auto* n = go->AddComponent<Notify>();
  n->Content = AddLabel(e, go->transform(), "Content", 24);
  return n;
}

void DialogSystemTemplate::Register(engine::Engine& engine) {
  engine.RegisterTemplate(DialogSystem::kTemplateName, [](engine::Engine& e) {
    auto* root = e.CreateGameObject(DialogSystem::kTemplateName);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 100;  // above every scene's own canvas
    auto* ds = root->AddComponent<DialogSystem>();
    ds->DialogList.emplace_back(BuildDialog(e, root->transform()));
    ds->NotifyList.emplace_back(BuildNotify(e, root->transform()));
    // The callbacks hold the engine by reference, so it must outlive any call to them; the parent
    // is chosen at each call.
    ds->dialogCopy = [&e](engine::Transform& parent) { return BuildDialog(e, parent); };
    ds->notifyCopy = [&e](engine::Transform& parent) { return BuildNotify(e, parent); };

    // Created after the dialog and the toast, so it is a later child of the root and covers them;
    // built earlier, it would lie beneath them.
    auto* loading = e.CreateGameObject("LoadingArea", &root->transform());
    loading->AddComponent<ui::RectTransform>();
    auto* shade = loading->AddComponent<ui::Image>();
    shade->setColor(ui::Color(0.f, 0.f, 0.f, 0.6f));
    auto* spinner = e.CreateGameObject("Spinner", &loading->transform());
    spinner->AddComponent<ui::RectTransform>();
    spinner->AddComponent<ui::Image>();
    spinner->AddComponent<DialogSystemLoadingRotator>();
    ds->LoadingArea = loading;
    ds->LoadingCommentText = AddLabel(e, loading->transform(), "Comment", 26);
    return root;
  });
}
