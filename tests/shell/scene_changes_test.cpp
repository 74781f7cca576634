/*
 * Scene loads and the covers that hide them are tested along a timeline: a step is started,
 * simulated seconds pass, and the overlay, the captured pixels and the active scene are compared
 * with what that moment should show. There are three covers, a fading overlay, a wipe and a shader
 * fade, and the loader draws on the first two. The waits within a test add up, so changing one
 * shifts every later check. A single counter in the fixture collects the callbacks, and its
 * expected values are therefore running totals.
 */
#include <gmock/gmock.h>

#include "engine/render/materials/material.h"
#include "engine/render/render_system.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "shell/scenes/load_scene_manager.h"
#include "shell/scenes/loading_screen_manager.h"
#include "shell/scenes/scene_initializer.h"
#include "shell/scenes/splashscreen_manager.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/transitions/screen_transition_controller.h"
#include "shell/transitions/transition_controller.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace VantorFramework::SceneManagement;
using Glimmerbark::RivirevarerManager::TransitionController;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneChanges : public testing::Test {
 protected:
  Callback<> Count() {
    // The callback has no owner to end it and points at the fixture, so it must not be called
    // after the test is over.
    return Callback<>::Unowned([this] { ++calls; });
  }
  float OverlayAlpha() const { return effects->overlayImage->color.a; }

  /// Of the screen's middle and of a corner, whether something is drawn over the black.
  std::pair<bool, bool> Covered() {
    // Reading real pixels catches a cover that is set up but not drawn. Any green above zero
    // counts as covered, so the test does not depend on the cover's exact colour.
    const Bitmap pixels = GetSystem<RenderSystem>().CaptureDisplay();
    return {pixels.At(270, 480).g > 0, pixels.At(2, 2).g > 0};
  }

  test::Sandbox game{{.files = {{"scenes/Target.json", R"({"objects": []})"}}}};
  Ref<ScreenEffectsManager> effects = ScreenEffectsManager::Instance();
  int calls = 0;
};

TEST_F(SceneChanges, TheOverlayWaitsItsDelayUnlessItHasNoDuration) {
  // With no duration the delay is skipped as well, and the callback runs before the call returns.
  effects->OverlayFadeTo(1, 0, Count());
  EXPECT_EQ(calls, 1);
  effects->OverlayFadeTo(0, 0.7F, Count());
  // The fade waits about 0.3 seconds and then runs for 0.7, which puts its midpoint at 0.3 + 0.35
  // = 0.65, the moment of the next check.
  game.RunSeconds(0.25);
  EXPECT_EQ(OverlayAlpha(), 1);
  game.RunSeconds(0.4);
  EXPECT_NEAR(OverlayAlpha(), 0.5, 0.03);
  game.RunSeconds(0.4);
  EXPECT_EQ(calls, 2);

  // The last argument sets the delay to zero, so 0.15 seconds are enough for a change that takes
  // 0.1.
  effects->OverlayColorTo(Color::White(), 0.1F, Count(), 0);
  game.RunSeconds(0.15);
  EXPECT_EQ(effects->overlayImage->color, Color::White());
  EXPECT_EQ(calls, 3);
}

TEST_F(SceneChanges, TheWipeClosesOnTheMiddleAndTakesTapsUntilItIsOpen) {
  game.Spawn(R"({"template": "parts/event_system"})");
  // The scene has nothing else to hit near this corner, so a hit means that the cover is catching
  // taps.
  const auto takesTaps = [] { return static_cast<bool>(EventSystem::Raycast({10, 10}).object); };
  EXPECT_TRUE(effects->OverlayTransitionIn(Count()));
  EXPECT_EQ(Covered(), std::pair(false, false));
  game.RunSeconds(0.2);
  // The wipe reaches the corner first and the middle last. Taps are caught from early on, not just
  // when the screen is fully covered.
  EXPECT_EQ(Covered(), std::pair(false, true));
  EXPECT_TRUE(takesTaps());
  game.RunSeconds(0.3);
  EXPECT_EQ(Covered(), std::pair(true, true));
  EXPECT_EQ(calls, 1);

  effects->OverlayTransitionOut(Count());
  game.RunSeconds(0.5);
  EXPECT_EQ(Covered(), std::pair(false, false));
  EXPECT_FALSE(takesTaps());
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneChanges, ARefusedWipeCallsNobodyAndHoldsNoRoutine) {
  effects->OverlayTransitionIn(Count());
  // A refusal returns false and drops its callback, which is why the count below is 1 and not 2.
  EXPECT_FALSE(effects->OverlayTransitionIn(Count()));
  // The routine must end at once when the wipe is refused; a caller waiting for it would otherwise
  // hang.
  EXPECT_FALSE(effects->StartRoutine(ScreenEffectsManager::Uncover()).IsRunning());
  EXPECT_THAT(game.log.TakeInfos(), Contains("Cant play transition out if already playing animation"));
  game.RunSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(effects->IsCovered());

  effects->transitionController->myMaterial = nullptr;
  EXPECT_FALSE(effects->StartRoutine(ScreenEffectsManager::Cover()).IsRunning());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Transition material is null")));
}

