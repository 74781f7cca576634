/*
 * Holds on to the boot splash until the next scene asks for its prompts, runs them on that splash,
 * and then removes both objects.
 */
#include "shell/boot/consent/load_splash_popups_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "shell/boot/basic_setup_data.h"
#include "shell/boot/splash_screen_controller.h"

void LoadSplashPopupsController::Init(engine::Ref<Splash> splash) {
  splashScreenController_ = splash;
  // BeginLoading calls Init before GameLoadRoutine raises OnStartLoading, so a handover has
  // already set startLoading when the wait below tests it.
  Splash::OnStartLoading.Add(this, &LoadSplashPopupsController::OnStartLoading);
}

engine::Routine LoadSplashPopupsController::WaitToShowPopups() {
  using engine::Preferences;
  const auto setup = Glimmerbark::VeziRivezurev::BasicSetupData::Load();
  if (!setup) Splash::WarnOfMissingSetup();
  if (!setup || !setup->showPopupsInNextScene || !splashScreenController_) co_return;
  auto popups = splashScreenController_->LoadPopups();
  co_await popups;

  const bool willShowCrossPromo = Splash::IsCrossPromoDue();
  // The first count that GameLoadRoutine stores is 2, so 0 means that none is stored yet.
  const bool firstSession = Preferences::GetInt("MySessions") == 0;
  engine::Log("willShowCrossPromo : {}, MySessions: {}", engine::ToText(willShowCrossPromo),
              Preferences::GetInt("MySessions", 1));
  while ((willShowCrossPromo || firstSession) && !startLoading) co_await engine::NextFrame{};
  // After a handover EnterNextScene leaves the splash alive, so it has to be destroyed here.
  if (splashScreenController_) engine::Destroy(splashScreenController_->GetObject());
  engine::Destroy(GetObject());
}
