/*
 * Runs the consent step of the loading sequence as a chain of callbacks: activation asks the
 * consent service for an update, the update's answer opens the form if one is required, and the
 * form's end settles the task's status. An error from either service call is logged and fails the
 * task.
 */
#include "pipkin/template/ads/consent_tasks.h"

#include "pipkin/template/ads/ads_manager.h"
#include "services/consent/consent.h"

namespace Pipkin {

using services::Consent;

void UMPLoadingTask::OnTaskActivated() {
  const AdsSettings& ads = *settings_->adsSettings;
  if (!ads.isUMPEnabled) {
    Monetization::LogVerbose("[AdsManager]: UMP is disabled. Task is skipped.");
    return CompleteTask(CompleteStatus::Skipped);
  }
  if (AdsManager::CanRequestAds()) {
    Monetization::LogVerbose("[AdsManager]: UMP is already completed, ad can be loaded.");
    CompleteTask(CompleteStatus::Completed);
  }
  services::ConsentRequest request;
  // Without debug mode the request keeps its defaults, so neither the debug region nor the test
  // devices are sent.
  if (ads.umpDebugMode)
    request = {.debugInEea = ads.umpDebugGeography == DebugGeography::EEA,
               .testDevices = settings_->testDevices};
  services::Get<Consent>().Update(request, {this, &UMPLoadingTask::OnConsentUpdated});
}

void UMPLoadingTask::OnConsentUpdated(const std::optional<std::string>& error) {
  if (error) return Fail("[AdsManager]: Failed to gather consent: " + *error);
  services::Get<Consent>().ShowFormIfRequired({this, &UMPLoadingTask::OnFormEnded});
}

void UMPLoadingTask::OnFormEnded(const std::optional<std::string>& error) {
  if (error) return Fail("[AdsManager]: Failed to show consent: " + *error);
  // A form that ended without an error is not yet permission; the manager's answer decides.
  if (!AdsManager::CanRequestAds()) return CompleteTask(CompleteStatus::Failed);
  Monetization::LogVerbose("[AdsManager]: UMP successfully completed, now ads can be loaded.");
  CompleteTask(CompleteStatus::Completed);
}

void UMPLoadingTask::Fail(const std::string& message) {
  engine::LogError(message);
  CompleteTask(CompleteStatus::Failed);
}

}  // namespace Pipkin
