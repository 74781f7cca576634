#pragma once

#include "engine/scene/component.h"
#include "pipkin/template/ads/ad_provider_handler.h"
#include "services/ads/ad_mediation.h"

namespace Pipkin {

/// Passes on the app's pauses, for a handler cannot hear them itself.
class AppPauseListener : public engine::Component {
 public:
  engine::Event<bool> paused;

 private:
  void OnAppPause(bool isPaused) override { paused.Invoke(isPaused); }
};

/// What the handlers of real networks do alike.
class NetworkAdHandler : public AdProviderHandler {
 public:
  using AdProviderHandler::AdProviderHandler;

 protected:
  static services::AdMediation& Mediation() { return services::Get<services::AdMediation>(); }
  static services::BannerPosition PositionOf(const AdUnitIds& container);

  /// Calls back once: with the error, or with none.
  void StartNetwork(const std::string& appKey, const std::vector<services::AdFormat>& formats,
                    engine::Callback<std::optional<services::AdError>> done);
  void FinishInterstitial();
  static void GrantReward();
};

}  // namespace Pipkin
