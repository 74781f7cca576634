#pragma once

#include "pipkin/template/examples/example_screen.h"

namespace Pipkin {

/// An operation for each thing that the ad module does, for buttons to call.
class AdsManagerExampleScript final : public ExampleScreen {
 public:
  static void Describe(engine::Type<AdsManagerExampleScript>& type);

  void InterstitialStatus();
  void ShowInterstitial();
  void RewardedVideoStatus();
  void ShowRewardedVideo();
  void UMPStatus();
  void UMPRequirement();
  void OpenTestSuite();
};

}  // namespace Pipkin
