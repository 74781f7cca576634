#pragma once

#include "monetization/mediation/ads_service_base.h"
#include "services/ads/ad_records.h"

/// Plays rewarded videos with the game muted, and reports once for each how it ended.
class LevelPlayRewardedVideoManager : public AdsServiceBase, public IAdsRewardedVideo {
 public:
  using OnRewardAvaible = engine::Event<bool>;
  /// The service's record, whether the reward was earned, the placement asked for, and the error or null.
  using OnAdHasEnded =
      engine::Event<const services::Placement&, bool, const std::string&, const services::AdError*>;

  OnRewardAvaible onAdAvaible;
  OnAdHasEnded onVideoAdHasEnded;

  bool adReady() const;
  /// Ignored while a video is playing. While a rewarded one awaits its report, that report answers it.
  void ShowRewardedVideo(const std::string& placementNameToShow) override;
  void LoadRewardedVideo() override;
  /// Announces each video that becomes ready, in case the service's own event was missed. It never ends.
  engine::Routine CheckForIronSourceAD();
  void IronSourceVideoEnd();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnAvailable(const std::string& adInfo);
  void OnRewarded(const services::Placement& placement);
  void OnClosed();
  void OnShowFailed(const services::AdError& error);
  engine::Routine ReportReward(services::Placement placement);
  engine::Routine ReportUnlessRewarded();
  /// The video is off the screen: the game is heard again, and a reward is reported.
  void Closed();
  void RestoreGame() const;

  /// From the request until the video is rewarded, fails or is off the screen.
  bool adPlaying_ = false;
  /// From the request until its video fails or is off the screen.
  bool closeAwaited_ = false;
  bool adLastCheckedReady_ = false;
  bool videoclosed_ = false;
  /// Whether the player closed it: what the report then opens was asked for.
  bool closedByPlayer_ = false;
  bool rewarded_ = false;
  std::string placementName_;
  engine::RoutineHandle waitForLateReward_;
  engine::RoutineHandle reportReward_;
};
