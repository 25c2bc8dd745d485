// The scene props and the player billboard as the shipped maps place them.
#include "match/OyuncuPano.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/Nuvio_Control.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Texture.h"
#include "player/props/TextureOffset.h"
#include "scenes/MapSceneBuilder.h"
#include "services/FacebookManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Scenes are registered in the constructor, so Load can find a scene by name in whichever test
// runs. Each test gets its own engine.
class OyuncuPanoTest : public ::testing::Test {
 protected:
  OyuncuPanoTest() { MapSceneBuilder::RegisterScenes(e); }
  void Load(const std::string& name) {
    // Both steps belong to the load: callers read the scene's state straight after Load, without
    // stepping first.
    engine::SceneManager::LoadScene(name);
    e.Step(kFrame);
    e.Step(kFrame);
  }
  // Gives null when either the object or its component is absent, so tests assert on the result
  // before they use it.
  OyuncuPano* Board() {
    engine::GameObject* go = e.Find("Objects/Player Billboard");
    return go ? go->GetComponent<OyuncuPano>() : nullptr;
  }
  engine::Engine e;
};

}  // namespace

TEST_F(OyuncuPanoTest, WithoutAProfilePictureTheSponsorBoardShows) {
  Load("Harbor");
  OyuncuPano* board = Board();
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->sponsorPanosu->activeSelf());
  EXPECT_FALSE(board->oyuncuPanosu->activeSelf());
  EXPECT_TRUE(e.Find(FacebookManager::kObjectName)) << "asking made the account object";
}

TEST_F(OyuncuPanoTest, WithOneTheBoardShowsThePictureAndOneOfItsSayings) {
  auto picture = std::make_shared<ui::Texture>("ProfilePic", 128, 128);
  // The picture and the scripted draw have to be in place before Load, because the board has
  // already picked its side and its saying when Load returns.
  FacebookManager::Instance()->ProfilePic = picture;
  e.random().ScriptIntDraws({2});
  Load("Harbor");
  OyuncuPano* board = Board();
  ASSERT_TRUE(board);
  EXPECT_FALSE(board->sponsorPanosu->activeSelf());
  EXPECT_TRUE(board->oyuncuPanosu->activeSelf());
  // This compares shared pointers, so the board must show the very texture that was set, not an
  // equal copy.
  EXPECT_EQ(board->panoMaterial->GetTexture(ui::Material::kMainTex), picture);
  EXPECT_EQ(board->sozText->text(), "Catch me if you can.");

  board->panoMaterial.reset();  // a board without its material does nothing, and says so once
  board->PanoHazirla();
  board->PanoHazirla();
  EXPECT_EQ(e.log().Count("board material"), 1);
}

TEST_F(OyuncuPanoTest, ThePropsOfTheShippedMapsMoveInTheMatch) {
  Load("Harbor");
  engine::GameObject* beacon = e.Find("Objects/Crane Beacon");
  engine::GameObject* water = e.Find("Objects/Basin Surface");
  ASSERT_TRUE(beacon && water);
  // The rotation and, below, the offset are copied before time passes, so they keep the starting
  // values.
  const engine::Quat turned = beacon->transform().rotation();
  const auto material = water->GetComponent<ui::MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(material);
  const float offset = material->mainTextureOffset().y;
  e.StepFor(1.f, kFrame);
  // The dot product of two unit quaternions is the cosine of half the angle between them. Below
  // 0.999 means a turn of more than about 5 degrees. The absolute value is needed because q and -q
  // are the same rotation.
  EXPECT_LT(std::abs(glm::dot(turned, beacon->transform().rotation())), 0.999f) << "the beacon turns";
  EXPECT_GT(material->mainTextureOffset().y, offset) << "the water scrolls";
}

TEST_F(OyuncuPanoTest, TheEndScreensScreenshotButtonCapturesTheFrameAndPutsTheButtonsBack) {
  Load("Harbor");
  // The HUD as the scoreboard's hand-over switches it on, with the result's end buttons up.
  e.Find("GameManager/UI Root")->GetComponent<Nuvio_Control>()->setEnabled(true);
  e.Step(kFrame);
  Nuvio_Control* hud = Nuvio_Control::Static();
  ASSERT_TRUE(hud && hud->facebookShareItems && hud->butonlarEnd);
  hud->butonlarEnd->SetActive(true);
  engine::GameObject* button = e.Find("GameManager/UI Root/ButonlarEnd/ScreenShotButton");
  ASSERT_TRUE(button);
  // Captures are held statically, so earlier ones would spoil the count of one below.
  ui::ScreenCapture::ClearCaptures();
  ASSERT_TRUE(button->GetComponent<ui::Button>()->Press());
  // The press swaps the two groups at once, but the capture comes with the next step. The picture
  // therefore has the share items in it and not the buttons, and only then are both put back.
  EXPECT_TRUE(hud->facebookShareItems->activeSelf());
  EXPECT_FALSE(hud->butonlarEnd->activeSelf());
  e.Step(kFrame);
  EXPECT_EQ(ui::ScreenCapture::captures().size(), 1u);
  EXPECT_FALSE(hud->facebookShareItems->activeSelf());
  EXPECT_TRUE(hud->butonlarEnd->activeSelf());
}
