#pragma once

#include "engine/scene/rect_transform.h"
#include "pipkin/template/ads/ads_settings.h"

namespace engine {
class Button;
}

namespace Pipkin {

/// The test screens of the dummy provider.
class AdDummyController final : public engine::Component {
 public:
  static void Describe(engine::Type<AdDummyController>& type);
  /// A new overlay, which survives scene loads.
  static engine::Ref<AdDummyController> CreateObject();

  engine::Ref<engine::RectTransform> bannerObject;
  engine::Ref<engine::RectTransform> interstitialObject;
  engine::Ref<engine::RectTransform> rewardedVideoObject;
  engine::Ref<engine::Button> interstitialCloseButton;
  engine::Ref<engine::Button> rewardedVideoCloseButton;
  engine::Ref<engine::Button> rewardedVideoRewardButton;

  void Init(const AdsSettings& settings);
  // Both report to the manager.
  void Show(AdType type);
  void Close(AdType type);

 private:
  engine::SceneObject& ScreenOf(AdType type) const;
  void EndInterstitial();
  void EndVideo(bool rewarded);
};

}  // namespace Pipkin
