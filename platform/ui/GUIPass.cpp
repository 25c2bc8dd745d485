/*
 * Searches the recorded elements of a pass and prints them as text. The lookups scan in drawing
 * order and answer pointers into the elements vector, so these hold only until that vector changes
 * or the pass is gone.
 */
#include "platform/ui/GUIPass.h"

#include <cstdio>
#include <sstream>

namespace ui {

const char* GUIControlName(GUIControl kind) {
  switch (kind) {
    case GUIControl::Window: return "window";
    case GUIControl::Label: return "label";
    case GUIControl::Box: return "box";
    case GUIControl::Button: return "button";
    case GUIControl::HorizontalSlider: return "slider";
    case GUIControl::Texture: return "texture";
    case GUIControl::Group: return "group";
    case GUIControl::ScrollView: return "scrollview";
  }
  return "?";
}

const GUIPass::Element* GUIPass::Find(GUIControl kind, std::string_view text, int nth) const {
  for (const Element& e : elements) {
    // The count drops only on a match, since && stops at the first failed test. With nth 1 the
    // first match lowers it to 0 and the second is returned.
    if (e.kind == kind && e.text == text && nth-- == 0) return &e;
  }
  return nullptr;
}

std::vector<const GUIPass::Element*> GUIPass::FindAll(GUIControl kind) const {
  std::vector<const Element*> out;
  for (const Element& e : elements) {
    if (e.kind == kind) out.push_back(&e);
  }
  return out;
}

const GUIPass::Element* GUIPass::FindWindow(int id) const {
  for (const Element& e : elements) {
    // A window's own element carries its id in the window field, just like its contents, so the
    // kind has to tell them apart here and in InWindow.
    if (e.kind == GUIControl::Window && e.window == id) return &e;
  }
  return nullptr;
}

std::vector<const GUIPass::Element*> GUIPass::InWindow(int id) const {
  std::vector<const Element*> out;
  for (const Element& e : elements) {
    if (e.kind != GUIControl::Window && e.window == id) out.push_back(&e);
  }
  return out;
}

namespace {
// %g drops trailing zeros and keeps six significant digits: 12 prints as "12", while 1234567
// prints as "1.23457e+06".
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
}  // namespace

std::string GUIPass::Describe() const {
  std::ostringstream out;
  for (const Element& e : elements) {
    if (e.window >= 0 && e.kind != GUIControl::Window) out << "  ";
    out << GUIControlName(e.kind);
    if (e.kind == GUIControl::Window) out << ' ' << e.window;
    // Labels and buttons print their quotes even when the text is empty; other kinds leave them
    // out.
    if (!e.text.empty() || e.kind == GUIControl::Label || e.kind == GUIControl::Button) {
      out << " \"" << e.text << '"';
    }
    // A disabled label in a window, without a style name, reads: label "Hi" at 10,20 40x20
    // disabled, indented by two spaces.
    out << " at " << Number(e.local.x) << ',' << Number(e.local.y) << ' ' << Number(e.local.width) << 'x'
        << Number(e.local.height);
    if (e.depth != 0) out << " depth " << e.depth;
    if (!e.style.empty()) out << " style " << e.style;
    if (!e.enabled) out << " disabled";
    if (!(e.color == Color::white())) out << " tint " << ToHexRGBA(e.color);
    if (!e.text.empty() && !(e.textColor == Color::black())) out << " text " << ToHexRGBA(e.textColor);
    if (e.kind == GUIControl::HorizontalSlider) out << " value " << Number(e.value);
    if (e.kind == GUIControl::ScrollView)
      out << " scroll " << Number(e.scroll.x) << ',' << Number(e.scroll.y);
    if (!e.shown()) out << " hidden";
    if (e.activated) out << " activated";
    out << '\n';
  }
  return out.str();
}

}  // namespace ui
