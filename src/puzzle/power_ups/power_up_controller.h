#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "puzzle/power_ups/power_up_set.h"

namespace engine {
class AudioClip;
}

class VantorCustom_PUUIController;

/// Keeps the count of each power-up in the save store, and is the only way to use one. Paying for a use that
/// the player does not hold is the buttons' business.
class VantorCustom_PUController : public engine::Component {
 public:
  using OnPowerUpUsedCallback = engine::Event<PUType>;

  static constexpr const char* POWER_UPS_SAVE_KEY = "PowerUps";

  static void Describe(engine::Type<VantorCustom_PUController>& type);

  static inline OnPowerUpUsedCallback OnPowerUpUsed;

  /// Once, when play first starts. It also makes the buttons.
  void Init();
  static bool HasInit() { return *hasInit_; }

  static const std::vector<engine::Ref<PUBehavior>>& ActivePowerUps() { return powerUps_->ActivePowerUps(); }
  static engine::Ref<PUBehavior> GetPowerUpBehavior(PUType type) { return powerUps_->Find(type); }
  /// None before `Init`.
  static engine::Ref<VantorCustom_PUUIController> PowerUpsUIController() { return powerUpsUIController_; }

  /// Whether it acted. A refusal changes nothing; a count of 0 is no reason for one, and stays 0.
  static bool UsePowerUp(PUType type);
  /// For the end of a level.
  static void ResetBehaviors() { powerUps_->ResetBehaviors(); }

  // These two also work before `Init`, as the store needs.
  static int GetPowerUpAmount(PUType type);
  static bool PurchasePowerUp(PUType type, int amount);

  /// Adds the settings' `purchaseAmount`, and takes no price.
  static bool PurchasePowerUp(PUType type);
  static void AddPowerUp(PUType type, int amount);
  static void SetPowerUpAmount(PUType type, int amount);
  static void ResetPowerUp(PUType type) { SetPowerUpAmount(type, 0); }
  static void ResetPowerUps() { SetEveryAmount(0); }
  static void GiveDebugAmount() { SetEveryAmount(999); }
  static void ResetDebugAmount() { ResetPowerUps(); }

 private:
  static void SetEveryAmount(int amount);
  static void RedrawPanels();

  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<VantorCustom_PUController> instance_;
  static inline engine::PerWorld<bool> hasInit_;
  static inline engine::PerWorld<PowerUpSet> powerUps_;
  static inline engine::Ref<VantorCustom_PUUIController> powerUpsUIController_;

  engine::Ref<PUDatabase> database_;
  engine::Ref<engine::AudioClip> activateSound_;
  engine::Ref<engine::Transform> behaviorsContainer_;
};
