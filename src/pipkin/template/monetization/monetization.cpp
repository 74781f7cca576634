/*
 * Starts ads and purchases from one settings asset and keeps the switches that both share.
 * `Monetization` holds these per world, with the asset's handle beside them, and the init module
 * fills them before it starts the two managers.
 */
#include "pipkin/template/monetization/monetization.h"

#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/messages/system_message.h"
#include "pipkin/template/purchases/iap_manager.h"

namespace Pipkin {

void MonetizationSettings::Describe(engine::Type<MonetizationSettings>& type) {
  type.Field("iapSettings", &MonetizationSettings::iapSettings)
      .Field("adsSettings", &MonetizationSettings::adsSettings)
      .Field("isModuleActive", &MonetizationSettings::isModuleActive)
      .Field("verboseLogging", &MonetizationSettings::verboseLogging)
      .Field("debugMode", &MonetizationSettings::debugMode)
      .Field("testDevices", &MonetizationSettings::testDevices)
      .Field("privacyLink", &MonetizationSettings::privacyLink)
      .Field("termsOfUseLink", &MonetizationSettings::termsOfUseLink);
}

void Monetization::Init(engine::Ref<MonetizationSettings> settings) {
  world_->settings = settings;
  // Dereferences the handle, so `settings` must not be none.
  UpdateData(*settings);
}

// Copies the three switches, so a later change to the asset shows in `IsActive` and its like only
// after another call.
void Monetization::UpdateData(const MonetizationSettings& settings) {
  world_->isActive = settings.isModuleActive;
  world_->debugMode = settings.debugMode;
  world_->verboseLogging = settings.verboseLogging;
}

void Monetization::LogVerbose(std::string_view text, engine::LogLevel level) {
  // The switch counts for all levels: with it off, even a text passed as an error is dropped.
  if (world_->verboseLogging) engine::Log(level, text);
}

void Monetization::WarnDisabled() { engine::LogWarning("[IAP Manager]: Mobile monetization is disabled!"); }

void Monetization::ShowNetworkError() { SystemMessage::ShowMessage("Network error. Please try again later"); }

void MonetizationInitModule::Describe(engine::Type<MonetizationInitModule>& type) {
  type.Field("settings", &MonetizationInitModule::settings);
}

void MonetizationInitModule::CreateComponent() {
  // Comes first so that the shared switches and settings are in place when the managers start.
  Monetization::Init(settings);
  AdsManager::Init(settings);
  IAPManager::Init(settings);
}

}  // namespace Pipkin
