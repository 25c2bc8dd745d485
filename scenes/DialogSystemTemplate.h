// The app's template "DialogSystem": what the dialog system is made from on first use.
//
// Register puts the builder in the client's template list. The template is a screen-space canvas
// "DialogSystem" with a DialogSystem wired to:
// - "Dialog": its Dialog with "Title", "Body" and "Button1".."Button3" (a ui::Button each, with a
//   "Text" label), the first entry of the dialog pool;
// - "Notify": its Notify with a RectTransform, a CanvasGroup and the "Content" label (font 24), the
//   first entry of the toast pool;
// - "LoadingArea": a full-screen picture that catches touches, with "Spinner" (a
//   DialogSystemLoadingRotator) and "Comment", the overlay's comment label; drawn last.
// The pools' copies are built by the same functions as their first entries (BuildDialog,
// BuildNotify).
#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

class Dialog;
class Notify;

class DialogSystemTemplate {
 public:
  static void Register(engine::Engine& engine);
  static Dialog* BuildDialog(engine::Engine& engine, engine::Transform& parent);
  static Notify* BuildNotify(engine::Engine& engine, engine::Transform& parent);
};
