/*
 * Offers the ad module's calls as named operations and logs what they answer. Calls without a
 * result go straight to AdsManager from small lambdas, while those with something to report are
 * methods that pass it to Write. Status methods log at once, and the two Show methods log from a
 * callback when the ad module reports back.
 */
#include "pipkin/template/examples/ads_manager_example_script.h"

#include "engine/core/format.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/ads/providers/level_play_handler.h"

namespace Pipkin {

using engine::ToText;

void AdsManagerExampleScript::Describe(engine::Type<AdsManagerExampleScript>& type) {
  using Self = AdsManagerExampleScript;
  // The plus turns a lambda without captures into a plain function pointer. The screen it receives
  // goes unused, as these calls are static.
  type.Base<ExampleScreen>()
      .Operation(
          "ShowBanner", +[](Self&) { AdsManager::ShowBanner(); })
      .Operation(
          "HideBanner", +[](Self&) { AdsManager::HideBanner(); })
      .Operation(
          "DestroyBanner", +[](Self&) { AdsManager::DestroyBanner(); })
      .Operation(
          "RequestInterstitial", +[](Self&) { AdsManager::RequestInterstitial(); })
      .Operation(
          "RequestRewardedVideo", +[](Self&) { AdsManager::RequestRewardBasedVideo(); })
      .Operation(
          "ResetConsent", +[](Self&) { AdsManager::ResetConsentState(); })
      .Operation("InterstitialStatus", &Self::InterstitialStatus)
      .Operation("ShowInterstitial", &Self::ShowInterstitial)
      .Operation("RewardedVideoStatus", &Self::RewardedVideoStatus)
      .Operation("ShowRewardedVideo", &Self::ShowRewardedVideo)
      .Operation("UMPStatus", &Self::UMPStatus)
      .Operation("UMPRequirement", &Self::UMPRequirement)
      .Operation("OpenTestSuite", &Self::OpenTestSuite);
}

void AdsManagerExampleScript::InterstitialStatus() {
  Write("Interstitial loaded: " + ToText(AdsManager::IsInterstitialLoaded()));
}

void AdsManagerExampleScript::ShowInterstitial() {
  // The callback names this screen as its owner, because the lambda writes to its log through
  // this.
  AdsManager::ShowInterstitial({this, [this](bool shown) { Write("Interstitial shown: " + ToText(shown)); }},
                               true);
}

void AdsManagerExampleScript::RewardedVideoStatus() {
  Write("Video loaded: " + ToText(AdsManager::IsRewardBasedVideoLoaded()));
}

void AdsManagerExampleScript::ShowRewardedVideo() {
  // The log line is written for false too, so a video that earned no reward can be told from one
  // that never reported.
  AdsManager::ShowRewardBasedVideo(
      {this, [this](bool rewarded) { Write("Video rewarded: " + ToText(rewarded)); }});
}

void AdsManagerExampleScript::UMPStatus() {
  Write(fmt::format("UMP Status: {0}", engine::EnumName(AdsManager::GetConsentStatus())));
}

void AdsManagerExampleScript::UMPRequirement() {
  Write(
      fmt::format("UMP Requirement: {0}", AdsManager::CanRequestAds() ? "Personalized" : "Non-personalized"));
}

void AdsManagerExampleScript::OpenTestSuite() {
  // The cast gives none when the provider is of another type, and the log then says so in place of
  // opening the suite.
  const auto handler = AdsManager::GetAdProvider(AdProvider::LevelPlay).As<LevelPlayHandler>();
  handler ? handler->OpenTestSuite() : Write("LevelPlay is not in use");
}

}  // namespace Pipkin
