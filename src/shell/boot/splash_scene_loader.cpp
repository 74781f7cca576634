/*
 * Loads the next scene beside the splash and holds back its activation while the logo animates.
 * The logo's animation starts LoadGame and later calls CanLoadNextScene. With a title picture the
 * routine shows it, activates the scene, fades the title and removes the splash; without one it
 * shrinks the logo, activates the scene and fades the colour screen.
 */
#include "shell/boot/splash_scene_loader.h"

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "shell/boot/splash_steps.h"

namespace Glimmerbark {

void SplashSceneLoader::Describe(engine::Type<SplashSceneLoader>& type) {
  using Self = SplashSceneLoader;
  type.Field("SplashSource", &Self::SplashSource)
      .Field("ageRequesterHolder", &Self::ageRequesterHolder)
      .Field("colorScreen", &Self::colorScreen)
      .Field("gameSplashImage", &Self::gameSplashImage)
      .Field("progressBar", &Self::progressBar)
      .Field("progressBG", &Self::progressBG)
      .Field("canContinue", &Self::canContinue)
      .Field("glimDudeLoadingFinished", &Self::glimDudeLoadingFinished)
      .Field("ageRequester", &Self::ageRequester)
      .Field("GDPR", &Self::GDPR)
      .Field("sceneToLoad", &Self::sceneToLoad)
      .Operation("LoadGame", &Self::LoadGame)
      .Operation("CanLoadNextScene", &Self::CanLoadNextScene);
}

engine::Ref<engine::Image> SplashSceneLoader::LogoRenderer() {
  // Found on first use and kept; the loader and the logo's image share one object.
  if (!logoRenderer_) logoRenderer_ = GetComponent<engine::Image>();
  return logoRenderer_;
}

void SplashSceneLoader::LoadGame() {
  StartRoutine(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine());
}

engine::Routine SplashSceneLoader::GameLoadRoutine() {
  const auto load = BeginLoad();
  if (!load) co_return;
  while (!glimDudeLoadingFinished) co_await engine::FixedStep{};
  auto title = ShowTitle();
  co_await title;
  // Written only when the key is missing, so a stored age is never replaced.
  if (!engine::Preferences::HasKey(ageDesignationPref)) engine::Preferences::SetInt(ageDesignationPref, 1800);
  canContinue = true;
  auto activation = SplashSteps::Activate(load, progressBar);
  co_await activation;
  auto leaving = LeaveTitle();
  co_await leaving;
}

engine::Routine SplashSceneLoader::EmpthyLoadRoutine() {
  const auto load = BeginLoad();
  if (!load) co_return;
  // Activation is still held back here, so the wait is for kReady. The scene is let in only after
  // the logo has shrunk.
  while (load->Progress() < engine::SceneLoad::kReady) {
    engine::Log(engine::ToText(load->Progress()));
    co_await engine::NextFrame{};
  }
  auto shrink = ShrinkLogo(0.1F);
  co_await shrink;
  load->allowActivation = true;
  auto fade = FadeColorScreen(0.06F);
  co_await fade;
  co_await engine::FixedStep{};
}

// Gives none when the load cannot begin; both load routines then end without touching the splash.
std::shared_ptr<engine::SceneLoad> SplashSceneLoader::BeginLoad() const {
  auto load = engine::Scenes::Load(sceneToLoad, engine::LoadMode::Additive);
  if (load) load->allowActivation = false;
  return load;
}

engine::Routine SplashSceneLoader::ShowTitle() {
  // The title is switched on before the logo shrinks and the colour screen fades, so that it is
  // there as they go.
  gameSplashImage->GetObject().SetActive(true);
  LogoRenderer()->GetTransform().SetLocalScale(engine::Vec3(1.08F));
  auto shrink = ShrinkLogo(0.12F);
  co_await shrink;
  auto fade = FadeColorScreen(0.15F);
  co_await fade;
}

engine::Routine SplashSceneLoader::LeaveTitle() {
  co_await engine::Seconds{0.5};
  co_await engine::NextFrame{};
  auto fade = SplashSteps::FadeAway(gameSplashImage);
  co_await fade;
  co_await engine::RealSeconds{0.15};
  SplashSteps::MergeIntoNextScene();
  // The parent goes, not just the logo, and takes everything under it along. The logo must
  // therefore have a parent.
  engine::Destroy(GetTransform().Parent()->GetObject());
}

// Each step starts from the scale the last one left, so the shrinking speeds up. With a step of
// 0.12, a scale of 1.08 becomes 0.9504 at share 0.12, then about 0.722 at 0.24. The ninth step is
// the last, as share has then passed 1.
engine::Routine SplashSceneLoader::ShrinkLogo(float step) {
  const engine::Ref logo = LogoRenderer()->GetTransform();
  for (float share = 0; share <= 1;) {
    share += step;
    logo->SetLocalScale(engine::Lerp(logo->LocalScale(), engine::Vec3(0), share));
    co_await engine::FixedStep{};
  }
}

// Takes one step off the alpha per fixed step until none is left. From 1, a step of 0.15 needs
// seven rounds and ends just below zero.
engine::Routine SplashSceneLoader::FadeColorScreen(float step) {
  while (colorScreen->color.a > 0) {
    colorScreen->color.a -= step;
    co_await engine::FixedStep{};
  }
}

}  // namespace Glimmerbark
