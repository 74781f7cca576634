/*
 * Runs the game from its boot scene through splash, prompts and loading, and checks the scene,
 * preferences and log it ends with. Tests that need a clean start or a second launch use separate
 * processes, passing saved data through a temporary folder. Time is advanced by hand, so progress
 * and fades can be checked at chosen moments. The last two tests cover the older loader on its
 * own, without the boot scene.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/preferences/preferences.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "services/attribution/local/local_attribution.h"
#include "shell/boot/splash_scene_loader.h"
#include "shell/boot/splash_screen_controller.h"
#include "shell/transitions/screen_effects_manager.h"
#include "support/boot.h"
#include "support/samples.h"

namespace {

using namespace engine;
using Glimmerbark::VeziRivezurev::SplashScreenController;
using testing::Contains;
using testing::HasSubstr;
using VantorFramework::SceneManagement::ScreenEffectsManager;

constexpr const char* kSetup = "config/BasicPackage/BasicSetupData.json";
const test::BootOptions kReturning{.saved = {{"Tutorial/hasFinishedTutorial", "True"}}};

/// Runs `launch` from the first scene, for a child who has finished the tutorial and left what `prepare`
/// saves.
void Relaunch(const std::function<void(test::Sandbox&)>& prepare,
              const std::function<void(test::Sandbox&)>& launch) {
  // The first process does nothing but fill the folder. The second starts from the boot scene and
  // knows of the first only what was saved there.
  const test::TemporaryFolder data;
  test::InOwnProcess([&] {
    test::Sandbox game({.dataFolder = data.Path()});
    game.Spawn(R"({"Glim": {}})");
    game.Set("Tutorial/hasFinishedTutorial", "True");
    // With an age and the notice already stored, a launch can go on without anyone tapping a
    // prompt.
    Preferences::SetInt("PlayerAge", 9);
    Preferences::SetInt("HasShownGDPR", 1);
    prepare(game);
    game.GetEngine().Close();
  });
  test::InOwnProcess([&] {
    test::Sandbox game({.scene = "", .dataFolder = data.Path()});
    launch(game);
  });
}

TEST(Splash, LeavesOneSceneWithNothingOfItsOwnInIt) {
  test::Sandbox game({.scene = ""});
  test::Boot(game);
  EXPECT_EQ(Scenes::Count(), 1);
  // Inactive objects count too, so a duplicate that was merely switched off would be noticed.
  EXPECT_EQ(FindComponents<EventSystem>(Inactive::Include).size(), 1);
  EXPECT_EQ(FindComponents<AudioListener>(Inactive::Include).size(), 1);
  EXPECT_TRUE(Camera::Main());
  for (const char* name :
       {"StudioSplash", "TitleSplash", "SplashCamera", "LoadPopups", "Controller", "TempHandler"}) {
    EXPECT_FALSE(FindObject(name)) << name;
  }
  const auto wipe = FindObject("Wipe")->GetComponent<Image>();
  // The wipe outlives the splash, so it must be both transparent and unable to catch taps meant
  // for the game.
  EXPECT_EQ(wipe->color.a, 0);
  EXPECT_FALSE(wipe->raycastTarget);
}

TEST(Splash, TheGameStartsASecondAfterTheWipeHasClosed) {
  test::Sandbox game({.scene = ""});
  double started = 0;
  const auto watcher = game.Spawn("{}");
  // The watcher owns the subscription and has to survive the scene change it is waiting for.
  KeepAcrossScenes(watcher);
  Scenes::Loaded().Add(watcher, [&](Scene& scene, LoadMode) {
    if (scene.Name() == "MainGame") started = Time::Now();
  });
  game.TapButton("Accept");
  for (const char* key : {"9", "OK"}) game.TapButton(key);
  game.WaitUntil([](const drive::View&) { return ScreenEffectsManager::Instance()->IsCovered(); });
  const double closed = Time::Now();
  game.RunSeconds(2);
  // If the scene never loads, started stays 0 and the difference is far from 1, so that case fails
  // as well.
  EXPECT_NEAR(started - closed, 1, 0.11);
}

TEST(Splash, TheOffsetFromUtcDecidesTheRegionAndTheNotice) {
  // The values sit close to both edges: -2.5 and 3.75 hours count as European, -3 and 4 do not.
  // Only the European launches store that the notice was shown.
  const std::pair<double, bool> cases[] = {{-3, false}, {-2.5, true}, {3.75, true}, {4, false}, {5.5, false}};
  for (const auto& [hours, european] : cases) {
    test::InOwnProcess([&] {
      test::Sandbox game({.scene = "", .utcOffset = TimeSpan::FromHours(hours)});
      test::Boot(game, kReturning);
      EXPECT_EQ(game.Pref("UserType"), european ? "EU" : "WW") << hours;
      EXPECT_EQ(Preferences::HasKey("HasShownGDPR"), european) << hours;
    });
  }
}

TEST(Splash, AChildIsNeitherAskedForConsentNorTracked) {
  // The two ages lie on either side of the limit: at 15 there is no tracking and no stored consent
  // answer, at 16 there are both.
  for (const int age : {15, 16}) {
    test::InOwnProcess([&] {
      test::Sandbox game({.scene = "", .settings = R"({"device.country": "FR"})"});
      test::Boot(game, {.age = age});
      EXPECT_EQ(services::Get<services::LocalAttribution>().IsTracking(), age == 16);
      EXPECT_EQ(Preferences::HasKey("LocalConsent.PersonalisedAds"), age == 16);
    });
  }
}

TEST(Splash, PromptsInTheBootSceneHoldBackTheNext) {
  test::Sandbox game({.files = {{kSetup, R"({"$type": "BasicSetupData", "isGlobalAudience": true,
      "GDPR": "privacy/gdpr_notice", "NumericAgeGate": "privacy/age_keypad", "gameSplashPrefab": "splash/logo"})"}},
                      .scene = ""});
  // This age is stored before any prompt has been answered, and it is still the same after the
  // boot below.
  EXPECT_EQ(game.Pref("PlayerAge"), "36");
  const auto splash = FindComponent<SplashScreenController>();
  game.RunSeconds(2);
  EXPECT_FLOAT_EQ(splash->progressBar->fillAmount, 0.2F);
  game.RunSeconds(10);
  // Twelve seconds in, the bar stands at half and no other scene has been loaded, because a prompt
  // is still open.
  EXPECT_FLOAT_EQ(splash->progressBar->fillAmount, 0.5F);
  EXPECT_EQ(splash->gameSplashBackground->GetTransform().ChildCount(), 1);
  EXPECT_EQ(Scenes::Count(), 1);

  test::Boot(game, kReturning);
  EXPECT_FALSE(splash);
  EXPECT_EQ(game.Pref("PlayerAge"), "36");
  EXPECT_EQ(game.Pref("MySessions"), "2");
  EXPECT_TRUE(FindObject("Controller"));
}

TEST(Splash, StartsWithoutASetupAssetOrAWipe) {
  // The setup file holds another type, which counts as not found, and the effects manager has no
  // wipe. Both are logged, and the game starts regardless.
  test::Sandbox game({.files = {{kSetup, R"({"$type": "SplashImageData"})"},
                                {"templates/ScreenEffectsManager.json", R"({"ScreenEffectsManager": {}})"}},
                      .scene = ""});
  game.RunSeconds(5);
  EXPECT_EQ(game.Look().scene, "MainGame");
  EXPECT_THAT(game.log.TakeWarnings(), Contains(HasSubstr("BasicSetupData not found")));
  EXPECT_THAT(game.log.TakeErrors(), Contains("Transition controller is null"));
}

TEST(Splash, TheJingleObeysTheSwitches) {
  // The empty entry leaves both switches on and is the one case with sound. Either switch alone is
  // enough to silence the jingle.
  for (const std::string off : {"", "Settings/Music", "Settings/SFX"}) {
    const auto prepare = [&](test::Sandbox& game) {
      if (!off.empty()) game.Set(off, "False");
    };
    Relaunch(prepare, [&](test::Sandbox& game) {
      game.RunFrames(5);
      EXPECT_EQ(test::Peak(game.GetHost().Audio().Listen(0.3F)) > 0, off.empty()) << off;
    });
  }
}

TEST(Splash, EveryThirdSessionWaitsForThePromotionToClose) {
  const auto prepare = [](test::Sandbox&) {
    Preferences::SetInt("TutorialFinished", 1);
    // Two sessions are stored, so the launch that follows counts as the third.
    Preferences::SetInt("MySessions", 2);
  };
  Relaunch(prepare, [](test::Sandbox& game) {
    // Replaces the static hook that shows the promotion; returning true reports that one is up.
    // The launch has its own process, so the replacement does not reach other tests.
    SplashScreenController::showFullscreenPromotion = [](Ref<Transform> parent) {
      return static_cast<bool>(SceneObject::Create("Poster", parent));
    };
    game.RunSeconds(10);
    EXPECT_EQ(game.Look().scene, "Title");
    // Hiding the poster is enough to count as closing it; it need not be destroyed.
    FindObject("Poster")->SetActive(false);
    test::Boot(game);
    EXPECT_THAT(game.log.TakeInfos(), Contains("willShowCrossPromo : True, MySessions: 3"));
  });
  Relaunch(prepare, [](test::Sandbox& game) {
    SplashScreenController::showFullscreenPromotion = [](Ref<Transform>) -> bool {
      // A promotion that throws is logged and skipped, and the game still arrives at its main
      // scene.
      throw std::runtime_error("torn");
    };
    game.RunSeconds(6);
    EXPECT_EQ(game.Look().scene, "MainGame");
    EXPECT_THAT(game.log.TakeErrors(), Contains(HasSubstr("torn")));
  });
}

class OlderSplash : public testing::Test {
 protected:
  // Two scenes are listed, so the loader started in "Empty" has "Next" to go to.
  test::Sandbox game{
      {.files = {{"config/BuildScenes.json", R"({"$type": "SceneList", "scenes": ["Empty", "Next"]})"},
                 {"scenes/Next.json", R"({"objects": []})"}}}};
  Ref<Glimmerbark::SplashSceneLoader> loader = game.Spawn<Glimmerbark::SplashSceneLoader>(R"(
      {"template": "parts/canvas", "children": [
        {"name": "Title", "active": false, "CanvasGroup": {}}, {"name": "Cover", "Image": {}}, {"name": "Bar", "Image": {}},
        {"Image": {}, "SplashSceneLoader": {"colorScreen": "#Cover", "gameSplashImage": "#Title", "progressBar": "#Bar"}}]})");
};

TEST_F(OlderSplash, WithATitleWaitsForTheLogoThenMerges) {
  loader->LoadGame();
  game.RunSeconds(2);
  // LoadGame alone does not move on while there is a title; CanLoadNextScene is what releases it.
  EXPECT_EQ(Scenes::Count(), 1);
  loader->CanLoadNextScene();
  game.RunSeconds(0.5);
  EXPECT_EQ(loader->GetTransform().LocalScale(), Vec3(0));
  EXPECT_TRUE(loader->canContinue);
  game.RunSeconds(1.2);
  EXPECT_FALSE(loader);
  // The old scene and the loader with it are gone, leaving the next one in first place.
  EXPECT_EQ(Scenes::At(0)->Name(), "Next");
  EXPECT_EQ(game.Pref("USER_AGE"), "1800");
}

TEST_F(OlderSplash, WithoutOneOnlyUncoversTheNextScene) {
  // With no title there is nothing to wait for, so CanLoadNextScene is never called. Both scenes
  // stay loaded.
  loader->gameSplashImage = nullptr;
  loader->LoadGame();
  game.RunSeconds(1);
  EXPECT_EQ(Scenes::Count(), 2);
  // Less or equal, since the last step of the fade may take the alpha below 0.
  EXPECT_LE(loader->colorScreen->color.a, 0);
}

}  // namespace