TEST_F(SceneChanges, TheShaderFadeSweepsWithInputOff) {
  const auto input = game.Spawn(R"({"template": "parts/event_system"})");
  const auto fade = game.Spawn<TransitionController>(R"({"template": "managers/transitions"})");
  // The texture is scaled by the screen's aspect, 540 / 960 = 0.5625, across its width.
  EXPECT_FLOAT_EQ(fade->FadeMaterial()->GetTextureScale("_TranTex").x, 540.0F / 960);
  fade->EndFadeIn.Add(Count());
  fade->FadeIn(1, Count());
  game.RunSeconds(0.6);
  EXPECT_NEAR(fade->FadeValue(), 0.6, 0.02);
  EXPECT_EQ(Covered(), std::pair(false, true));
  EXPECT_FALSE(EventSystem::Current());

  // A second event system that turns up during the fade must not survive it. When the fade ends,
  // the first is switched on again and this one is gone.
  const auto extra = game.Spawn(R"({"template": "parts/event_system"})");
  game.RunSeconds(0.5);
  // The event and the callback passed to FadeIn each count once.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Covered(), std::pair(true, true));
  EXPECT_TRUE(input->ActiveSelf());
  EXPECT_FALSE(extra);

  fade->FadeOut();
  game.RunSeconds(0.25);
  // The opening starts at the corner too, so for a while the middle alone is still covered.
  EXPECT_EQ(Covered(), std::pair(true, false));
  game.RunSeconds(0.3);
  EXPECT_FALSE(fade->cover->Enabled());
}

TEST_F(SceneChanges, ANewShaderFadeReplacesTheRunningOne) {
  const auto input = game.Spawn(R"({"template": "parts/event_system"})");
  const auto fade = game.Spawn<TransitionController>(R"({"template": "managers/transitions"})");
  fade->ForceTransition();
  fade->FadeOut(0.5F, Count());
  game.RunSeconds(0.25);
  // This cuts into the fade out halfway. The new fade starts from zero rather than from the value
  // reached, and the old one's callback is dropped, so the count stays at 0. Its own callback
  // starts another fade from within, which must win over the one just ending.
  fade->FadeIn(0.75F, {fade, [fade] { fade->FadeOut(0); }});
  game.RunFrames();
  EXPECT_LT(fade->FadeValue(), 0.05);
  game.RunSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(fade->FadeValue(), 0);
  EXPECT_TRUE(input->ActiveSelf());
}

TEST_F(SceneChanges, ADirectLoadHappensUnderCoverAndOneAtATime) {
  LoadSceneConfig config{"Target", LoadSceneType::LoadDirectly};
  config.OnFinishLoadingScene.Add(Count());
  LoadSceneManager::LoadScene(config);
  // The second request is refused with an error and does not disturb the first.
  LoadSceneManager::LoadScene(config);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("A scene is already being loaded"));
  game.RunSeconds(1.25);
  // Until the overlay is closed the old scene stays active, so the player never sees the exchange.
  EXPECT_EQ(game.Look().scene, "Empty");
  game.RunSeconds(0.3);
  EXPECT_EQ(game.Look().scene, "Target");
  EXPECT_EQ(OverlayAlpha(), 1);
  game.RunSeconds(1.4);
  // Here the callback waits until the overlay has opened again, about 3 seconds after the request.
  EXPECT_EQ(calls, 0);
  game.RunSeconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(OverlayAlpha(), 0);
  EXPECT_FALSE(LoadSceneManager::IsLoading());
  EXPECT_FALSE(LoadSceneManager::LoadingGameobjectHandler());
}

