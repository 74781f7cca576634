/*
 * Runs the pages, overlay, notch panels, coin clouds and world buttons inside a sandbox game whose
 * time moves only when a test calls Wait or RunFrames. The tests build their scenes from JSON, act
 * through the static calls of the UI classes, and then look at the state on either side of the
 * moment an animation should end. The fixture's counter shows whether callbacks came, and how
 * often. Waits are therefore tied to the durations passed in: change one and the other must
 * follow.
 */
#include <gmock/gmock.h>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/pipkin_sandbox.h"
#include "pipkin/ui/overlay/overlay.h"
#include "pipkin/ui/ui_animations.h"
#include "pipkin/ui/world_space_button.h"

namespace Pipkin {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

// Fades for 0.5 s each way and reports to UIController only when the fade ends. Until OnPageClosed
// is called the page still counts as displayed, which is why the tests wait 0.6 s.
struct MenuPage : UIPage {
  void Init() override { fade = UIFadeAnimation(GetObject().GetOrAddComponent<engine::CanvasGroup>()); }
  void PlayShowAnimation() override {
    fade.Show(0.5F, 0, false, {this, [this] { UIController::OnPageOpened(*this); }});
  }
  void PlayHideAnimation() override {
    fade.Hide(0.5F, 0, false, {this, [this] { UIController::OnPageClosed(*this); }});
  }

  UIFadeAnimation fade;
};

// Pages are looked up by type, so a second page needs a type of its own even with the same
// behaviour.
struct SidePage : MenuPage {};

struct PipkinPages : testing::Test {
  // The JSON names these types as keys, so they must be registered before a test spawns pages.
  PipkinPages() {
    engine::Register<MenuPage>();
    engine::Register<SidePage>();
  }

