#pragma once

#include <array>
#include <span>

#include "engine/scene/per_world.h"

/// Counts ads and revenue towards the positions that SKAdNetwork would be told of.
class SKANValueUpdater {
 public:
  struct Positions {
    int ads = 0;
    int revenue = 0;
  };

  static constexpr std::array adsSKANValue{0, 1, 10, 20, 60, 85, 200, 300};
  /// In units of the lowest price.
  static constexpr std::array iapsValue{0, 1, 3, 6, 9, 11, 29, 37};

  static void AdWatched();
  static void IAPPurchased(float value);

  /// Keeps the lowest that it has ever been given.
  static void SetMinPrice(float value);
  static float GetMinPrice();

  /// Works the positions out. No service takes them.
  static Positions SendSKAN();
  /// The index of the last threshold that `value` has reached; -1 below the first.
  static int GetPosition(float value, std::span<const int> positionArray);

 private:
  static constexpr float kNoPrice = 1e9F;
  /// This world's preference, read once.
  static inline engine::PerWorld<float> minIAP{kNoPrice};
};
