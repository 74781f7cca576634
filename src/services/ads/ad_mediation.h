#pragma once

#include <vector>

#include "services/ads/ad.h"
#include "services/service.h"

namespace services {

/// Fetches ads from the ad networks and shows them.
class AdMediation : public Service {
 public:
  /// Gets a description of the configuration.
  engine::Event<const std::string&> initSucceeded;
  engine::Event<const AdError&> initFailed;
  /// An ad of any format was shown. The service may have no record of it.
  engine::Event<const AdInfo*> impression;

  virtual void Init(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;

  // What the networks are told about the player and the app.
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetConsent(bool consents) = 0;
  virtual void SetSegment(const AdSegment& segment) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetClientSideCallbacks(bool enabled) = 0;
  virtual void SetAppPaused(bool paused) = 0;

  /// The service's own slot for rewarded videos. Once started with that format, it keeps the slot loaded.
  virtual FullScreenAd& RewardedVideo() = 0;
  virtual engine::Ref<FullScreenAd> CreateAd(AdFormat format, const std::string& adUnitId) = 0;
  virtual engine::Ref<BannerAd> CreateBanner(const std::string& adUnitId, const BannerOptions& options) = 0;

  virtual std::optional<Placement> FindPlacement(const std::string& name) const = 0;
  /// Whether the placement has been shown as often as it may be for now.
  virtual bool IsCapped(const std::string& placement) const = 0;

  // For testers: a screen about the set-up, and the same in the log.
  virtual void LaunchTestSuite() = 0;
  virtual void ValidateIntegration() = 0;
};

}  // namespace services
