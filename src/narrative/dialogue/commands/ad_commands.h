#pragma once

#include "flowkit/variables/variable_data.h"

struct PlacementReward;

enum class AdvertMode { Interstitial, Offerwall, Video };

/// Writes whether an ad of that kind is ready. The offerwall never says so.
class AdAvailability final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<AdAvailability>& type);

  AdvertMode AdMode = AdvertMode::Interstitial;
  Flowkit::BooleanData availability;
  /// For the authors' tools.
  std::string prePlacementName;

  std::string GetSummary() const override { return engine::EnumName(AdMode) + " Availability"; }

 private:
  void OnEnter() override;
};

/// Continues when the ad has closed or the offerwall opens, or as soon as it is clear that none will show.
class PlayAdvert final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<PlayAdvert>& type);

  AdvertMode AdMode = AdvertMode::Interstitial;
  /// Names the placement after the activity whose dialogue this is.
  bool placementNameAuto = false;
  Flowkit::StringData inPlacementName;

  // What came of it.
  Flowkit::BooleanData Completed;
  Flowkit::StringData PlacementNameReturn;
  Flowkit::StringData RewardNameReturn;
  Flowkit::IntegerData RewardReturn;

  std::string GetSummary() const override;

 private:
  void OnEnter() override;
  void OnStopExecuting() override { request_.reset(); }

  std::string AutomaticPlacement() const;
  void SetOutputs(bool completed, const PlacementReward& reward);
  void OnVideoEnded(const PlacementReward& reward, bool completed);
  void LoadInterstitial();
  engine::Routine ShowOnceLoaded(engine::Ref<engine::Object> request);
  void ShowInterstitial();
  void OnInterstitialClosed(bool completed);
  void Finish();

  /// Owns the callbacks of the request that the block is waiting for, so that no late answer counts.
  std::optional<engine::Object> request_;
  /// The request of whichever command is waiting. A second one would take its answer, and so is refused. It
  /// reads as none once its command, and so its world, has gone.
  static inline engine::Ref<engine::Object> pending_;
};
