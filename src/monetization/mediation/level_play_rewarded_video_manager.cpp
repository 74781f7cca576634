#include "monetization/mediation/level_play_rewarded_video_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/ui/events/player_action.h"
#include "online/analytics/event_funnel.h"
#include "services/ads/ad_mediation.h"

namespace {

using engine::Log;
using engine::RealSeconds;
using Self = LevelPlayRewardedVideoManager;

constexpr double kSecondsFromCloseToReward = 0.25;
/// Some networks report the reward only after the close.
constexpr double kSecondsForLateReward = 1;
constexpr double kSecondsBeforeFirstPoll = 0.1;
constexpr double kSecondsBetweenPolls = 5;

services::FullScreenAd& Video() { return services::Get<services::AdMediation>().RewardedVideo(); }
engine::AudioSystem& Audio() { return engine::GetSystem<engine::AudioSystem>(); }

}  // namespace

void LevelPlayRewardedVideoManager::OnEnable() {
  Video().displayed.Add(this, [] { Log("RewardedVideoAdOpenedEvent"); });
  Video().closed.Add(this, &Self::OnClosed);
  Video().rewarded.Add(this, &Self::OnRewarded);
  Video().displayFailed.Add(this, &Self::OnShowFailed);
  Video().loaded.Add(this, [this](const services::AdInfo& info) { OnAvailable(info.ToString()); });
}

void LevelPlayRewardedVideoManager::OnDisable() {
  Video().RemoveListenersOf(this);
  adPlaying_ = false;
  // The close will not be heard, and the game must not stay mute.
  if (std::exchange(closeAwaited_, false)) RestoreGame();
}

bool LevelPlayRewardedVideoManager::adReady() const { return Video().IsReady(); }

void LevelPlayRewardedVideoManager::ShowRewardedVideo(const std::string& placementNameToShow) {
  if (adPlaying_) return;
  // Rewarded, and not yet reported: the report goes to whoever asks now. A player who asks is back in the
  // game, so a close that the network left out is taken as made, and the report comes a moment later.
  if (reportReward_.IsRunning()) {
    if (std::exchange(closeAwaited_, false)) Closed();
    return;
  }
  waitForLateReward_.Stop();
  if (!adReady()) return onVideoAdHasEnded.Invoke({}, false, "AdNotReady", nullptr);
  placementName_ = placementNameToShow;
  adPlaying_ = true;
  closeAwaited_ = true;
  videoclosed_ = false;
  rewarded_ = false;
  originalScreenOrientation = engine::screenOrientation;
  audioVolume = Audio().MasterVolume();
  Audio().SetMasterVolume(0);
  Video().Show(placementName_);
}

void LevelPlayRewardedVideoManager::LoadRewardedVideo() {
  Log("{}, LoadRewardedVideo", LogName());
  Video().Load();
}

void LevelPlayRewardedVideoManager::OnRewarded(const services::Placement& placement) {
  rewarded_ = true;
  // Some networks never report the close of a rewarded video, which must not hold up the next one.
  adPlaying_ = false;
  adLastCheckedReady_ = false;
  Log("AdFinished");
  reportReward_ = StartRoutine(ReportReward(placement));
}

engine::Routine LevelPlayRewardedVideoManager::ReportReward(services::Placement placement) {
  while (!videoclosed_) co_await engine::NextFrame{};
  co_await RealSeconds{kSecondsFromCloseToReward};
  const engine::PlayerAction asked(closedByPlayer_);
  onVideoAdHasEnded.Invoke(placement, true, placementName_, nullptr);
  EventFunnel::SendEvents("AdRevenue", {{"Micros", placement.rewardAmount}});
}

void LevelPlayRewardedVideoManager::OnClosed() {
  // The service's slot is shared, so this may be the close of someone else's video.
  if (!std::exchange(closeAwaited_, false)) return;
  Log("IronSourceVideoClosed");
  Closed();
}

void LevelPlayRewardedVideoManager::Closed() {
  adPlaying_ = false;
  videoclosed_ = true;
  closedByPlayer_ = engine::PlayerAction::IsAsking();
  RestoreGame();
  if (!rewarded_) waitForLateReward_ = StartRoutine(ReportUnlessRewarded());
}

engine::Routine LevelPlayRewardedVideoManager::ReportUnlessRewarded() {
  co_await RealSeconds{kSecondsForLateReward};
  const engine::PlayerAction asked(closedByPlayer_);
  if (!rewarded_) onVideoAdHasEnded.Invoke({placementName_}, false, placementName_, nullptr);
}

void LevelPlayRewardedVideoManager::OnShowFailed(const services::AdError& error) {
  Log("IronSourceVideoFailedEnd");
  adPlaying_ = false;
  closeAwaited_ = false;
  // First, so that a listener which asks for another video does not take silence for the game's volume.
  RestoreGame();
  onVideoAdHasEnded.Invoke({}, false, placementName_, &error);
}

void LevelPlayRewardedVideoManager::RestoreGame() const {
  RestoreOrientation();
  Audio().SetMasterVolume(audioVolume);
}

void LevelPlayRewardedVideoManager::OnAvailable(const std::string& adInfo) {
  Log("AdAvailable{}", adInfo);
  onAdAvaible.Invoke(true);
}

engine::Routine LevelPlayRewardedVideoManager::CheckForIronSourceAD() {
  co_await RealSeconds{kSecondsBeforeFirstPoll};
  while (true) {
    const bool ready = adReady();
    if (!std::exchange(adLastCheckedReady_, ready) && ready) OnAvailable("");
    co_await RealSeconds{kSecondsBetweenPolls};
  }
}

void LevelPlayRewardedVideoManager::IronSourceVideoEnd() {
  Log("IronSourceVideoEnd");
  adPlaying_ = false;
}
