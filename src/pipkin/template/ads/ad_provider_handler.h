#pragma once

#include "pipkin/core/simple_callback.h"
#include "pipkin/template/ads/ads_settings.h"
#include "pipkin/template/monetization/monetization.h"

namespace Pipkin {

/// Wraps one ad provider. Results go to the `AdsManager`, not to the callbacks of the show operations.
class AdProviderHandler : public engine::Object {
 public:
  /// True when the video was watched to its reward, or the interstitial has closed.
  using AdvertisementCallback = SimpleBoolCallback;

  static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
  static constexpr int MAX_RETRY_ATTEMPTS = 5;

  explicit AdProviderHandler(AdProvider providerType) : providerType_(providerType) {}

  AdProvider ProviderType() const { return providerType_; }
  bool IsInitialized() const { return isInitialized_; }
  void LinkSettings(engine::Ref<MonetizationSettings> settings);
  /// Calls back with whether the provider is up, which may be inside the call.
  void InitAsync(SimpleBoolCallback done);

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void RequestRewardedVideo() = 0;
  virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;

 protected:
  /// Tries again after 4, 8, 16 and 32 real seconds, then gives up.
  static void HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                  SimpleCallback retryAction);
  /// The same, with the counter and the request of that type.
  void RetryLater(AdType adType, const std::string& errorMessage);

  /// A load also resets the counter of its type.
  void ReportLoaded(AdType adType);
  void ReportDisplayed(AdType adType) const;
  void ReportClosed(AdType adType) const;

  /// Hears a provider's event on the main thread, through the manager's queue.
  template <class... Args>
  void Listen(engine::Event<Args...>& event, std::type_identity_t<engine::Callback<Args...>> listener) {
    event.Add(this, [this, listener](Args... args) {
      Post({this, [listener, args...] { listener(args...); }});
    });
  }
  template <class... Args>
  void LogOn(engine::Event<Args...>& event, const char* text) {
    Listen(event, {this, [text] { engine::Log(text); }});
  }

  engine::Ref<MonetizationSettings> monetizationSettings_;
  engine::Ref<AdsSettings> adsSettings_;

 private:
  virtual void InitProviderAsync(SimpleBoolCallback done) = 0;
  static void Post(SimpleCallback callback);

  int interstitialRetryAttempt_ = RETRY_ATTEMPT_DEFAULT_VALUE;
  int rewardedRetryAttempt_ = RETRY_ATTEMPT_DEFAULT_VALUE;
  AdProvider providerType_;
  bool isInitialized_ = false;
};

}  // namespace Pipkin
