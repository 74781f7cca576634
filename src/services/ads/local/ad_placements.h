#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"

namespace services {

struct AdPlacementRule {
  static void Describe(engine::Type<AdPlacementRule>& type);

  std::string rewardName;
  int rewardAmount = 0;
  /// How often it may be shown in a run; 0 is without limit.
  int cap = 0;
};

/// The asset "Ads/Placements": what the publisher would enter at the ad service.
class AdPlacements : public engine::Asset {
 public:
  static void Describe(engine::Type<AdPlacements>& type);

  /// Null for a name that the asset lacks.
  static const AdPlacementRule* Find(const std::string& name);

  engine::OrderedMap<std::string, AdPlacementRule> placements;
};

}  // namespace services
