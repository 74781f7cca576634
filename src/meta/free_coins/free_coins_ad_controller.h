#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "meta/free_coins/free_coins_data.h"

struct PlacementReward;

/// Pays Coins for videos, counts them, and starts a new batch each morning and evening. It is the button that
/// refuses a video once the batch is used up.
class FreeCoinsADController : public engine::Component {
 public:
  static void Describe(engine::Type<FreeCoinsADController>& type);
  static inline engine::Ref<FreeCoinsADController> Instance;

  /// The videos watched, and how many a batch has.
  static inline engine::Event<int, int> OnRemainingAdsUpdate;
  /// The whole seconds until the refill, twice a second.
  engine::Event<int> OnTimerUpdated;

  /// Throws until the record is loaded.
  const FreeCoinsSaveData& SavedData() const { return savedData_.value(); }
  /// The videos that were watched since the last refill.
  int GetRemainingAds() const { return SavedData().remainingAds; }
  int GetMaxAds() const { return freeCoinsData_->MaxAdsPerBatch(); }
  int GetCoinsToGive() const { return freeCoinsData_->CoinsToGive(); }
  double RemainingTime() const;

  void WatchFreeCoinsAD(bool isFromGemStore);
  void LoadData();
  /// Nothing is written before the record is loaded.
  void SaveData();
  void StartTimer();
  void UpdateTimer();
  void ResetAds();
  void OnFinishTutorial(bool /*finished*/) { OnStart(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { SaveData(); }
  engine::DateTime NextRefill() const;
  void ShowVideo();
  void OnADFinished(const PlacementReward& placement, bool completed);
  void ReportBatch() { OnRemainingAdsUpdate.Invoke(GetRemainingAds(), GetMaxAds()); }

  engine::Ref<FreeCoinsData> freeCoinsData_;
  std::optional<FreeCoinsSaveData> savedData_;
  engine::DateTime adTimer_;
  bool isFromGemStore_ = false;
};
