/*
 * Lets a dialogue ask for ads and wait for them. PlayAdvert clears its outputs, opens a request
 * and hands the ad service callbacks tied to it. A video or an offerwall answers directly, while
 * an interstitial may first have to load, with a routine watching for it frame by frame. The paths
 * of an open request meet in Finish, which closes it before the flowchart moves on.
 */
#include "narrative/dialogue/commands/ad_commands.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/host/application.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_character_activity_data.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/dialogue/characters/glim_character.h"
#include "narrative/dialogue/flowcharts/glim_flowchart.h"

void AdAvailability::Describe(engine::Type<AdAvailability>& type) {
  type.Base<Command>()
      .Field("AdMode", &AdAvailability::AdMode)
      .Field("availability", &AdAvailability::availability)
      .Field("prePlacementName", &AdAvailability::prePlacementName);
}

// Without an ad service the answer is false.
void AdAvailability::OnEnter() {
  const auto ads = Glim::Ads();
  const bool video = ads && AdMode == AdvertMode::Video && ads->IsAdAvaible();
  const bool interstitial = ads && AdMode == AdvertMode::Interstitial && ads->IsInterstitialAvaible();
  availability.Set(GetFlowchart(), video || interstitial);
  Continue();
}

void PlayAdvert::Describe(engine::Type<PlayAdvert>& type) {
  type.Base<Command>()
      .Field("AdMode", &PlayAdvert::AdMode)
      .Field("placementNameAuto", &PlayAdvert::placementNameAuto)
      .Field("inPlacementName", &PlayAdvert::inPlacementName)
      .Field("Completed", &PlayAdvert::Completed)
      .Field("PlacementNameReturn", &PlayAdvert::PlacementNameReturn)
      .Field("RewardNameReturn", &PlayAdvert::RewardNameReturn)
      .Field("RewardReturn", &PlayAdvert::RewardReturn);
}

std::string PlayAdvert::GetSummary() const {
  if (AdMode != AdvertMode::Video) return engine::EnumName(AdMode);
  // An automatic name is worked out afresh, since inPlacementName receives it in OnEnter.
  return fmt::format("Video \"{}\"",
                     placementNameAuto ? AutomaticPlacement() : inPlacementName.Get(GetFlowchart()));
}

// Gives the activity's id, with the first character's name added for an actor: 12 with Mia gives
// "12_Mia". It uses nameText even where the player has chosen a name. Empty when no activity is
// found.
std::string PlayAdvert::AutomaticPlacement() const {
  Flowkit::Flowchart& own = GetFlowchart();
  // The parent flowchart, where there is one, is the one asked for its owner.
  const auto flowchart = (own.parentFlowchart ? own.parentFlowchart : engine::Ref(own)).As<GlimFlowchart>();
  const auto owner = flowchart ? flowchart->OwnerController() : nullptr;
  const auto activity = owner ? owner->GetActivityController() : nullptr;
  if (!activity) return {};
  std::string id = std::to_string(activity->data->Id());
  if (activity->data->Type() != NActivityType::Actor) return id;
  const auto meeting = activity->data.As<NCharacterActivityData>();
  return id + "_" +
         (meeting && meeting->HasCharacters() ? meeting->Characters().front()->nameText : "CharacterUnnamed");
}

void PlayAdvert::OnEnter() {
  // Stored because the show calls read the name from this variable.
  if (placementNameAuto) inPlacementName.Set(GetFlowchart(), AutomaticPlacement());
  // Clears what an earlier run left, so that leaving early reads as not completed. An offerwall
  // writes nothing more, and Completed stays false for it.
  SetOutputs(false, {});
  const auto ads = Glim::Ads();
  if (!ads || pending_) return Continue();

  // pending_ merely refers to the object in request_, so resetting request_ frees the way for
  // other commands too.
  const auto request = pending_ = request_.emplace();
  switch (AdMode) {
    case AdvertMode::Video:
      return ads->ShowVideoAd({request, [this](const PlacementReward& reward,
                                               bool completed) { OnVideoEnded(reward, completed); }},
                              inPlacementName.Get(GetFlowchart()));
    case AdvertMode::Offerwall:
      return ads->ShowOfferwall({request, [this] { Finish(); }});
    default:
      return ads->IsInterstitialReady() ? ShowInterstitial() : LoadInterstitial();
  }
}

void PlayAdvert::SetOutputs(bool completed, const PlacementReward& reward) {
  const Flowkit::Flowchart& flowchart = GetFlowchart();
  Completed.Set(flowchart, completed);
  PlacementNameReturn.Set(flowchart, reward.PlacementName);
  RewardNameReturn.Set(flowchart, reward.Type);
  RewardReturn.Set(flowchart, engine::SaturatingCast(reward.Amount));
}

void PlayAdvert::OnVideoEnded(const PlacementReward& reward, bool completed) {
  // Written before Finish, because the commands that follow may read them.
  SetOutputs(completed, reward);
  engine::Log("Video Reward Placement: {} Reward: {} Amount: {}", reward.PlacementName, reward.Type,
              engine::ToText(reward.Amount));
  Finish();
}

void PlayAdvert::LoadInterstitial() {
  // A load that is refused at once and one that fails later both end the command as not completed.
  if (!Glim::Ads()->LoadInterstitial({}, {}, {&*request_, [this] { OnInterstitialClosed(false); }}))
    return OnInterstitialClosed(false);
  StartRoutine(ShowOnceLoaded(*request_));
}

/// Without a network a load neither ends nor fails, and the story must not wait for it.
engine::Routine PlayAdvert::ShowOnceLoaded(engine::Ref<engine::Object> request) {
  // The request is checked each frame, since a failed load or a stopped command destroys it during
  // the wait.
  while (request && engine::Application::IsNetworkReachable() && !Glim::Ads()->IsInterstitialReady())
    co_await engine::NextFrame{};
  // With the request gone the command has already ended, and showing an ad now could continue it a
  // second time.
  if (request) ShowInterstitial();
}

void PlayAdvert::ShowInterstitial() {
  // Checked again because the wait also ends when the network is lost.
  if (!Glim::Ads()->IsInterstitialReady()) return OnInterstitialClosed(false);
  Glim::Ads()->ShowInterstitial({&*request_, [this](bool completed) { OnInterstitialClosed(completed); }},
                                inPlacementName.Get(GetFlowchart()));
}

void PlayAdvert::OnInterstitialClosed(bool completed) {
  // The placement and reward outputs keep the blanks from OnEnter.
  Completed.Set(GetFlowchart(), completed);
  engine::Log("Interstitial completed: {}", engine::ToText(completed));
  Finish();
}

void PlayAdvert::Finish() {
  // Goes before Continue, as a following PlayAdvert would otherwise find this request pending and
  // skip its ad.
  request_.reset();
  Continue();
}
