/*
 * Plays the maker's animation, then loads the next scene beside the boot scene and moves the
 * player into it. GameLoadRoutine leads: it awaits the animation, starts the load, sees to the
 * prompts and enters the scene. The setup asset decides who runs the prompts. Either this routine
 * awaits them while the scene is held back, or the scene is let in at once and
 * LoadSplashPopupsController runs them there on this same object. The load in asynOperation is
 * shared by the routines and the progress bar.
 */
#include "shell/boot/splash_screen_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/host/clock.h"
#include "engine/host/host.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "shell/boot/basic_setup_data.h"
#include "shell/boot/consent/load_splash_popups_controller.h"
#include "shell/boot/splash_steps.h"
#include "shell/props/animation_listeners.h"
#include "shell/settings/settings_controller.h"

namespace Glimmerbark::VeziRivezurev {

using engine::Preferences;
using engine::Routine;

void SplashScreenController::Describe(engine::Type<SplashScreenController>& type) {
  using Self = SplashScreenController;
  type.Field("canvasAnimation", &Self::canvasAnimation)
      .Field("animationAudioSource", &Self::animationAudioSource)
      .Field("progressBar", &Self::progressBar)
      .Field("gameSplashBackground", &Self::gameSplashBackground)
      .Field("gameSplashImage", &Self::gameSplashImage)
      .Field("splashAnimation", &Self::splashAnimation)
      .Field("GkLogo", &Self::GkLogo)
      .Field("fullscreenpopup", &Self::fullscreenpopup)
      .Field("animationEnd", &Self::animationEnd)
      .Field("eventSystem", &Self::eventSystem)
      .Field("setSplashScreenSprite", &Self::setSplashScreenSprite)
      .Field("sceneToLoad", &Self::sceneToLoad);
}

void SplashScreenController::WarnOfMissingSetup() {
  engine::LogWarning(
      "BasicSetupData not found in Resources/BasicPackage. Please create one using the "
      "Glimmerbark/BasicPackage/Create Basic Setup Data menu");
}

// Judges by the device's clock alone: any offset from UTC-2 to UTC+3 counts, so UTC+1 does and
// UTC-5 does not. The answer decides the GDPR notice and the stored UserType.
bool SplashScreenController::IsInEurope() {
  const engine::Clock& clock = engine::Host::Current().GetClock();
  const int hours = clock.UtcOffset(clock.UtcNow()).Hours();
  return hours >= -2 && hours <= 3;
}

void SplashScreenController::OnCreate() {
  constexpr int kAssumedAge = 36;
  data = BasicSetupData::Load();
  firstTime = data && data->isGlobalAudience && Preferences::GetInt(kAgeKey, kAgeNotAsked) == kAgeNotAsked;
  // Stored before the routine starts, so that AgeGate finds an age and asks nothing.
  if (firstTime) Preferences::SetInt(kAgeKey, kAssumedAge);
  SetAudioMixer();
  StartRoutine(GameLoadRoutine());
  engine::KeepAcrossScenes(GetObject());
}

void SplashScreenController::SetAudioMixer() {
  if (!animationAudioSource) return;
  // The clip is heard only if music and effects are both switched on; it then plays at the music
  // volume, or at 1 if none is stored.
  const bool wanted = SettingsController::IsSavedOn(SettingsController::MusicKey) &&
                      SettingsController::IsSavedOn(SettingsController::SfxKey);
  animationAudioSource->SetVolume(wanted ? Preferences::GetFloat("MUSIC", 1) : 0);
}

Routine SplashScreenController::GameLoadRoutine() {
  if (!data) WarnOfMissingSetup();
  // Only the colour is made transparent. ShowProgress goes on filling the bar unseen.
  if (data && data->hideGFProgressBar) progressBar->color = engine::Color::White().WithAlpha(0);
  const bool inEurope = IsInEurope();
  auto animation = PlayAnimation();
  co_await animation;

  BeginLoading(inEurope);
  auto popups = LoadPopups();
  if (HandsOverPopups()) {
    // On a first session no promotion is due, so CrossPromo raises nothing, and this call is what
    // frees LoadSplashPopupsController from its wait.
    OnStartLoading.Invoke();
  } else {
    co_await popups;
  }
  // Without a load there is no scene to enter, and the session is not counted.
  if (!asynOperation) co_return;
  auto entry = EnterNextScene();
  co_await entry;
  Preferences::SetInt("MySessions", Preferences::GetInt("MySessions", 1) + 1);
}

Routine SplashScreenController::PlayAnimation() {
  ShowLogo(false);
  co_await engine::NextFrame{};
  splashAnimation->SetActive(true);
  // ShowProgress measures its time from here, so the animation's length counts towards the bar.
  startingTime = engine::Time::Now();
  while (!animationEnd->animationEnded) co_await engine::NextFrame{};
}

void SplashScreenController::BeginLoading(bool inEurope) {
  StartRoutine(LoadScene());
  if (data && data->gameSplashPrefab) {
    ShowSplashImage();
    ShowLogo(true);
  }
  ShowProgress(0, 0.3F);
  // The carrier has to exist, and to listen, before OnStartLoading is raised and before the next
  // scene looks for it.
  if (HandsOverPopups()) {
    engine::SceneObject::Create("LoadPopups")->AddComponent<LoadSplashPopupsController>()->Init(this);
  }
  splashTimeEnd = engine::Time::Now();
  Preferences::SetString("UserType", inEurope ? "EU" : "WW");
  ShowProgress(0.1F, 0.4F);
}

Routine SplashScreenController::LoadScene() {
  asynOperation = engine::Scenes::Load(sceneToLoad, engine::LoadMode::Additive);
  if (!asynOperation) co_return;
  // With a handover the scene may start as soon as it is loaded, because the prompts wait there.
  // Otherwise it is held until EnterNextScene, after the prompts.
  asynOperation->allowActivation = HandsOverPopups();
  co_await asynOperation;
}

void SplashScreenController::ShowSplashImage() {
  if (data && data->gameSplashPrefab) {
    engine::Instantiate(data->gameSplashPrefab, gameSplashBackground->GetTransform());
  } else if (asynOperation) {
    asynOperation->allowActivation = HandsOverPopups();
  }
}

Routine SplashScreenController::EnterNextScene() {
  asynOperation->allowActivation = true;
  if (gameSplashBackground) engine::Destroy(gameSplashBackground->GetObject(), 3);
  while (!asynOperation->IsDone()) {
    ShowProgress(0.65F, 1);
    co_await engine::NextFrame{};
  }
  ShowProgress(1, 1);
  if (eventSystem) engine::Destroy(eventSystem->GetObject());
  co_await engine::NextFrame{};
  SplashSteps::MergeIntoNextScene();
  // The handed-over prompts still run on this object, so it must outlive this routine.
  // LoadSplashPopupsController destroys it when they are done.
  if (HandsOverPopups()) co_return;
  auto fade = SplashSteps::FadeAway(gameSplashImage);
  co_await fade;
  engine::Destroy(GetObject());
}

// Without a setup asset the prompts stay in the boot scene.
bool SplashScreenController::HandsOverPopups() const { return data && data->showPopupsInNextScene; }

void SplashScreenController::ShowLogo(bool shown) {
  if (GkLogo) GkLogo->SetActive(shown);
}

// The bar shows the lesser of the load and the time share, kept within the caller's bounds. With
// 0.9 loaded after 5 seconds, the lesser is about 0.5: bounds of 0.1 and 0.4 give 0.4, and bounds
// of 0.65 and 1 give 0.65. When the prompts run in the boot scene, the bounds rise from call to
// call, so the bar does not fall back.
void SplashScreenController::ShowProgress(float low, float high) {
  constexpr double kSecondsToFill = 10.01;
  const float loaded = asynOperation ? asynOperation->Progress() : 0;
  const auto elapsed = static_cast<float>((engine::Time::Now() - startingTime) / kSecondsToFill);
  if (progressBar) progressBar->fillAmount = std::clamp(std::min(loaded, elapsed), low, high);
}

}  // namespace Glimmerbark::VeziRivezurev
