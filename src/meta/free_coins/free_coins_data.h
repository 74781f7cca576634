#pragma once

#include "engine/assets/asset.h"

/// How many videos pay Coins between two refills, and when those are.
class FreeCoinsData : public engine::Asset {
 public:
  static void Describe(engine::Type<FreeCoinsData>& type);

  int MaxAdsPerBatch() const { return maxAdsPerBatch_; }
  /// The hour of the morning refill.
  float TimeToRefreshAds() const { return hoursToRefreshAds_; }
  float HourPMToRefreh() const { return hourPMToRefreh_; }
  int CoinsToGive() const { return coinsToGive_; }

 private:
  int maxAdsPerBatch_ = 4;
  float hoursToRefreshAds_ = 6;
  float hourPMToRefreh_ = 18;
  int coinsToGive_ = 20;
};

struct FreeCoinsSaveData {
  static void Describe(engine::Type<FreeCoinsSaveData>& type);

  /// Despite its name, the videos that were watched since the last refill.
  int remainingAds = 0;
  /// Local time.
  std::string dateToRefreshAds;
};
