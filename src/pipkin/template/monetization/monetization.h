#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/per_world.h"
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

  static bool IsActive() { return world_->isActive; }
  static bool DebugMode() { return world_->debugMode; }
  static bool VerboseLogging() { return world_->verboseLogging; }
  static engine::Ref<MonetizationSettings> Settings() { return world_->settings; }
  static engine::Ref<AdsSettings> GetAdsSettings() { return world_->settings->adsSettings; }
  static engine::Ref<IAPSettings> GetIAPSettings() { return world_->settings->iapSettings; }

  static void LogVerbose(std::string_view text, engine::LogLevel level = engine::LogLevel::Info);
  static void WarnDisabled();
  static void ShowNetworkError();

 private:
  /// What it keeps of the world that runs.
  struct World {
    engine::Ref<MonetizationSettings> settings;
    bool isActive = false;
    bool debugMode = false;
    bool verboseLogging = false;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<Monetization::World> Monetization::world_;

/// Starts ads and purchases. It needs the tween and save modules before it.
class MonetizationInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<MonetizationInitModule>& type);
  std::string_view ModuleName() const override { return "Monetization"; }
  void CreateComponent() override;

  engine::Ref<MonetizationSettings> settings;
};

}  // namespace Pipkin
