#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "puzzle/power_ups/power_up_set.h"

namespace engine {
class AudioClip;
}

namespace Pipkin {

class PUUIController;

/// Keeps the count of each power-up in the file "save", and sells more for the template's currency. A type
/// that the database lacks is logged and refused.
class PUController final : public engine::Component {
 public:
  static void Describe(engine::Type<PUController>& type);

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<PUType> OnPowerUpUsed;

  /// After the page controller's: it makes the buttons of the game page.
  void Init();

  static const std::vector<engine::Ref<PUBehavior>>& ActivePowerUps() {
    return world_->powerUps.ActivePowerUps();
  }
  static engine::Ref<PUBehavior> GetPowerUpBehavior(PUType type) { return world_->powerUps.Find(type); }
  static engine::Ref<PUUIController> PowerUpsUIController() { return powerUpsUIController_; }

  /// Whether it acted. A refusal changes nothing.
  static bool UsePowerUp(PUType type);
  static void ResetBehaviors() { world_->powerUps.ResetBehaviors(); }

  /// Without enough currency it opens the store instead.
  static bool PurchasePowerUp(PUType type);
  static void AddPowerUp(PUType type, int amount);
  static void SetPowerUpAmount(PUType type, int amount);
  static void ResetPowerUp(PUType type) { SetPowerUpAmount(type, 0); }
  static void ResetPowerUps() { SetEveryAmount(0); }
  static void GiveDebugAmount() { SetEveryAmount(999); }
  static void ResetDebugAmount() { ResetPowerUps(); }

 private:
  static void SetEveryAmount(int amount);

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<PUController> instance_;
  /// What it keeps of the world that runs.
  struct World {
    PowerUpSet powerUps;
  };
  static engine::PerWorld<World> world_;
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<PUUIController> powerUpsUIController_;

  engine::Ref<PUDatabase> database_;
  engine::Ref<engine::AudioClip> activateSound_;
  engine::Ref<engine::Transform> behaviorsContainer_;
};

inline engine::PerWorld<PUController::World> PUController::world_;

}  // namespace Pipkin
