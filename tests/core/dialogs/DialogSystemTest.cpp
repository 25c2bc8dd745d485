#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/DialogSystem.h"
#include "core/dialogs/DialogSystemLoadingRotator.h"
#include "core/singletons/NuvioRaycastBlocker.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "scenes/DialogSystemTemplate.h"

namespace {

constexpr float kFrame = 0.01f;

class DialogSystemTest : public ::testing::Test {
 protected:
  engine::Engine e;
  DialogSystemTest() { DialogSystemTemplate::Register(e); }
  void For(float seconds) { e.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  static bool Press(const engine::Ref<engine::GameObject>& button) {
    return button && button->GetComponent<ui::Button>()->Press();
  }
  static bool Shown(const Notify* n) { return n->gameObject().activeSelf() && !n->isUseable; }
};

}  // namespace

TEST_F(DialogSystemTest, ThreeToastsInOneFrameTakeThreeObjectsEachShown268SecondsAndThePoolIsReused) {
  DialogSystem* ds = DialogSystem::Instance();
  ASSERT_NE(ds, nullptr);
  EXPECT_EQ(ds->gameObject().name(), "DialogSystem");
  EXPECT_FALSE(ds->IsLoadingShown());
  e.Step(kFrame);

  Notify* a = DialogSystem::Notify("one");
  Notify* b = DialogSystem::Notify("two");
  Notify* c = DialogSystem::Notify("three");
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(a != b && b != c && a != c);
  EXPECT_EQ(ds->NotifyList.size(), 3u);
  EXPECT_EQ(b->gameObject().name(), "Notify(Clone)");
  const engine::Transform& root = ds->transform();
  EXPECT_EQ(root.GetChild(root.childCount() - 1)->gameObject().name(), "LoadingArea")
      << "the overlay stays on top of every copy";
  EXPECT_GT(c->transform().GetSiblingIndex(), b->transform().GetSiblingIndex()) << "the newest toast on top";
  EXPECT_EQ(c->Content->text(), "three");

  For(2.67f);
  EXPECT_TRUE(Shown(a) && Shown(b) && Shown(c));
  For(0.02f);
  EXPECT_FALSE(Shown(a) || Shown(b) || Shown(c)) << "each is visible for 2.68 s";
  EXPECT_TRUE(a->isUseable && b->isUseable && c->isUseable);

  EXPECT_EQ(DialogSystem::Notify("four"), a) << "a fourth reuses the first";
  EXPECT_EQ(ds->NotifyList.size(), 3u);
  EXPECT_EQ(a->transform().GetSiblingIndex(), root.childCount() - 1) << "a reused toast is drawn on top";
}

TEST_F(DialogSystemTest, AToastIsFiftyUnitsWiderThanItsTextAndRisesAsItFades) {
  Notify* n = DialogSystem::Notify(std::string(30, 'x'));  // 30 characters at font 24: 360 units
  ASSERT_NE(n, nullptr);
  EXPECT_FLOAT_EQ(n->_rectTransform->sizeDelta.x, n->Content->preferredWidth() + 50.f);
  n->Content->setFontSize(20);
  n->PlayAnim(std::string(30, 'x'));  // 300 units
  EXPECT_FLOAT_EQ(n->_rectTransform->sizeDelta.x, 350.f);
  EXPECT_FLOAT_EQ(n->_rectTransform->anchoredPosition.y, Notify::DownPosY);
  EXPECT_FLOAT_EQ(n->_canvasGroup->alpha, 0.f);
  For(0.45f);
  EXPECT_FLOAT_EQ(n->_rectTransform->anchoredPosition.y, Notify::MidPosY);
  EXPECT_FLOAT_EQ(n->_canvasGroup->alpha, 1.f);
  For(2.1f);
  EXPECT_GT(n->_rectTransform->anchoredPosition.y, Notify::MidPosY);
  EXPECT_LT(n->_canvasGroup->alpha, 1.f);
}

TEST_F(DialogSystemTest, AButtonRunsItsActionOnceAndAutoCloseDecidesWhetherTheDialogStays) {
  for (bool autoClose : {true, false}) {
    SCOPED_TRACE(autoClose);
    int runs = 0;
    Dialog* d =
        DialogSystem::ShowDialog(autoClose, "Error", "The game data is not synced", "OK", [&] { ++runs; });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Title->text(), "Error");
    EXPECT_EQ(d->Button1Text->text(), "OK");
    EXPECT_TRUE(d->Button1->activeSelf());
    EXPECT_FALSE(d->Button2->activeSelf());
    EXPECT_TRUE(DialogSystem::Instance()->IsAnyActiveDialog());
    EXPECT_TRUE(Press(d->Button1));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(d->isUseable, autoClose);
    EXPECT_EQ(d->gameObject().activeSelf(), !autoClose);
    DialogSystem::CloseAllDialogs();
    EXPECT_FALSE(DialogSystem::Instance()->IsAnyActiveDialog());
  }

