#pragma once

#include <string>

#include "engine/scene/component.h"

/// In a namespace, since the tests have one called `test`.
namespace Samples {

/// Shows how ads are asked for. Each outcome is logged.
class test : public engine::Component {
 public:
  static void Describe(engine::Type<test>& type);

  void onClickRewarded(const std::string& placement) { ShowRewardedVideo(placement); }
  void onClickInstertitial() { LoadInterstitial(); }

  static void ShowRewardedVideo(const std::string& placement);
  static void LoadInterstitial();
};

}  // namespace Samples
