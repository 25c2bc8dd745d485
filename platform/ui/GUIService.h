// The immediate-mode GUI of one client (GUI.h, GUILayout.h): it opens a drawing pass each frame around
// the OnGUI step, keeps the record of the last pass, and takes the clicks and drags that tests and the
// headless pilot queue for the player.
//
// Callers may rely on:
// - A pass opens in the AfterLate phase, right before every component's OnGUI, and closes at the end
//   of the frame; lastPass() is then what that frame showed (an empty record before the first pass).
//   A service made during a frame opens its first pass at once.
// - Click and Drag are queued; each pass takes at most one, in order, so queued events play over as
//   many frames as they need and none is lost. Points are screen pixels from the top-left corner.
// - An event is aimed at what the last pass showed, as a player touches what is on screen: it goes to
//   the window on top at its start point (the lowest depth; of equal depths the one drawn last), or,
//   outside every window, to the button, slider or scroll bar on top there; inside a window to the
//   topmost of its controls there. The control takes it when the pass draws it again (the same window,
//   the same place among the window's controls, the same kind) and it is enabled; anything else under
//   the point gets nothing, so a disabled button or a window's empty part swallows a click. An event
//   with nothing under it is dropped.
// - A click presses a button; on a slider or scroll bar it acts as a drag that ends where it started.
//   A drag presses a button only when it also ends on it; it moves a slider's thumb to its end point
//   and a scroll bar by its length (scaled from the bar to the content).
#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/ui/GUIPass.h"
#include "platform/ui/detail/GUIFrame.h"

namespace ui {

class GUIService {
 public:
  GUIService();  // an engine service; joins the frame through an AfterLate and an EndOfFrame hook
  GUIService(const GUIService&) = delete;
  GUIService& operator=(const GUIService&) = delete;
  static GUIService& Current();

  // ---- the player --------------------------------------------------------------------------------
  void Click(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  // Clicks the middle of the part of `element` that shows; false (nothing queued) when none does.
  bool Click(const GUIPass::Element& element);
  // Clicks the nth button with that text in the last pass; false when there is none shown.
  bool ClickButton(std::string_view text, int nth = 0);
  // Drags a slider of the last pass from its thumb to where `value` lies; false when it is not shown.
  bool DragSlider(const GUIPass::Element& slider, float value);
  std::size_t queuedEvents() const { return queue_.size(); }

  // ---- the screen --------------------------------------------------------------------------------
  const GUIPass& lastPass() const { return last_; }
  std::uint64_t passCount() const { return passes_; }

  // ---- the pass (the hooks call these; GUI and GUILayout draw into frame()) ----------------------
  void BeginPass();
  void EndPass();
  bool inPass() const { return frame_.open; }
  detail::GUIFrame& frame() { return frame_; }
  // The current client's open pass, for a drawing call named `call`; nullptr (logged) outside one.
  static detail::GUIFrame* Drawing(const char* call);

 private:
  std::deque<detail::GUIEvent> queue_;
  GUIPass last_;
  detail::GUIFrame frame_;
  std::uint64_t passes_ = 0;
};

}  // namespace ui
