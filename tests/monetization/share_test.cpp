/*
 * Takes pictures of the Sharing scene, saves them from the share sheet and compares the files with
 * the display pixel for pixel. SaveFromTheSheet reads back what was written, and ScreenNow gives
 * the reference. Other tests cover the rounding of captured areas, the sharing switch and the
 * analytics event.
 */
#include <gmock/gmock.h>

#include "engine/host/file_system.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/canvas/canvas_group.h"
#include "monetization/share/screen_taker.h"
#include "monetization/share/share_manager.h"
#include "monetization/share/social_share.h"
#include "support/analytics.h"

namespace {

using namespace engine;
using namespace testing;
using engine::Ref;

class Sharing : public Test {
 protected:
  Sharing() { game.RunFrames(2); }

  // Gives the sheet a second to write the file. The check is an EXPECT because GoogleTest's fatal
  // ASSERT cannot be used in a function that returns a value.
  Bitmap SaveFromTheSheet() {
    game.TapButton("SaveCopy");
    game.RunSeconds(1);
    const std::string file = game.GetHost().Files().Read(services::ServicePath("shared/Image.png")).value;
    EXPECT_THAT(file, StartsWith("\x89PNG"));
    return Bitmap::Decode(file).value();
  }

  static Bitmap ScreenNow() { return GetSystem<RenderSystem>().CaptureDisplay(); }

  test::Sandbox game{{.scene = "Sharing"}};
};

TEST_F(Sharing, TheFileIsTheDressedScreenPixelForPixel) {
  const Bitmap undressed = ScreenNow();
  const auto manager = FindComponent<ShareManager>();
  manager->TakeFullScreenshoot();
  const Bitmap dressed = ScreenNow();
  EXPECT_FALSE(dressed == undressed);
  EXPECT_TRUE(FindObject("Stamp") && !FindObject("Badge") && game.Look().texts.empty());

  EXPECT_TRUE(SaveFromTheSheet() == dressed);
  EXPECT_THAT(test::ServiceFileLines("shared/message.txt"),
              ElementsAre(MatchesRegex("[^_]+[.!?] #Puddlewhisk @.*")));
  // Room stays hidden after the picture. With its alpha back at 1, equality with the first capture
  // shows that the rest was restored.
  const auto room = FindObject("Room")->GetComponent<CanvasGroup>();
  EXPECT_EQ(room->alpha, 0);
  room->alpha = 1;
  EXPECT_TRUE(ScreenNow() == undressed);
}

TEST_F(Sharing, AnAreaAndASecondCameraGiveTheirOwnPictures) {
  const Bitmap screen = ScreenNow();
  FindComponent<ShareManager>()->TakeRectTransformScreenshoot();
  // On a screen of 540 by 960 this is the middle square: 210 + 540 + 210 = 960.
  EXPECT_TRUE(SaveFromTheSheet() == screen.Crop({0, 210}, {540, 540}));

  for (int time = 0; time < 2; ++time) {
    game.TapButton("Postcard");
    const Bitmap postcard = SaveFromTheSheet();
    EXPECT_EQ(postcard.Size(), screen.Size());
    // The centre must differ from a corner, so a picture in one flat colour fails.
    EXPECT_NE(postcard.At(270, 480), postcard.At(5, 5));
    EXPECT_TRUE(postcard != screen && ScreenNow() == screen);
  }
}

TEST_F(Sharing, HalfPixelsGoToTheEvenSize) {
  Vec2 size;
  const auto taker = ScreenTaker::instance;
  // The arguments are two corners: 300.5 - 100.5 is 200, and 650.5 - 200 is 450.5, which must
  // become 450 where rounding half up would give 451.
  taker->CaptureRect({100.5F, 200}, {300.5F, 650.5F},
                     {taker, [&](Ref<Texture> taken) { size = taken->Size(); }}, TextureFormat::RGB24);
  game.RunFrames();
  EXPECT_EQ(size, Vec2(200, 450));

  const auto example = game.Spawn<ScreenTakerExample>(R"({"ScreenTakerExample": {"exampleMaterial": {}}})");
  game.Key(Key::P);
  EXPECT_EQ(example->exampleMaterial->GetTexture("_MainTex")->Size(), Vec2(540, 960));
}

TEST(SharingSwitch, ANewWorldReadsItsOwnPreference) {
  {
    // Ends before the next world is built, so a true left in static state would show there.
    test::Sandbox last;
    SocialShareState::SetSocialShareEnabled(true);
    ASSERT_TRUE(SocialShareState::socialShareEnabled());
  }
  const test::Sandbox next;
  EXPECT_FALSE(SocialShareState::socialShareEnabled());
}

TEST_F(Sharing, TheIntentIsReportedWhateverThePlayerDoes) {
  test::StartAnalytics(game);
  FindComponent<ShareManager>()->ShareMediaCustomMessage("Hello", Assets::Load<Sprite>("app/icon"), 7);
  EXPECT_THAT(game.Events().at(0).params, Contains(Pair("UIToShare", "7")));
  EXPECT_FALSE(SocialShareState::socialShareEnabled());
  EXPECT_EQ(game.Pref("SOCIAL_SHARE_ENABLED"), "0");
}

}  // namespace
