/*
 * Asks the ads manager for a rewarded video or an interstitial and logs what comes back through
 * the callbacks. Both requests are static, so other code can make them without a component in the
 * scene.
 */
#include "qa/samples/ads_sample.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"

namespace Samples {

using engine::Log;

void test::Describe(engine::Type<test>& type) {
  type.Operation("onClickRewarded", &test::onClickRewarded)
      .Operation("onClickInstertitial", &test::onClickInstertitial);
}

void test::ShowRewardedVideo(const std::string& placement) {
  // The flag is logged for either outcome, so a video without a reward shows up too.
  Glim::Ads()->ShowVideoAd(
      [](const PlacementReward&, bool rewarded) { Log("Video Reward: {}", engine::ToText(rewarded)); },
      placement);
}

void test::LoadInterstitial() {
  Glim::Ads()->LoadInterstitial([] { Log("Interstitial Loaded!"); }, [] { Log("Interstitial Reward!"); },
                                [](bool) { Log("Interstitial Closed!"); });
}

}  // namespace Samples
