#pragma once

#include "services/consent/consent.h"

namespace services {

class ServiceScreen;

/// Asks on a device whose country is in the European Economic Area, the United Kingdom or Switzerland, and
/// keeps the answer among the preferences: its own, and the additional-consent text that the ad networks
/// read.
class LocalConsent : public Consent {
 public:
  // While one is set, that kind of request fails with it.
  std::optional<std::string> updateError;
  std::optional<std::string> formError;

  ConsentStatus Status() const override;
  void Update(const ConsentRequest& request, Done done) override;
  void ShowFormIfRequired(Done done) override;
  void ShowPrivacyOptionsForm(Done done) override;
  void Reset() override;

  bool AllowsPersonalisedAds() const;

 private:
  void OpenForm(Done done);
  void KeepAnswer(bool allowed);

  /// What the last update found; an answer holds over it.
  ConsentStatus unanswered_ = ConsentStatus::Unknown;
  engine::Ref<ServiceScreen> form_;
};

}  // namespace services
