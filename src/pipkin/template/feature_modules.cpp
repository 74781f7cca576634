/*
 * Passes the settings of each module on to the static system that it starts. Describe exposes the
 * fields to the engine, and CreateComponent later reads them.
 */
#include "pipkin/template/feature_modules.h"

#include "engine/core/log.h"
#include "pipkin/template/currencies/currency_controller.h"
#include "pipkin/template/haptics/haptic.h"
#include "pipkin/template/lives/lives_system.h"

namespace Pipkin {

void AudioInitModule::Describe(engine::Type<AudioInitModule>& type) {
  // The last three fields are inherited from Settings3D but are registered here as the module's
  // own.
  type.Field("audioSettings", &AudioInitModule::audioSettings)
      .Field("audioSourcesPoolSize", &AudioInitModule::audioSourcesPoolSize)
      .Field("maxDistance", &AudioInitModule::maxDistance)
      .Field("spread", &AudioInitModule::spread)
      .Field("rolloffCurve", &AudioInitModule::rolloffCurve);
}

void AudioInitModule::CreateComponent() {
  // The 3D defaults go in first, so that they hold from the start of Init.
  AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, rolloffCurve);
  AudioController::Init(audioSettings, audioSourcesPoolSize);
}

void CurrencyInitModule::Describe(engine::Type<CurrencyInitModule>& type) {
  type.Field("currenciesDatabase", &CurrencyInitModule::currenciesDatabase);
}

void CurrencyInitModule::CreateComponent() { CurrencyController::Init(currenciesDatabase); }

void HapticInitModule::Describe(engine::Type<HapticInitModule>& type) {
  type.Field("verboseLogging", &HapticInitModule::verboseLogging);
}

void HapticInitModule::CreateComponent() {
  // Switched on before Init, so that it covers the start of the system too.
  if (verboseLogging) Haptic::EnableVerboseLogging();
  Haptic::Init();
}

void LivesSystemInitModule::Describe(engine::Type<LivesSystemInitModule>& type) {
  type.Field("livesData", &LivesSystemInitModule::livesData);
}

void LivesSystemInitModule::CreateComponent() {
  // Without the data an error is logged and the lives system is left unstarted, while startup
  // itself goes on.
  if (!livesData) return engine::LogError("LivesData is not assigned in Project Init Settings");
  LivesSystem::Init(*livesData);
}

}  // namespace Pipkin
