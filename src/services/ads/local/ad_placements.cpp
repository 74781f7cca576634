/*
 * Binds the fields of the placement asset by name and looks single rules up in it.
 */
#include "services/ads/local/ad_placements.h"

#include "engine/assets/assets.h"

namespace services {

void AdPlacementRule::Describe(engine::Type<AdPlacementRule>& type) {
  type.Field("rewardName", &AdPlacementRule::rewardName)
      .Field("rewardAmount", &AdPlacementRule::rewardAmount)
      .Field("cap", &AdPlacementRule::cap);
}

void AdPlacements::Describe(engine::Type<AdPlacements>& type) {
  type.Field("placements", &AdPlacements::placements);
}

// The result points into the loaded asset's own map and is not a copy, so callers read it at once.
const AdPlacementRule* AdPlacements::Find(const std::string& name) {
  const auto& placements = engine::Assets::Load<AdPlacements>("Ads/Placements")->placements;
  return placements.contains(name) ? &placements.at(name) : nullptr;
}

}  // namespace services
