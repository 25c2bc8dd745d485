#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

// A handler that reads the whole row whenever one toggle changes.
class RowReader : public engine::Component {
  ENGINE_NAMED_METHODS(RowReader, engine::Component) {
    t.Add("Read", &RowReader::Read);
    t.Add("State", &RowReader::State);
  }

 public:
  std::vector<ui::Toggle*> row;
  std::vector<std::string> seen;  // one entry per call: the on/off pattern of the row
  std::vector<bool> states;
  void Read() {
    std::string s;
    for (ui::Toggle* t : row) s += t->isOn() ? '1' : '0';
    seen.push_back(s);
  }
  void State(bool on) { states.push_back(on); }
};

struct Row {
  engine::Engine e;
  ui::ToggleGroup* group = nullptr;
  std::vector<ui::Toggle*> toggles;
  RowReader* reader = nullptr;

  explicit Row(int n) {
    engine::GameObject* parent = e.CreateGameObject("Row");
    group = parent->AddComponent<ui::ToggleGroup>();
    reader = e.CreateGameObject("Reader")->AddComponent<RowReader>();
    for (int i = 0; i < n; ++i) {
      auto* t = e.CreateGameObject("T" + std::to_string(i), &parent->transform())->AddComponent<ui::Toggle>();
      t->setGroup(group);
      t->AddOnChange(reader, "Read");
      toggles.push_back(t);
    }
    reader->row = toggles;
  }
};

}  // namespace

TEST(Toggle, AGroupKeepsAtMostOneOnAndHandlersNeverSeeTwo) {
  Row r(3);
  EXPECT_EQ(r.group->activeToggle(), nullptr);
  r.toggles[0]->setIsOn(true);
  EXPECT_EQ(r.reader->seen, (std::vector<std::string>{"100"}));

  r.reader->seen.clear();
  EXPECT_TRUE(r.toggles[2]->Press());
  // The old one goes off first, then the new one comes on: each change runs its own actions.
  EXPECT_EQ(r.reader->seen, (std::vector<std::string>{"000", "001"}));
  EXPECT_EQ(r.group->activeToggle(), r.toggles[2]);

  // A tap on the toggle that is on leaves it on; setting the same state runs nothing.
  r.reader->seen.clear();
  EXPECT_FALSE(r.toggles[2]->Press());
  r.toggles[2]->setIsOn(true);
  EXPECT_TRUE(r.reader->seen.empty());
  EXPECT_TRUE(r.toggles[2]->isOn());

  r.group->allowSwitchOff = true;
  EXPECT_TRUE(r.toggles[2]->Press());
  EXPECT_EQ(r.group->activeToggle(), nullptr);
}

TEST(Toggle, PressNeedsALiveEnabledToggleAndNamedHandlersGetTheNewState) {
  engine::Engine e;
  auto* reader = e.CreateGameObject("Reader")->AddComponent<RowReader>();
  engine::GameObject* go = e.CreateGameObject("Box");
  auto* box = go->AddComponent<ui::Toggle>();
  box->AddOnChange(reader, "State");
  EXPECT_FALSE(box->isOn());
  EXPECT_TRUE(box->Press());
  EXPECT_TRUE(box->Press());
  EXPECT_EQ(reader->states, (std::vector<bool>{true, false}));

  go->SetActive(false);
  EXPECT_FALSE(box->Press());
  go->SetActive(true);
  box->setEnabled(false);
  EXPECT_FALSE(box->Press());
  EXPECT_EQ(reader->states.size(), 2u);
}

TEST(Toggle, JoiningWhileOnSwitchesTheOthersOffAndADestroyedMemberLeavesTheRow) {
  Row r(2);
  r.toggles[0]->setIsOn(true);
  auto* late = r.e.CreateGameObject("Late")->AddComponent<ui::Toggle>();
  late->setIsOn(true);
  late->setGroup(r.group);
  EXPECT_FALSE(r.toggles[0]->isOn());
  EXPECT_EQ(r.group->toggles().size(), 3u);

  r.e.Destroy(&late->gameObject());
  r.e.Step(0.02f);
  EXPECT_EQ(r.group->toggles().size(), 2u);
  r.toggles[1]->setIsOn(true);  // no member left behind to switch off
  EXPECT_EQ(r.group->activeToggle(), r.toggles[1]);
}
