#pragma once

#include <string>

#include "engine/render/screen_orientation.h"
#include "engine/scene/component.h"

struct IAdsRewardedVideo {
  virtual ~IAdsRewardedVideo() = default;
  virtual void ShowRewardedVideo(const std::string& placementNameToShow) = 0;
  virtual void LoadRewardedVideo() = 0;
};

struct IAdsInterstitial {
  virtual ~IAdsInterstitial() = default;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void LoadInterstitial() = 0;
};

struct IAdsBanner {
  virtual ~IAdsBanner() = default;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

/// What the manager of an ad format puts back after an ad. The managers wait in real seconds, for ads are
/// also shown while the game's time stands still.
class AdsServiceBase : public engine::Component {
 protected:
  void OnCreate() override { originalScreenOrientation = engine::screenOrientation; }
  void RestoreOrientation() const { engine::screenOrientation = originalScreenOrientation; }

  engine::ScreenOrientation originalScreenOrientation{};
  float audioVolume = 1;
};
