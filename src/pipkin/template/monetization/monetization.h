#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "pipkin/startup/init_module.h"

namespace Pipkin {

class AdsSettings;
class IAPSettings;

/// What the ad module and the purchase module share.
class MonetizationSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<MonetizationSettings>& type);

  engine::Ref<IAPSettings> iapSettings;
  engine::Ref<AdsSettings> adsSettings;
  bool isModuleActive = true;
  bool verboseLogging = false;
  bool debugMode = false;
  /// Hashed ids of the devices that get test ads and the debug consent form.
  std::vector<std::string> testDevices;
  std::string privacyLink;
  std::string termsOfUseLink;
};

/// The switches of both modules. All are off until `Init`.
class Monetization {
 public:
  static void Init(engine::Ref<MonetizationSettings> settings);
  static void UpdateData(const MonetizationSettings& settings);

  static bool IsActive() { return isActive_; }
  static bool DebugMode() { return debugMode_; }
  static bool VerboseLogging() { return verboseLogging_; }
  static engine::Ref<MonetizationSettings> Settings() { return settings_; }
  static engine::Ref<AdsSettings> GetAdsSettings() { return settings_->adsSettings; }
  static engine::Ref<IAPSettings> GetIAPSettings() { return settings_->iapSettings; }

  static void LogVerbose(std::string_view text, engine::LogLevel level = engine::LogLevel::Info);
  static void WarnDisabled();
  static void ShowNetworkError();

 private:
  static inline engine::Ref<MonetizationSettings> settings_;
  static inline bool isActive_ = false;
  static inline bool debugMode_ = false;
  static inline bool verboseLogging_ = false;
};

/// Starts ads and purchases. It needs the tween and save modules before it.
class MonetizationInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<MonetizationInitModule>& type);
  std::string_view ModuleName() const override { return "Monetization"; }
  void CreateComponent() override;

  engine::Ref<MonetizationSettings> settings;
};

}  // namespace Pipkin
