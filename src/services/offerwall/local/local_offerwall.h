#pragma once

#include "services/offerwall/offerwall.h"

namespace services {

class ServiceScreen;

/// Shows "services/offerwall", whose pretend offers each pay a few paw points. The balance is kept among the
/// preferences.
class LocalOfferwall : public Offerwall {
 public:
  static constexpr char kCurrency[] = "Paw points";
  static constexpr int kPointsPerOffer = 5;

  /// While it is set, every request fails with it, as they do while the network is not reachable.
  std::optional<std::string> error;
  bool hasContent = true;
  bool createsPlacements = true;

  void Connect(const std::string& sdkKey) override;
  bool IsConnected() const override { return isConnected_; }
  void RequestBalance() override;
  std::optional<OfferwallPlacement> CreatePlacement(const std::string& name) override;
  void RequestContent(const OfferwallPlacement& placement) override;
  void ShowContent(const OfferwallPlacement& placement) override;

 private:
  std::optional<std::string> Trouble() const;
  void Open(const OfferwallPlacement& placement);
  void OnDismissed(const OfferwallPlacement& placement, bool tookOffer);

  bool isConnected_ = false;
  engine::Ref<ServiceScreen> screen_;
};

}  // namespace services
