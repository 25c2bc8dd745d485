// A skin of the immediate-mode GUI: the styles of its element kinds and its font.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/GUIStyle.h"

namespace ui {

struct GUISkin {
  std::string name;
  std::shared_ptr<Font> font;
  GUIStyle box{"box"};
  GUIStyle button{"button"};
  GUIStyle label{"label"};
  GUIStyle textField{"textfield"};
  GUIStyle toggle{"toggle"};
  GUIStyle window{"window"};
  GUIStyle scrollView{"scrollview"};
  GUIStyle horizontalSlider{"horizontalslider"};
  GUIStyle verticalScrollbar{"verticalscrollbar"};
};

}  // namespace ui
