#pragma once

#include <map>
#include <memory>

#include "services/ads/ad_mediation.h"

namespace services {

/// Serves the game's own stand-in ads, which earn nothing real. While the network is not reachable it cannot
/// start, has no ad ready, and keeps loads waiting.
class LocalAdMediation : public AdMediation {
 public:
  /// All that the game has told it.
  struct Told {
    std::string appKey;
    std::vector<AdFormat> formats;
    std::map<std::string, std::string> metaData;
    std::optional<bool> consent;
    AdSegment segment;
    std::string userId;
    bool clientSideCallbacks = false;
    bool paused = false;
  };

  // While one is set, that kind of request fails with it.
  std::optional<AdError> initError;
  std::optional<AdError> loadError;
  std::optional<AdError> showError;
  /// When set, a video's reward is reported that many seconds after its close, and not at its end.
  std::optional<double> rewardAfterClose;
  Told told;

  LocalAdMediation();

  void Init(const std::string& appKey, const std::vector<AdFormat>& formats) override;
  void SetMetaData(const std::string& key, const std::string& value) override { told.metaData[key] = value; }
  void SetConsent(bool consents) override { told.consent = consents; }
  void SetSegment(const AdSegment& segment) override { told.segment = segment; }
  void SetUserId(const std::string& id) override { told.userId = id; }
  void SetClientSideCallbacks(bool enabled) override { told.clientSideCallbacks = enabled; }
  void SetAppPaused(bool paused) override { told.paused = paused; }

  FullScreenAd& RewardedVideo() override { return *rewardedVideo_; }
  engine::Ref<FullScreenAd> CreateAd(AdFormat format, const std::string& adUnitId) override;
  engine::Ref<BannerAd> CreateBanner(const std::string& adUnitId, const BannerOptions& options) override;
  std::optional<Placement> FindPlacement(const std::string& name) const override;
  bool IsCapped(const std::string& placement) const override;
  void LaunchTestSuite() override;
  void ValidateIntegration() override;

 private:
  friend class LocalBannerAd;
  friend class LocalFullScreenAd;

  template <class T>
  engine::Ref<T> Keep(std::unique_ptr<T> ad);
  /// Frees the ad in a later frame, for its own code may still be running.
  void Discard(const Ad& ad);
  /// Gives `ad` its `loadFailed` or `served` the ad's record, once the network is reachable.
  void Serve(Ad& ad, AdInfo wanted, engine::Callback<const AdInfo&> served);
  void ReportShown(Ad& ad, const AdInfo& info);
  void KeepVideoLoaded();
  std::string Summary() const;

  std::vector<std::unique_ptr<Ad>> ads_;
  engine::Ref<FullScreenAd> rewardedVideo_;
  std::map<std::string, int> showings_;
  int auctions_ = 0;
};

}  // namespace services