  Dialog* bare = DialogSystem::ShowDialog(true, "Wait", "No buttons");
  EXPECT_FALSE(bare->Button1->activeSelf() || bare->Button2->activeSelf() || bare->Button3->activeSelf());
  Dialog* missing = DialogSystem::ShowDialog(true, "T", "B", "OK", nullptr);
  EXPECT_NE(missing, bare) << "a showing dialog is never handed out again";
  EXPECT_TRUE(Press(missing->Button1));
  EXPECT_TRUE(missing->isUseable) << "a missing action is skipped, the auto-close still happens";
}

TEST_F(DialogSystemTest, AReusedDialogShowsOnlyItsButtonsAndNeverRunsAnEarlierUsesActions) {
  std::vector<std::string> ran;
  Dialog* d = DialogSystem::ShowDialog(
      true, "Three", "b", "A", "B", "C", [&] { ran.push_back("A"); }, [&] { ran.push_back("B"); },
      [&] { ran.push_back("C"); });
  d->Close();
  Dialog* again = DialogSystem::ShowDialog(
      true, "Two", "b", "X", "Y", [&] { ran.push_back("X"); }, [&] { ran.push_back("Y"); });
  ASSERT_EQ(again, d);
  EXPECT_TRUE(again->Button2->activeSelf());
  EXPECT_FALSE(again->Button3->activeSelf());
  EXPECT_EQ(again->Button3Text->text(), "");
  Press(again->Button2);
  again = DialogSystem::ShowDialog(false, "One", "b", "Z", [&] { ran.push_back("Z"); });
  Press(again->Button1);
  EXPECT_EQ(ran, (std::vector<std::string>{"Y", "Z"}));
}

TEST_F(DialogSystemTest, TheOverlaySwitchesTheBlockerWhenThereIsOneAndTheSpinnerIgnoresPause) {
  DialogSystem::ShowLoading("Logging in as guest");
  DialogSystem* ds = DialogSystem::Instance();
  EXPECT_TRUE(ds->IsLoadingShown());
  EXPECT_EQ(ds->LoadingCommentText->text(), "Logging in as guest");
  DialogSystem::ShowLoading("Registering as Vornak");
  EXPECT_EQ(ds->LoadingCommentText->text(), "Registering as Vornak") << "a second call replaces the comment";

  auto* spinner = ds->LoadingArea->GetComponentInChildren<DialogSystemLoadingRotator>();
  ASSERT_NE(spinner, nullptr);
  engine::Time::setTimeScale(0.f);
  For(0.5f);
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 360.f - 100.f, 0.5f)
      << "200 degrees a second, clockwise";
  engine::Time::setTimeScale(1.f);
  DialogSystem::HideLoading();
  EXPECT_FALSE(ds->IsLoadingShown());

  engine::GameObject* blocker = nullptr;
  {
    engine::Engine::ConstructionScope scope(e);
    blocker = e.CreateGameObject("Blocker");
    e.CreateGameObject("BlockerSwitch")->AddComponent<NuvioRaycastBlocker>()->blocker = blocker;
  }
  DialogSystem::ShowLoading("x");
  EXPECT_TRUE(blocker->activeSelf());
  DialogSystem::HideLoading();
  EXPECT_FALSE(blocker->activeSelf());
}

TEST(DialogSystemWithoutTemplate, LogsAnErrorAndDoesNothing) {
  engine::Engine e;
  EXPECT_EQ(DialogSystem::Notify("x"), nullptr);
  EXPECT_EQ(DialogSystem::ShowDialog(true, "a", "b"), nullptr);
  DialogSystem::ShowLoading("x");
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "No template named 'DialogSystem'"));
}
