/*
 * Loads the attribution key when the component starts, and starts the attribution service in a
 * separate routine. `OnStart` doesn't run `FirstConnect`; a caller has to start it.
 */
#include "online/attribution/attribution_manager.h"

#include "engine/prelude.h"
#include "online/privacy/ccpa.h"
#include "services/attribution/attribution.h"
#include "shell/boot/basic_setup_data.h"

void AttributionManager::OnStart() {
  using Glimmerbark::VeziRivezurev::BasicSetupData;
  if (const auto setup = BasicSetupData::Load()) {
    attributionKey = setup->androidTenjinSDKKey;
  } else {
    engine::LogWarning("BasicSetupData is missing, so attribution has no key");
  }
  engine::Log("Remember to set the attribution build symbol");
  engine::KeepAcrossScenes(GetObject());
}

engine::Routine AttributionManager::FirstConnect(bool, engine::Ref<engine::SceneObject>) {
  // The three waits add up to 1.4 seconds before the service is touched.
  co_await engine::Seconds{0.1};
  co_await engine::Seconds{1};
  co_await engine::Seconds{0.3};
  // The gate comes before `Initialize`, so a minor's tracking is already stopped when the service
  // starts.
  ApplyMinorGate();
  services::Get<services::Attribution>().Initialize();
  co_await engine::NextFrame{};
  *started = true;
  co_await engine::NextFrame{};
}

void AttributionManager::ApplyMinorGate() {
  auto& attribution = services::Get<services::Attribution>();
  CCPA::isMinor() ? attribution.StopAllTracking() : attribution.ResumeAllTracking();
}
