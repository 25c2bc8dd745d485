/*
 * Checks the immediate-mode GUI, in which components redraw every control from OnGUI in each pass.
 * A pass is recorded as elements with their rectangles, style and state, and the tests read the
 * latest one through shown(). Clicks and drags are queued and handled by later passes, one event
 * each, so a test draws a frame, queues input at places found in that pass, then steps again.
 * Clipping, layout, depth order and misuse outside or inside OnGUI are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GUILayout.h"
#include "platform/ui/GUIService.h"

namespace {
using ui::GUI;
using ui::GUIControl;
using ui::GUILayout;
using ui::Rect;

class Drawer : public engine::Component {
 public:
  std::function<void()> draw;
  void OnGUI() override {
    // An empty std::function throws when called, so a drawer without a function draws nothing.
    if (draw) draw();
  }
};

struct GUIFixture : ::testing::Test {
  engine::Engine e;
  ui::GUIService& gui = ui::GUIService::Current();
  std::shared_ptr<ui::GUISkin> skin = std::make_shared<ui::GUISkin>();

  void SetUp() override {
    skin->name = "Legacy";
    // Without padding a window's content starts at its corner, so a control's screen position is
    // simply the window's position plus its local one.
    skin->window.padding = ui::RectOffset(0, 0, 0, 0);
    skin->label.fontSize = 14;
    skin->label.normal.textColor = ui::Color::white();
    // The four pixels on each side explain the item boxes further down: content in a box 200 wide
    // is 192 wide and starts 4 in.
    skin->box.padding = ui::RectOffset(4, 4, 4, 4);
  }
  Drawer* AddDrawer(std::function<void()> draw) {
    auto* d = e.CreateGameObject("Drawer")->AddComponent<Drawer>();
    d->draw = std::move(draw);
    return d;
  }
  void Frame() { e.Step(1.f / 60.f); }
  const ui::GUIPass& shown() const { return gui.lastPass(); }
};

// The options window of the legacy settings, as its component draws it.
struct OptionsWindow {
  std::shared_ptr<ui::GUISkin> skin;
  // Starts at the first of two resolutions, so "<" begins disabled and ">" enabled. One step to
  // the right reverses both.
  int selectedResolution = 0;
  int resolutions = 2;
  float sensitivity = 1.5f;
  int saves = 0;
  ui::GUIStyle valueStyle{"createRoomOptions"};

  void OnGUI() {
    GUI::setDepth(150);
    GUI::setSkin(skin);
    // Centres the window on a 1920 by 1080 screen: 960 - 175 = 785 and 540 - 135 = 405.
    const Rect at{1920 / 2 - 175, 1080 / 2 - 135, 350, 270};
    GUI::Window(
        0, at,
        [this](int) {
          GUI::Label({15, 0, 300, 35}, "Options");
          GUI::Label({15, 40, 300, 30}, "Screen Resolution");
          // The setting applies to the controls drawn after it, so it is switched back on before
          // the next label. Otherwise that label would be drawn disabled as well.
          GUI::setEnabled(selectedResolution > 0);
          // Button returns true only in the pass that handles its click, so the state changes
          // right where the control is drawn.
          if (GUI::Button({15, 70, 25, 25}, "<")) --selectedResolution;
          GUI::setEnabled(true);
          GUI::Label({45, 70, 175, 25}, "1920 x 1080", valueStyle);
          GUI::setEnabled(selectedResolution < resolutions - 1);
          if (GUI::Button({225, 70, 25, 25}, ">")) ++selectedResolution;
          GUI::setEnabled(true);
          // The slider holds no value of its own. It takes the current one and returns the one to
          // keep, so dropping the result would lose a drag.
          sensitivity = GUI::HorizontalSlider({15, 195, 175, 25}, sensitivity, 0.1f, 7.f);
          if (GUI::Button({210, 230, 125, 25}, "Save")) ++saves;
        },
        "");
  }
};
}  // namespace

TEST_F(GUIFixture, EachPassRecordsTheWindowAndWhatItsCodeDrewWhere) {
  OptionsWindow options{skin};
  std::vector<int> depthsBefore, depthsAfter;
  AddDrawer([&] {
    // Read before the window code sets 150, so it shows the depth a pass starts with. The second
    // drawer reads the depth left behind by the first.
    depthsBefore.push_back(GUI::depth());
    options.OnGUI();
  });
  AddDrawer([&] { depthsAfter.push_back(GUI::depth()); });
  Frame();

  const ui::GUIPass& pass = shown();
  EXPECT_EQ(pass.frame, 1u);
  const ui::GUIPass::Element* window = pass.FindWindow(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->rect, Rect(785, 405, 350, 270));
  EXPECT_EQ(window->depth, 150);
  EXPECT_EQ(window->style, "window");

  const ui::GUIPass::Element* label = pass.Find(GUIControl::Label, "Screen Resolution");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->window, 0);
  EXPECT_EQ(label->local, Rect(15, 40, 300, 30));
  // The window stands at 785,405, so the local 15,40 becomes 800,445 on the screen.
  EXPECT_EQ(label->rect, Rect(800, 445, 300, 30));
  EXPECT_EQ(label->style, "label") << "the skin's label style";
  EXPECT_EQ(label->textColor, ui::Color::white());
  EXPECT_EQ(pass.Find(GUIControl::Label, "1920 x 1080")->style, "createRoomOptions");
  EXPECT_FALSE(pass.Find(GUIControl::Button, "<")->enabled);
  EXPECT_TRUE(pass.Find(GUIControl::Button, ">")->enabled);
  // A slider has no text, so it is looked up with an empty one.
  EXPECT_EQ(pass.Find(GUIControl::HorizontalSlider, "")->value, 1.5f);
  // Three labels, three buttons and the slider.
  EXPECT_EQ(pass.InWindow(0).size(), 7u);

  const std::string text = pass.Describe();
  EXPECT_NE(text.find("window 0 at 785,405 350x270 depth 150 style window\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  button \"<\" at 15,70 25x25 depth 150 style button disabled\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("  slider at 15,195 175x25 depth 150 style horizontalslider value 1.5\n"),
            std::string::npos)
      << text;

  // A setting holds for the rest of the pass; the next pass starts from the plain settings again.
  Frame();
  EXPECT_EQ(depthsBefore, (std::vector<int>{0, 0}));
  EXPECT_EQ(depthsAfter, (std::vector<int>{150, 150}));
}

TEST_F(GUIFixture, ClicksAndDragsReachTheEnabledControlUnderThem) {
  OptionsWindow options{skin};
  AddDrawer([&] { options.OnGUI(); });
  Frame();

  ASSERT_TRUE(gui.ClickButton("Save"));
  ASSERT_TRUE(gui.ClickButton(">"));
  // A whole drag, press to release, counts as a single queued event.
  ASSERT_TRUE(gui.DragSlider(*shown().Find(GUIControl::HorizontalSlider, ""), 3.5f));
  EXPECT_EQ(gui.queuedEvents(), 3u);
  Frame();
  EXPECT_EQ(options.saves, 1) << "one event a pass, in order";
  EXPECT_TRUE(shown().Find(GUIControl::Button, "Save")->activated);
  // Only the click on Save has been handled so far. The click on ">" waits for the next pass and
  // the drag for the one after.
  EXPECT_EQ(options.selectedResolution, 0);
  Frame();
  EXPECT_EQ(options.selectedResolution, 1);
  Frame();
  EXPECT_NEAR(options.sensitivity, 3.5f, 1e-4f);
  Frame();
  EXPECT_EQ(options.saves, 1) << "a click presses once";
  EXPECT_EQ(options.selectedResolution, 1);

  // ">" is now disabled: its click is swallowed, nothing behind it acts.
  EXPECT_FALSE(shown().Find(GUIControl::Button, ">")->enabled);
  // Returns true although the button is disabled: the result says that the click was queued, not
  // that it had an effect.
  ASSERT_TRUE(gui.ClickButton(">"));
  Frame();
  EXPECT_EQ(options.selectedResolution, 1);
  EXPECT_FALSE(shown().Find(GUIControl::Button, ">")->activated);

  // A click at the slider's start; a drag that leaves a button does not press it.
  const ui::GUIPass::Element slider = *shown().Find(GUIControl::HorizontalSlider, "");
  // The left end of the slider stands for its minimum, 0.1.
  gui.Click({slider.rect.x, slider.rect.center().y});
  const Rect save = shown().Find(GUIControl::Button, "Save")->rect;
  // Pressed in the middle of Save but released 5 pixels below it, so the button must not count it.
  gui.Drag(save.center(), {save.center().x, save.yMax() + 5});
  gui.Click({10, 10});  // on no window: dropped
  // Three passes for the three queued events.
  Frame();
  Frame();
  Frame();
  EXPECT_NEAR(options.sensitivity, 0.1f, 1e-6f);
  EXPECT_EQ(options.saves, 1);
  EXPECT_EQ(gui.queuedEvents(), 0u);
}

TEST_F(GUIFixture, TheWindowOnTopTakesTheClick) {
  struct Pane {
    int id, depth;
    Rect at;
    int pressed = 0;
  };
  std::vector<Pane> panes = {{1, 10, {100, 100, 200, 200}}, {2, 5, {150, 150, 200, 200}}};
  int screenPressed = 0;
  AddDrawer([&] {
    for (Pane& p : panes) {
      GUI::setDepth(p.depth);
      // The lambda captures a reference to the vector's element, which outlives the loop. It would
      // dangle if panes were resized while a pass is drawing.
      GUI::Window(
          p.id, p.at,
          [&p](int) {
            // The button fills its window, so a click that reaches the window at all is counted.
            if (GUI::Button({0, 0, 200, 200}, "fill")) ++p.pressed;
          },
          "");
    }
    // Puts the depth back to 0 for the screen's own button, which otherwise would take the depth
    // of the last pane.
    GUI::setDepth(0);
    if (GUI::Button({0, 0, 120, 120}, "corner")) ++screenPressed;
  });
  Frame();
  // Window 1 covers 100 to 300 on both axes and window 2 covers 150 to 350. So 175,175 lies in
  // both and 125,125 in window 1 only, just past the corner button that ends at 120. At 110,110
  // window 1 and the corner button overlap.
  struct Case {
    int depth1, depth2;
    engine::Vec2 at;
    int pressed1, pressed2, screen;
  };
  const Case cases[] = {
      {10, 5, {175, 175}, 0, 1, 0},   // the lower depth is on top
      {10, 20, {175, 175}, 1, 0, 0},  // depths changed between passes
      {7, 7, {175, 175}, 0, 1, 0},    // equal depths: the one drawn last
      {10, 5, {125, 125}, 1, 0, 0},   // only window 1 is there
      {10, 5, {50, 50}, 0, 0, 1},     // outside every window
      {-1, 5, {110, 110}, 1, 0, 0},   // window 1 above the screen's button
  };
  for (const Case& c : cases) {
    panes[0].depth = c.depth1;
    panes[1].depth = c.depth2;
    Frame();  // drawn with the new depths
    // Cleared after the frame that applies the depths, so the counts come only from the click
    // below.
    for (Pane& p : panes) p.pressed = 0;
    screenPressed = 0;
    gui.Click(c.at);
    Frame();
    EXPECT_EQ(panes[0].pressed, c.pressed1)
        << c.at.x << "," << c.at.y << " depths " << c.depth1 << "/" << c.depth2;
    EXPECT_EQ(panes[1].pressed, c.pressed2)
        << c.at.x << "," << c.at.y << " depths " << c.depth1 << "/" << c.depth2;
    EXPECT_EQ(screenPressed, c.screen) << c.at.x << "," << c.at.y;
  }
}

TEST_F(GUIFixture, GroupsAndScrollViewsClipWhatTheyHold) {
  engine::Vec2 scroll{0.f, 0.f};
  int pressed = 0;
  AddDrawer([&] {
    GUI::BeginGroup({10, 10, 100, 50});
    GUI::Label({90, 0, 40, 20}, "edge");
    GUI::Button({200, 0, 20, 20}, "outside");
    GUI::EndGroup();
    // The view is 100 by 100 and the content 84 by 400. The content is too tall, so a vertical bar
    // takes 16 pixels of the width. The 84 left over are just enough for the content, so no
    // horizontal bar is needed.
    scroll = GUI::BeginScrollView({300, 300, 100, 100}, scroll, {0, 0, 84, 400});
    if (GUI::Button({0, 250, 84, 20}, "deep")) ++pressed;
    GUI::EndScrollView();
  });
  Frame();
  const ui::GUIPass::Element* edge = shown().Find(GUIControl::Label, "edge");
  EXPECT_EQ(edge->rect, Rect(100, 10, 40, 20));
  // The label starts at 10 + 90 = 100, and the group ends at 110. Its rectangle keeps the full
  // width of 40, and the clip leaves 10 of it visible.
  EXPECT_EQ(edge->rect.Intersect(edge->clip), Rect(100, 10, 10, 20));
  // A button that is clipped away entirely can't be clicked, and the call reports that by
  // returning false.
  EXPECT_FALSE(gui.ClickButton("outside"));
  EXPECT_FALSE(gui.ClickButton("deep")) << "below the view";

  const ui::GUIPass::Element* view = shown().Find(GUIControl::ScrollView, "");
  EXPECT_TRUE(view->verticalBar);
  EXPECT_FALSE(view->horizontalBar);
  EXPECT_EQ(view->view, Rect(300, 300, 84, 100));
  // Half the bar's height is half the content: 50 pixels down the bar scroll 200 pixels.
  gui.Drag({392, 310}, {392, 360});
  Frame();
  EXPECT_EQ(scroll, engine::Vec2(0.f, 200.f));
  // The drag changes scroll in the pass that handles it. This further pass draws the content at
  // the new offset: 300 + 250 - 200 = 350.
  Frame();
  EXPECT_EQ(shown().Find(GUIControl::Button, "deep")->rect, Rect(300, 350, 84, 20));
  ASSERT_TRUE(gui.ClickButton("deep"));
  Frame();
  EXPECT_EQ(pressed, 1);
  gui.Drag({392, 310}, {392, 1000});
  Frame();
  // The furthest offset is the content height less the view height, 400 - 100 = 300.
  EXPECT_EQ(scroll, engine::Vec2(0.f, 300.f)) << "kept within the content";
}

TEST_F(GUIFixture, GUILayoutPlacesARowOfItemBoxesInAScrollView) {
  const std::vector<std::string> names = {"Glock", "Deagle", "MP5", "AK-47", "M4", "AWP"};
  engine::Vec2 scroll{0.f, 0.f};
  int bought = -1;
  ui::GUIStyle info{"hudInfo"};
  info.fontSize = 22;
  AddDrawer([&] {
    GUI::setSkin(skin);
    GUI::Window(
        0, {535, 365, 850, 350},
        [&](int) {
          GUI::Label({15, 0, 300, 35}, "Buy Menu");
          GUILayout::Space(75);
          // The two true arguments show both bars whatever the content size. Each takes 16 pixels,
          // so the 850 by 255 area leaves a view of 834 by 239.
          scroll = GUILayout::BeginScrollView(scroll, true, true, {GUILayout::Height(255)});
          GUILayout::BeginHorizontal();
          for (std::size_t i = 0; i < names.size(); ++i) {
            GUILayout::BeginVertical(GUI::SkinStyle("box"), {GUILayout::Width(200), GUILayout::Height(230)});
            GUILayout::Label(names[i], info);
            GUILayout::Label(std::to_string(100 * i) + " $", info);
            GUILayout::FlexibleSpace();
            // The first box says "Equipped", so the "Buy" buttons start at the second box. Match 0
            // belongs to item 1, and match 4 to item 5.
            if (GUILayout::Button(i == 0 ? "Equipped" : "Buy", {GUILayout::Height(25)}))
              bought = static_cast<int>(i);
            GUILayout::EndVertical();
          }
          GUILayout::EndHorizontal();
          GUILayout::EndScrollView();
        },
        "");
  });
  Frame();
  EXPECT_FALSE(e.log().Contains(engine::LogLevel::Error, "GUI"));

  const ui::GUIPass::Element* view = shown().Find(GUIControl::ScrollView, "");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->local, Rect(0, 75, 850, 255));
  EXPECT_EQ(view->view, Rect(535, 440, 834, 239));
  // Six boxes of 200 side by side, each 230 high.
  EXPECT_EQ(view->contentSize, engine::Vec2(1200.f, 230.f));
  const std::vector<const ui::GUIPass::Element*> boxes = shown().FindAll(GUIControl::Box);
  ASSERT_EQ(boxes.size(), names.size());
  // The second box starts one box width to the right, 535 + 200, and below the space of 75, at 365
  // + 75.
  EXPECT_EQ(boxes[1]->rect, Rect(735, 440, 200, 230));
  EXPECT_EQ(shown().Find(GUIControl::Label, "Deagle")->rect, Rect(739, 444, 192, 28));
  EXPECT_EQ(shown().Find(GUIControl::Label, "100 $")->rect, Rect(739, 472, 192, 28));
  // The flexible space pushes the button to the bottom of its box.
  EXPECT_EQ(shown().Find(GUIControl::Button, "Buy")->rect, Rect(739, 641, 192, 25));
  // The fifth box starts at 535 + 800 = 1335 and the view ends at 1369, so 34 pixels of it show.
  // The sixth starts at 1535, outside the view.
  EXPECT_TRUE(shown().Find(GUIControl::Button, "Buy", 3)->shown()) << "the fifth box shows in part";
  EXPECT_FALSE(shown().Find(GUIControl::Button, "Buy", 4)->shown());
  EXPECT_FALSE(gui.ClickButton("Buy", 4));

  // Scrolling by the bar, kept within the content (1200 - 834).
  gui.Drag({600, 687}, {900, 687});
  Frame();
  // Dragging 300 pixels along the bar would scroll further than 366, so the offset stops at that
  // limit.
  EXPECT_EQ(scroll, engine::Vec2(366.f, 0.f));
  Frame();
  // The sixth box has moved left by the offset: 535 + 1000 - 366 = 1169. Its button can now be
  // clicked.
  EXPECT_EQ(shown().Find(GUIControl::Box, "", 5)->rect, Rect(1169, 440, 200, 230));
  ASSERT_TRUE(gui.ClickButton("Buy", 4));
  Frame();
  EXPECT_EQ(bought, 5);
}

TEST_F(GUIFixture, CallsOutsideOnGUIDrawNothing) {
  Frame();
  // Outside a pass a button reports no press and a slider hands back the value it was given, so
  // the caller's state is unchanged. Each call logs its own error.
  EXPECT_FALSE(GUI::Button({0, 0, 10, 10}, "Early"));
  EXPECT_EQ(GUILayout::HorizontalSlider(0.5f, 0.f, 1.f), 0.5f);
  EXPECT_EQ(e.log().Count("GUI calls draw only from OnGUI"), 2);
  // A window inside a window, a window id twice, a group left open: logged, the pass goes on.
  AddDrawer([] {
    GUI::Window(
        3, {0, 0, 50, 50},
        [](int) {
          GUI::Window(
              4, {0, 0, 10, 10}, [](int) {}, "inner");
          // Nothing closes this group before the window's function returns, which is the third
          // mistake to be logged.
          GUILayout::BeginVertical();
        },
        "outer");
    GUI::Window(
        3, {60, 0, 50, 50}, [](int) {}, "again");
    GUI::Label({0, 100, 50, 20}, "after");
  });
  Frame();
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "windows do not nest"));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "drawn twice in one pass"));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "left open by its drawing function"));
  // Only the first window 3 is recorded. Neither the nested window nor the second use of the id
  // adds an element.
  EXPECT_EQ(shown().FindAll(GUIControl::Window).size(), 1u);
  EXPECT_NE(shown().Find(GUIControl::Label, "after"), nullptr);
}
