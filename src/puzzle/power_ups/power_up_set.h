#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "puzzle/power_ups/pu_type.h"

namespace engine {
class Transform;
}

class PUBehavior;
class PUDatabase;
class PUSettings;

/// The behaviours of one power-up controller: one for each entry of its database.
class PowerUpSet {
 public:
  /// Makes them under a new object, which it returns. Throws when a type is listed twice.
  engine::Ref<engine::Transform> Create(const PUDatabase& database);

  /// In the database's order.
  const std::vector<engine::Ref<PUBehavior>>& ActivePowerUps() const { return activePowerUps_; }
  /// None, with a warning, for a type that the database lacks.
  engine::Ref<PUBehavior> Find(PUType type) const;

  void ResetBehaviors() const;

 private:
  void Add(PUSettings& settings, engine::Transform& container);

  std::vector<engine::Ref<PUBehavior>> activePowerUps_;
  std::map<PUType, engine::Ref<PUBehavior>> powerUpsLink_;
};
