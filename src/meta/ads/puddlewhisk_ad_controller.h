#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class ADSettings : public engine::Asset {
 public:
  static void Describe(engine::Type<ADSettings>& type);

  int LevelsCompletedToShowADs = 2;
  /// Off, no rule allows an ad, and a revive is free.
  bool ShowADs = true;
  /// The index of the level that is about to be played.
  int MinimumLevelToShowInterstitial = 10;
};

/// Says when the puzzle may show an ad. The first one stays across scenes.
class PuddlewhiskADController : public engine::Component {
 public:
  static void Describe(engine::Type<PuddlewhiskADController>& type);

  static inline engine::Ref<PuddlewhiskADController> Instance;

  /// Wins since the count was last reset. It is not saved.
  int LevelsCompleted() const { return levelsCompleted_; }

  bool CanShowADOnFinishLevel() const { return settings_->ShowADs && HasCompletedEnough(); }
  bool CanShowADOnReactivateLevel() const { return settings_->ShowADs; }
  bool CanShowInterstitialOnPlayNextLevel() const;
  bool CanShowInterstitialOnFailLevel() const { return CanShowInterstitialOnPlayNextLevel(); }

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnLevelCompleted() { ++levelsCompleted_; }
  void OnLevelStarted();
  bool HasCompletedEnough() const { return levelsCompleted_ >= settings_->LevelsCompletedToShowADs; }

  engine::Ref<ADSettings> settings_;
  int levelsCompleted_ = 0;
};