TEST_F(SceneChanges, TheLoadingScreenStandsBetweenTwoScenes) {
  LoadSceneConfig config{"Target", LoadSceneType::LoadWithLoadingScreen};
  config.OnFinishLoadingScene.Add(Count());
  LoadSceneManager::LoadScene(config);
  game.RunSeconds(1.5);
  // On this route the callback comes early, with the loading screen active and the target still to
  // come.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Scenes::At(0)->Name(), "LoadingScreen");
  game.RunSeconds(2.3);
  EXPECT_EQ(OverlayAlpha(), 0);
  EXPECT_EQ(FindComponent<LoadingScreenManager>()->progressBar->fillAmount, 1);
  // The overlay closes a second time to hide the change from the loading screen to the target.
  game.RunSeconds(2);
  EXPECT_EQ(OverlayAlpha(), 1);
  EXPECT_EQ(Scenes::At(0)->Name(), "Target");
  game.RunSeconds(1.7);
  EXPECT_EQ(OverlayAlpha(), 0);
  EXPECT_EQ(Scenes::Count(), 1);
  EXPECT_FALSE(LoadSceneManager::LoadingGameobjectHandler());
}

TEST_F(SceneChanges, AnUnknownSceneEndsTheLoad) {
  for (const auto route : {LoadSceneType::LoadDirectly, LoadSceneType::LoadWithLoadingScreen}) {
    LoadSceneManager::LoadScene({"Nowhere", route});
    // Six seconds outlast either route. A failed load must neither leave the screen black nor
    // block the next round of the loop.
    game.RunSeconds(6);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_FALSE(LoadSceneManager::IsLoading());
    EXPECT_EQ(OverlayAlpha(), 0);
  }
}

struct Greeter : SceneInitializer<Greeter> {
  void SetupManager() override {}
  void OnLoadedHandledScene() override { ++greetings; }
  int greetings = 0;
};

TEST_F(SceneChanges, ASplashAsksOnceAndAnInitializerNoticesItsScene) {
  const auto greeter = game.Spawn<Greeter>(R"({"Greeter": {"sceneName": "Target"}})");
  const auto splash = game.Spawn<SplashscreenManager>(R"({"SplashscreenManager": {"LoadSceneConfig": {
      "sceneToLoad": "Target", "loadSceneType": "LoadDirectly", "applyFadeInOnStartLoading": false,
      "applyTransitionInOnStartLoading": true, "applyTransitionOutOnFinishLoading": true, "overlayFadeOutTime": 0}}})");
  game.RunSeconds(1);
  EXPECT_TRUE(greeter->IsInitialized());
  EXPECT_FALSE(LoadSceneManager::IsLoading());
  // Both calls ask for the same load. The first starts it, and the initializer still greets once.
  splash->OnFinishAnimation();
  splash->LoadGameScene();
  game.RunSeconds(0.8);
  EXPECT_EQ(greeter->greetings, 1);
  // The target is loaded, but the wipe has yet to open; the greeting does not wait for it.
  EXPECT_TRUE(effects->IsCovered());
  game.RunSeconds(1);
  EXPECT_FALSE(effects->IsCovered());
  EXPECT_FALSE(LoadSceneManager::IsLoading());
}

// A world that ends in the middle of a load holds up none of the next world's.
TEST(SceneLoads, AWorldThatEndsMidLoadLeavesTheNextFreeToLoad) {
  const test::SandboxOptions options{.files = {{"scenes/Target.json", R"({"objects": []})"}}};
  {
    test::Sandbox last(options);
    ScreenEffectsManager::Instance();
    LoadSceneManager::LoadScene({"Target", LoadSceneType::LoadDirectly});
    last.RunSeconds(0.5);
    // Without a load really under way, the rest of the test would prove nothing.
    ASSERT_TRUE(LoadSceneManager::IsLoading());
  }
  test::Sandbox next(options);
  ScreenEffectsManager::Instance();
  // The loading state is reached through static functions, so it must be cleared when its world
  // ends.
  EXPECT_FALSE(LoadSceneManager::IsLoading());
  LoadSceneManager::LoadScene({"Target", LoadSceneType::LoadDirectly});
  next.RunSeconds(2);
  EXPECT_THAT(next.log.TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(next.Look().scene, "Target");
}

}  // namespace
