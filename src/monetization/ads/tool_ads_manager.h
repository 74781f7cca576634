#pragma once

#include <optional>
#include <string>

#include "foundation/locator/glim_tool_manager.h"
#include "monetization/ads/placement_reward.h"
#include "services/ads/ad_records.h"

class AdsManager;
class LevelPlayBannerManager;
class LevelPlayInterstitialManager;
class LevelPlayRewardedVideoManager;
class TapJoyOfferwall;
namespace Glimmerbark::VeziRivezurev {
class VariableBase;
}

/// Where the game asks for ads: `Glim::Ads()`. One caller at a time waits for each kind of result, and is
/// told once; a new request takes the place of one that is still waiting.
class ToolAdsManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  using Currency = Glimmerbark::VeziRivezurev::VariableBase;
  using VideoEnded = engine::Callback<const PlacementReward&, bool>;
  using OnRewardAvaible = engine::Event<bool>;
  /// A listener chooses the currency, and passes it with the amount to the callback.
  using OnOfferwallAddCredit = engine::Event<engine::Callback<Currency*, int>, int>;

  static void Describe(engine::Type<ToolAdsManager>& type);

  OnRewardAvaible onVideoAdAvaible;
  OnOfferwallAddCredit onOfferwallCreditAvaible;

  void Init() override;
  engine::Ref<AdsManager> GetAdsManager() const { return adsManager_; }

  /// `callback` learns whether the video was completed. When none can be shown, it does so inside this call.
  void ShowVideoAd(VideoEnded callback, const std::string& placementName);
  bool IsShowingAds() const { return isShowingAds_; }
  bool IsAdAvaible() const;
  /// True when the placement is not capped.
  bool IsAdCappedAvailable(const std::string& placementName) const;
  /// The amount on record for the placement; -1 for an unknown one.
  int GetRewardVideoAd(const std::string& placementName) const;

  /// `callback` gets true at the next close, or false at the next failed load. Check availability first.
  void ShowInterstitial(engine::Callback<bool> callback, const std::string& placement);
  /// False when no load was started, in which case none of the callbacks will run.
  bool LoadInterstitial(engine::Callback<> onLoaded, engine::Callback<> onShown,
                        engine::Callback<bool> onClosed);
  void SetInterstitialClickAction(engine::Callback<> callback);
  bool IsInterstitialAvaible() const;
  bool IsInterstitialReady() const;
  bool IsInterstitialPlacementCapped(const std::string& placement) const;

  /// `callback` runs as the offerwall opens, or once it is clear that it will not.
  void ShowOfferwall(engine::Callback<> callback);

  void LoadBanner(engine::Callback<> onLoaded, engine::Callback<> onClicked,
                  services::BannerPosition position, std::optional<services::BannerSize> size,
                  const std::string& placementName, bool displayOnLoad, bool respectSafeArea);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ToggleAutoRefresh(bool refreshes);

 private:
  void OnDisable() override;

  // Each is none without a mediation component, and when that format is switched off.
  engine::Ref<LevelPlayRewardedVideoManager> Videos() const;
  engine::Ref<LevelPlayInterstitialManager> Interstitials() const;
  engine::Ref<LevelPlayBannerManager> Banners() const;

  void LoadLevelPlayEvents();
  /// No video could be offered: "not completed", with nothing counted as shown.
  void AnswerUnoffered();
  void OnAdStatusChanged(bool available) { onVideoAdAvaible.Invoke(available); }
  void OnVideoHasFinished(const services::Placement& placement, bool completed,
                          const std::string& placementName, const services::AdError* error);
  void OnInterstitialLoaded();
  void OnInterstitialShowed();
  void OnInterstitialClicked();
  void OnInterstitialClosed(bool closed);
  void OnOfferwallOpen() { onOfferwallLoadedS_(); }
  void OnOfferwallCreditReceived(int ammount);
  void Paid(Currency* currency, int amount);

  engine::Ref<AdsManager> adsManager_;
  engine::Ref<TapJoyOfferwall> offerwallManager_;
  engine::Ref<engine::SceneObject> loaderObject_;
  VideoEnded videoEndCallback_;
  engine::Callback<> onIntertitialClickCallback_;
  engine::Callback<> onInterstitialLoadedCallback_;
  engine::Callback<> onInterstitialShowedCallback_;
  engine::Callback<bool> onInterstitialClosedCallback_;
  bool itsSubscribed_ = false;
  bool isShowingAds_ = false;
  engine::Callback<> onOfferwallLoadedS_;
};
