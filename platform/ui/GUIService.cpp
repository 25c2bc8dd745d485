/*
 * Queued clicks and drags wait in queue_ until BeginPass hands the oldest one to the frame,
 * together with last_, the record that the input is aimed at. EndPass then replaces last_ with the
 * record of the pass it closes, so ClickButton looks up its button in what the previous pass drew.
 * The engine hooks drive both, and drawing calls reach the open frame through Drawing.
 */
#include "platform/ui/GUIService.h"

#include <algorithm>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace ui {

GUIService::GUIService() {
  engine::Engine& e = engine::Engine::Current();
  e.AddHook(engine::Phase::AfterLate, [this] { BeginPass(); });
  e.AddHook(engine::Phase::EndOfFrame, [this] { EndPass(); });
  BeginPass();  // made by a drawing call: that call belongs to this frame's pass
}

GUIService& GUIService::Current() {
  return engine::Engine::Current().Service<GUIService>();
}

detail::GUIFrame* GUIService::Drawing(const char* call) {
  GUIService& s = Current();
  if (s.frame_.open) return &s.frame_;
  engine::Debug::LogError(std::string(call) + ": GUI calls draw only from OnGUI");
  return nullptr;
}

void GUIService::Click(engine::Vec2 point) {
  queue_.push_back(detail::GUIEvent{false, point, point});
}

void GUIService::Drag(engine::Vec2 from, engine::Vec2 to) {
  queue_.push_back(detail::GUIEvent{true, from, to});
}

bool GUIService::Click(const GUIPass::Element& element) {
  if (!element.shown()) return false;
  Click(element.rect.Intersect(element.clip).center());
  return true;
}

bool GUIService::ClickButton(std::string_view text, int nth) {
  const GUIPass::Element* b = last_.Find(GUIControl::Button, text, nth);
  return b && Click(*b);
}

bool GUIService::DragSlider(const GUIPass::Element& slider, float value) {
  if (slider.kind != GUIControl::HorizontalSlider || !slider.shown()) return false;
  const Rect shown = slider.rect.Intersect(slider.clip);
  // The span keeps its sign, so a slider with max below min works too: min 10, max 0 and value 4
  // give -6 / -10 = 0.6 of the width. A zero span maps to the left edge instead of dividing by
  // zero.
  const float span = slider.max - slider.min;
  const auto at = [&](float v) {
    const float along = span != 0.f ? std::clamp((v - slider.min) / span, 0.f, 1.f) : 0.f;
    return engine::Vec2{slider.rect.x + along * slider.rect.width, shown.center().y};
  };
  // The drag starts on the thumb, kept on the part that shows (the right edge is outside the slider).
  engine::Vec2 from = at(slider.value);
  from.x = std::clamp(from.x, shown.x, shown.xMax() - 0.01f);
  // The end point is not held to the visible part, so a partly clipped slider can still be dragged
  // to a value whose place is hidden.
  Drag(from, at(value));
  return true;
}

void GUIService::BeginPass() {
  // Closing a leftover pass first makes its record the last_ that the event below is aimed at.
  if (frame_.open) EndPass();
  std::optional<detail::GUIEvent> event;
  if (!queue_.empty()) {
    event = queue_.front();
    queue_.pop_front();
  }
  const Rect screen{0.f, 0.f, static_cast<float>(engine::Screen::width()),
                    static_cast<float>(engine::Screen::height())};
  frame_.Begin(engine::Engine::Current().time().frameCount, event, last_, screen);
}

void GUIService::EndPass() {
  if (!frame_.open) return;
  last_ = frame_.End();
  ++passes_;
}

}  // namespace ui
