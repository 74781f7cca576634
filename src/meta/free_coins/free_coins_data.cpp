/*
 * Names the fields of the batch settings and of the saved record for the engine; the strings keep
 * their own spelling, such as "_HoursToRefreshAds" for the hour of the morning refill.
 */
#include "meta/free_coins/free_coins_data.h"

#include "engine/prelude.h"

void FreeCoinsData::Describe(engine::Type<FreeCoinsData>& type) {
  type.Field("_MaxAdsPerBatch", &FreeCoinsData::maxAdsPerBatch_)
      .Field("_HoursToRefreshAds", &FreeCoinsData::hoursToRefreshAds_)
      .Field("_HourPMToRefreh", &FreeCoinsData::hourPMToRefreh_)
      .Field("_CoinsToGive", &FreeCoinsData::coinsToGive_);
}

void FreeCoinsSaveData::Describe(engine::Type<FreeCoinsSaveData>& type) {
  type.Field("remainingAds", &FreeCoinsSaveData::remainingAds)
      .Field("dateToRefreshAds", &FreeCoinsSaveData::dateToRefreshAds);
}
