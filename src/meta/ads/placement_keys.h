/*
 * Supplies string constants that are used without creating an object. The text is what counts as
 * the name, and it can differ from the constant's own: `PlayNextLevelInterstitial` gives
 * "NextLevelInterstitial", and `ReactivateLevelAd` gives "ReactivateLevel". Take the constant,
 * then, instead of spelling its name.
 */
#pragma once

/// The names under which the game asks the ad service for videos and interstitials.
struct PlacementKeys {
  static constexpr const char* ClaimCompleteLevelPowerups = "ClaimCompleteLevelPowerups";
  static constexpr const char* ClaimExtraSlotPowerupAd = "ClaimExtraSlotPowerup";
  static constexpr const char* ClaimHintPowerupAd = "ClaimHintPowerup";
  static constexpr const char* ClaimShufflePowerupAd = "ClaimShufflePowerup";
  static constexpr const char* ClaimUndoPowerupAd = "ClaimUndoPowerup";
  static constexpr const char* DuplicateDailyRewardAD = "DuplicateDailyRewardAD";
  static constexpr const char* ReactivateLevelAd = "ReactivateLevel";
  static constexpr const char* CoinsInStoreAd = "CoinsInStore";
  static constexpr const char* PlayNextLevelInterstitial = "NextLevelInterstitial";
  static constexpr const char* PlayAgainInterstitial = "PlayAgainInterstitial";
};
