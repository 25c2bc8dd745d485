/*
 * Runs the arsenal screen's VideoAdsController through stepped frames and checks its button labels
 * and enabled states. Each test calls OpenArsenal() first, which finds the controller that the
 * helpers read. The first test adds an advert facade and follows one rewarded ad through waiting,
 * ready and gone. The second goes without a facade and varies only the gold.
 */
#include <string>
#include <vector>

#include "economy/SilahSecim.h"
#include "services/VideoAdsController.h"
#include "tests/services/AdsWorld.h"

namespace {

using servicestest::AdsWorld;

class VideoButtons : public AdsWorld {
 protected:
  void OpenArsenal() {
    Open();
    videos = arsenal->silahEkrani->GetComponent<VideoAdsController>();
    ASSERT_TRUE(videos);
  }
  // The four video buttons' labels, and whether each button takes a press.
  std::vector<std::string> Labels() const {
    return {videos->rentInfoLabel->text(), videos->chanceInfoLabel->text(), videos->chanceInfoLabel1->text(),
            videos->caseInfoLabel->text()};
  }
  std::vector<bool> Enabled() const {
    return {videos->rentButton->isEnabled(), videos->chanceButton->isEnabled(),
            videos->chanceButton1->isEnabled(), videos->caseButton->isEnabled()};
  }
  static std::vector<std::string> Texts(const std::string& text) { return {text, text, text, text}; }
  static std::vector<bool> Flags(bool on) { return {on, on, on, on}; }

  VideoAdsController* videos = nullptr;
};

}  // namespace

TEST_F(VideoButtons, TheLoopSaysWhyNoVideoIsOfferedAndEnablesTheButtonsOnceOneIs) {
  OpenArsenal();
  EXPECT_EQ(Labels(), Texts("No Video"));  // no facade
  EXPECT_EQ(Enabled(), Flags(false));

  KilnAds* f = MakeFacade();
  ads->rewardedReady = true;
  StepToQuestionFrame();
  e.Step(kFrame);
  ASSERT_TRUE(f->reklamYuklendiRewarded);
  // One frame is added because the next Step takes it off again, leaving 3.4, which the labels
  // show as 3.
  f->beklemeRewarded = 3.4f + kFrame;
  e.Step(kFrame);  // the wait is 3.4 now
  videos->VideoKontrol();
  EXPECT_EQ(Labels(), Texts("Wait 3 s."));
  EXPECT_EQ(Enabled(), Flags(false));
  EXPECT_FLOAT_EQ(videos->bekleme, 3.4f);

  // The loop itself follows within 0.3 s of the flag turning true.
  e.StepFor(3.5f, kFrame);
  ASSERT_TRUE(f->gostermeyeHazir);
  // The 3.5 s above outlast the 3.4 s wait. The extra frame keeps frame rounding from missing the
  // loop's next pass.
  e.StepFor(0.3f + kFrame, kFrame);
  EXPECT_EQ(Labels(), Texts(""));
  EXPECT_EQ(Enabled(), Flags(true));

  // The ad goes: no video again.
  ads->rewardedReady = false;
  e.StepFor(1.f, kFrame);
  EXPECT_EQ(Labels(), Texts("No Video"));
  EXPECT_EQ(Enabled(), Flags(false));
}

TEST_F(VideoButtons, TheGoldPaidBoostNeedsFiftyGoldWhateverTheAdvertsDo) {
  OpenArsenal();
  // 49 and 50 sit on either side of the price, so an off-by-one comparison fails one of them.
  for (const int gold : {49, 50}) {
    SCOPED_TRACE(gold);
    CoinController::totalGold = gold;
    e.StepFor(0.4f, kFrame);
    EXPECT_EQ(videos->chanceButton2->isEnabled(), gold >= 50);
    EXPECT_EQ(videos->chanceInfoLabel2->text(), gold >= 50 ? "" : "Not Enough Gold");
    EXPECT_EQ(Labels(), Texts("No Video"));
  }
}
