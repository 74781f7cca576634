/*
 * Declares the component that owns a single banner, with its stored options, the calls that
 * control it and the two callbacks it raises.
 */
#pragma once

#include <optional>

#include "monetization/mediation/ads_service_base.h"
#include "services/ads/ad_records.h"

namespace services {
class BannerAd;
}

/// One banner. Until `Load` there is none, and nothing to show, hide or refresh.
class LevelPlayBannerManager : public AdsServiceBase, public IAdsBanner {
 public:
  engine::Callback<> OnBannerLoaded;
  engine::Callback<> OnBannerClicked;

  // These getters read the stored options. Between `Configure` and the next `Load` they can differ
  // from the banner that is on screen.
  services::BannerSize AdSize() const { return options_.size; }
  services::BannerPosition BannerPosition() const { return options_.position; }
  const std::string& PlacementName() const { return options_.placementName; }
  bool DisplayOnLoad() const { return options_.displayOnLoad; }
  bool RespectSafeArea() const { return options_.respectSafeArea; }

  /// Counts from the next `Load`.
  void Configure(services::BannerPosition position, std::optional<services::BannerSize> adSize,
                 const std::string& placementName, bool displayOnLoad, bool respectSafeArea);
  /// Replaces the banner.
  void Load();
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void PauseAutoRefresh();
  void ResumeAutoRefresh();

 private:
  void OnDisable() override;
  // The banner belongs to the mediation service and not to the scene object, so it has to be
  // destroyed explicitly when the component goes.
  void OnDestroy() override { DestroyBanner(); }
  void Follow(services::BannerAd& banner);

  engine::Ref<services::BannerAd> bannerAd_;
  // Passed on by `Load` as they stand: without a call to `Configure`, the defaults of
  // `BannerOptions` apply.
  services::BannerOptions options_;
};
