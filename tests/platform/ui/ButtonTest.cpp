/*
 * Checks how a button runs the actions bound to it, either as a component with a method name or as
 * a callable. Clicks, pointer presses and pointer releases each have their own actions, and
 * RemoveAllListeners empties them. The Handlers component notes each call in a list, so the tests
 * can compare both what ran and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace {

// A handler component with named methods, as a menu controller has.
class Handlers : public engine::Component {
  // Maps each text name to a member function. Binding by name finds a method through this table,
  // so a method that is not added here can't be reached by its name.
  ENGINE_NAMED_METHODS(Handlers, engine::Component) {
    t.Add("Play", &Handlers::Play);
    t.Add("Down", &Handlers::Down);
    t.Add("Up", &Handlers::Up);
  }

 public:
  std::vector<std::string> calls;
  void Play() { calls.push_back("Play"); }
  void Down() { calls.push_back("Down"); }
  void Up() { calls.push_back("Up"); }
};

}  // namespace

TEST(Button, PressRunsItsActionsInOrderOnlyWhileEnabledAndLive) {
  engine::Engine e;
  auto* handlers = e.CreateGameObject("Menu")->AddComponent<Handlers>();
  engine::GameObject* go = e.CreateGameObject("PlayButton");
  auto* button = go->AddComponent<ui::Button>();
  button->AddOnClick(handlers, "Play");
  // Both kinds of binding go into one sequence and run in the order they were added, so "Play"
  // comes before "lambda".
  button->AddOnClick([&] { handlers->calls.push_back("lambda"); });

  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Play", "lambda"}));

  struct Case {
    const char* what;
    bool isEnabled, componentEnabled, objectActive;
  };
  // Each case turns off just one of the three switches, which shows that any one of them is enough
  // to stop the press.
  for (const Case& c :
       {Case{"disabled button", false, true, true}, Case{"disabled component", true, false, true},
        Case{"inactive object", true, true, false}}) {
    handlers->calls.clear();
    button->setIsEnabled(c.isEnabled);
    button->setEnabled(c.componentEnabled);
    go->SetActive(c.objectActive);
    EXPECT_FALSE(button->Press()) << c.what;
    EXPECT_TRUE(handlers->calls.empty()) << c.what;
    // All three switches go back on, so the next case again differs from a working button in one
    // thing only.
    button->setIsEnabled(true);
    button->setEnabled(true);
    go->SetActive(true);
  }
}

TEST(Button, ADestroyedTargetIsSkippedAndAnUnknownMethodIsLogged) {
  engine::Engine e;
  auto* gone = e.CreateGameObject("Gone")->AddComponent<Handlers>();
  auto* kept = e.CreateGameObject("Kept")->AddComponent<Handlers>();
  auto* button = e.CreateGameObject("Button")->AddComponent<ui::Button>();
  button->AddOnClick(gone, "Play");
  button->AddOnClick(kept, "Missing");
  button->AddOnClick(kept, "Play");
  // The button keeps its binding to the destroyed component. The step lets the engine finish the
  // removal before the press, and gone must not be used from here on.
  e.Destroy(&gone->gameObject());
  e.Step(0.02f);

  EXPECT_TRUE(button->Press());
  // Neither the dead target nor the unknown name ends the run: the third binding still executes,
  // exactly once, and Press still returns true.
  EXPECT_EQ(kept->calls, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "has no method Missing"));
}

TEST(Button, RemoveAllListenersLeavesNothingToRunAndRebindingStartsAfresh) {
  engine::Engine e;
  auto* handlers = e.CreateGameObject("Menu")->AddComponent<Handlers>();
  auto* button = e.CreateGameObject("Button")->AddComponent<ui::Button>();
  button->AddOnClick(handlers, "Play");
  button->AddOnClick([&] { handlers->calls.push_back("old"); });
  button->RemoveAllListeners();
  EXPECT_EQ(button->listenerCount(), 0u);
  // The result says that the button accepted the press, not that an action ran, so it is true even
  // with no listeners.
  EXPECT_TRUE(button->Press());
  EXPECT_TRUE(handlers->calls.empty());

  button->AddOnClick([&] { handlers->calls.push_back("new"); });
  button->Press();
  EXPECT_EQ(handlers->calls, (std::vector<std::string>{"new"}));
}

TEST(Button, PointerDownAndUpRunTheirOwnActionsAndAClickRunsNeither) {
  engine::Engine e;
  auto* handlers = e.CreateGameObject("HUD")->AddComponent<Handlers>();
  engine::GameObject* go = e.CreateGameObject("FireButton");
  auto* button = go->AddComponent<ui::Button>();
  button->AddOnPointerDown(handlers, "Down");
  button->AddOnPointerUp(handlers, "Up");
  EXPECT_TRUE(button->Press());
  EXPECT_TRUE(handlers->calls.empty()) << "a click is neither a press nor a release";
  EXPECT_TRUE(button->PointerDown());
  EXPECT_TRUE(button->PointerUp());
  EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Down", "Up"}));
  go->SetActive(false);
  // An inactive object refuses both pointer events, and the list stays at the two calls made
  // before.
  EXPECT_FALSE(button->PointerDown());
  EXPECT_FALSE(button->PointerUp());
  EXPECT_EQ(handlers->calls.size(), 2u);
  go->SetActive(true);
  button->RemoveAllListeners();
  // The event is accepted again, but the "Down" binding is gone too: RemoveAllListeners covers the
  // pointer actions as well as the clicks.
  EXPECT_TRUE(button->PointerDown());
  EXPECT_EQ(handlers->calls.size(), 2u);
}
