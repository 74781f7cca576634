#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/offerwall/offerwall.h"

/// Connects to the offerwall and opens it, for adults only.
class TapJoyOfferwall : public engine::Component {
 public:
  using OnOfferwallAddCredit = engine::Event<int>;
  using OnOfferwallLoaded = engine::Event<>;

  static constexpr char PlacementName[] = "offerwall_unit";
  static std::string SdkKey();

  OnOfferwallAddCredit onOfferwallCreditAvaible;
  /// Raised once for each request: just before the content shows, or when it will not.
  OnOfferwallLoaded onOfferwallLoadedS;

  void ShowOfferwall();

 private:
  void OnEnable() override;
  void OnDisable() override { subscription_.reset(); }
  void OnAppFocus(bool focused) override;

  void FollowPlacements(services::Offerwall& service);
  void FollowCurrency(services::Offerwall& service);
  engine::Routine Connect();
  void Refuse(std::string_view why);
  void HandlePlacementRequestSuccess(const services::OfferwallPlacement& placement);
  void HandlePlacementRequestFailure(const services::OfferwallPlacement& placement, const std::string& error);

  std::optional<services::OfferwallPlacement> offerWallPlacement_;
  /// Owns the handlers of the service's events, which go with it.
  std::optional<engine::Object> subscription_;
};