  test::PipkinSandbox game;
  test::CallCounter done;
};

TEST_F(PipkinPages, APageOpensOnceAndTakesNoTapsWhileItCloses) {
  game.SpawnPages(
      R"({"MenuPage": {}, "children": [{"template": "parts/button"}]}, {"name": "Twin", "MenuPage": {}})");
  // Twin is a second MenuPage, and one page is kept for each type.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Page Twin is already added")));
  EXPECT_FALSE(UIController::IsTablet());
  // The page was never shown, so there is no fade to wait for and the callback comes at once.
  UIController::HidePage<MenuPage>(done.Callback());
  EXPECT_EQ(done.calls, 1);

  test::CallCounter opened;
  UIController::PageOpened.Add(&opened, [&] { ++opened.calls; });
  // The second round shows a page that is already open, which must not raise PageOpened again.
  for (int tries = 0; tries < 2; ++tries) {
    UIController::ShowPage<MenuPage>();
    game.Wait(0.6);
  }
  EXPECT_EQ(opened.calls, 1);
  EXPECT_EQ(game.Look().buttons.size(), 1);

  UIController::HidePage<MenuPage>(done.Callback());
  // The button stops being offered as soon as hiding starts, while the page itself stays displayed
  // until its fade is over.
  EXPECT_EQ(game.Look().buttons.size(), 0);
  EXPECT_TRUE(UIController::IsDisplayed<MenuPage>());
  game.Wait(0.6);
  EXPECT_FALSE(UIController::IsDisplayed<MenuPage>());
  EXPECT_EQ(done.calls, 2);
}

TEST_F(PipkinPages, APageHiddenAsAnotherClosesStillCallsBack) {
  game.SpawnPages(R"({"MenuPage": {}}, {"SidePage": {}})");
  UIController::ShowPage<MenuPage>();
  UIController::ShowPage<SidePage>();
  game.Wait(0.6);
  // The second hide starts inside the first one's callback, at 0.5 s, and so ends at 1.0 s. The
  // check at 0.6 s finds SidePage in mid-fade, the one at 1.2 s finds it closed.
  UIController::HidePage<MenuPage>({&done, [this] { UIController::HidePage<SidePage>(done.Callback()); }});
  game.Wait(0.6);
  EXPECT_FALSE(UIController::IsDisplayed<MenuPage>());
  EXPECT_TRUE(UIController::IsDisplayed<SidePage>()) << "it is still fading";
  game.Wait(0.6);
  EXPECT_FALSE(UIController::IsDisplayed<SidePage>());
  EXPECT_EQ(done.calls, 1);
}

TEST_F(PipkinPages, EachPageCallsBackWhenItselfHasClosed) {
  game.SpawnPages(R"({"MenuPage": {}}, {"SidePage": {}})");
  std::string heard;
  // The mark is captured by value because the parameter is gone by the time the callback runs.
  const auto noting = [&](char mark) { return SimpleCallback(&done, [&heard, mark] { heard += mark; }); };
  const auto showBoth = [&] {
    UIController::ShowPage<MenuPage>();
    UIController::ShowPage<SidePage>();
    game.Wait(0.6);
  };
  showBoth();
  // The fades overlap: MenuPage runs from 0 to 0.5 s, SidePage from 0.3 to 0.8 s. The checks at
  // 0.6 and 0.9 s show that neither end triggers the other's callback.
  UIController::HidePage<MenuPage>(noting('M'));
  game.Wait(0.3);
  UIController::HidePage<SidePage>(noting('S'));
  game.Wait(0.3);
  EXPECT_EQ(heard, "M");
  game.Wait(0.3);
  EXPECT_EQ(heard, "MS");

  showBoth();
  // The listener also hears SidePage close, hence the type check. Its hide begins while MenuPage's
  // closing is being announced, and 's' must wait for the new fade's end at 1.0 s.
  UIController::PageClosed.Add(&done, [&](engine::Ref<UIPage>, std::type_index type) {
    if (type == typeid(MenuPage)) UIController::HidePage<SidePage>(noting('s'));
  });
  UIController::HidePage<MenuPage>();
  game.Wait(0.6);
  EXPECT_EQ(heard, "MS") << "the side page is still fading";
  game.Wait(0.6);
  EXPECT_EQ(heard, "MSs");
}

TEST_F(PipkinPages, AScaleAnimationOvershootsAndCompletesEvenWithoutATarget) {
  UIScaleAnimation scale(game.Spawn("{}")->GetTransform());
  scale.Show(1.5F, 1, 0, false, done.Callback());
  // At 0.64 s of a 1 s animation the scale is near its peak of 1.5.
  game.Wait(0.64);
  EXPECT_NEAR(scale.Transform()->LocalScale().x, 1.5, 0.02);
  scale.Hide(1.5F, 1, 0, false, done.Callback());
  game.Wait(1.1);
  EXPECT_EQ(scale.Transform()->LocalScale().x, 0);
  UIScaleAnimation().Show(1, 1, 0, false, done.Callback());
  // Two of three callbacks are counted: the hide cut off the first show before its end, and the
  // animation without a transform completes at once, with an error.
  EXPECT_EQ(done.calls, 2);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Transform value cannot be null")));
}

TEST_F(PipkinPages, EveryKindOfOverlayCoversTheWholeScreenWhilePaused) {
  // With game time stopped, the overlay's 0.3 s fades must still advance.
  engine::Time::SetTimeScale(0);
  // Compares two opposite corners by their green channel alone, which is enough to tell black from
  // white.
  const auto cornersAre = [](engine::Color color) {
    const auto picture = engine::GetSystem<engine::RenderSystem>().CaptureScreen({0, 0, 540, 960});
    for (const auto corner : {picture.At(0, 0), picture.At(539, 959)}) {
      if (std::abs(corner.ToColor().g - color.g) > 0.06F) return false;
    }
    return true;
  };
  // The cases are no panel, a fading image and a swapped cloth of size 1 by 1, which has to be
  // stretched to reach the corners.
  for (
      const std::string panel :
      {R"("name": "No panel")", R"("Canvas": {}, "FadeOverlayPanel": {}, "Image": {"color": "#000000"})",
       R"("Canvas": {}, "children": [{"name": "Cloth", "rect": {"size": [1, 1]}, "RawImage": {}}], "SwapOverlayPanel":
           {"image": "#Cloth", "gradient": [[0, "#00000000"], [0.4, "#000000"], [0.9, "#000000"], [1, "#00000000"]]})"}) {
    SCOPED_TRACE(panel);
    // The backdrop takes no raycasts, so a hit after hiding could only come from a leftover
    // overlay.
    const auto ui = game.SpawnPages(R"({"Image": {"raycastTarget": false}}, {)" + panel + "}");
    Overlay::Show(0.3F, done.Callback());
    game.Wait(0.4);
    EXPECT_TRUE(cornersAre(engine::Color::Black()));
    Overlay::Hide(0.3F, done.Callback());
    game.Wait(0.4);
    EXPECT_TRUE(cornersAre(engine::Color::White()));
    EXPECT_FALSE(engine::EventSystem::Raycast({270, 480}).object);
    // Show and hide give one call each; the exchange resets the count for the next panel.
    EXPECT_EQ(std::exchange(done.calls, 0), 2);
    engine::DestroyImmediate(ui->GetObject());
  }
}

TEST_F(PipkinPages, SafePanelsKeepClearOfTheNotchAlsoWhenTheyCameFirst) {
  const auto early = game.Spawn<engine::RectTransform>(R"({"rect": {"size": [10, 10]}})");
  // The copy is registered and then destroyed, so the list holds a dead entry when the canvas
  // arrives.
  const auto gone = engine::Instantiate(early);
  NotchSaveArea::RegisterRectTransform(early);
  NotchSaveArea::RegisterRectTransform(gone);
  engine::DestroyImmediate(gone->GetObject());
  EXPECT_EQ(early->AnchorMax(), Vec2(0.5F));
  game.SpawnPages("");
  EXPECT_EQ(early->AnchorMax(), Vec2(1));
  // On a height of 960 the insets give 120 / 960 = 0.125 at the bottom and 1 - 240 / 960 = 0.75 at
  // the top.
  engine::Screen::SetSafeInsets(240, 120);
  game.RunFrames();
  EXPECT_EQ(early->AnchorMin(), Vec2(0, 0.125F));
  EXPECT_EQ(early->AnchorMax(), Vec2(1, 0.75F));
}

TEST_F(PipkinPages, ACloudCallsBackOnceAndItsCoinsAllGo) {
  const auto ui = game.SpawnPages(
      R"({"name": "From", "rect": {"size": [9, 9]}}, {"name": "To", "rect": {"anchor": "top"}})",
      R"({"currencyCloud": {"floatingCloudCases": [{"name": "Stars", "sprite": "icons/star"}]}})");
  const auto spawn = [&](int count) {
    FloatingCloud::SpawnCurrency("Stars", ui->GetTransform().Find("From")->GetRectTransform(),
                                 ui->GetTransform().Find("To")->GetRectTransform(), count, "",
                                 done.Callback());
  };
  // Each coin carries a CanvasGroup, so counting those counts the coins in flight.
  const auto flying = [&] { return ui->GetComponentsInChildren<engine::CanvasGroup>().size(); };
  spawn(8);
  game.Wait(0.9);
  EXPECT_EQ(flying(), 8);
  EXPECT_EQ(done.calls, 0);
  game.Wait(0.5);
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(done.calls, 1);
  // Together the empty cloud and the cleared one add a single call, and the 2 s wait would reveal
  // a late one.
  spawn(0);
  spawn(3);
  FloatingCloud::Clear();
  game.Wait(2);
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(done.calls, 2);
}

TEST_F(PipkinPages, TheNearestWorldButtonIsClicked) {
  EXPECT_FALSE(WorldSpaceRaycaster::Raycast({270, 480}));
  // The camera stands at z = -10, so the buttons are 15, 11 and 8 away. The nearest is disabled
  // and must not block the one at 11, which has the listener.
  const auto spawnAt = [&](const std::string& z) {
    return game.Spawn<WorldSpaceButton>(
        R"({"Button": {}, "BoxCollider": {}, "WorldSpaceButton": {}, "position": [0, 0, )" + z + "]}");
  };
  spawnAt("5");
  spawnAt("1")->AddOnClickListener(done.Callback());
  spawnAt("-2")->SetEnabled(false);
  EXPECT_FALSE(WorldSpaceRaycaster::Raycast({10, 10}));
  EXPECT_TRUE(WorldSpaceRaycaster::Raycast({270, 480}));
  game.Wait(0.3);
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(engine::EventSystem::Current()->SelectedObject());
}

}  // namespace
}  // namespace Pipkin
