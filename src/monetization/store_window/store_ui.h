#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

namespace engine {
class Label;
}
namespace services {
struct Product;
}

/// A gem store with pages, and with one of three deals, which changes every Sunday at 10:00.
class StoreUI : public engine::Component {
 public:
  static void Describe(engine::Type<StoreUI>& type);

  static inline engine::PerWorld<bool> justBoughtSubscription;

  engine::Ref<engine::Label> GoldLabel;
  engine::Ref<engine::Label> GemLabel;
  engine::Ref<engine::SceneObject> StoreWindow;
  engine::Ref<engine::Transform> PageSelector;
  std::vector<engine::Ref<engine::Transform>> PageCircles;
  std::vector<engine::Ref<engine::SceneObject>> specialDeals;
  std::vector<engine::Ref<engine::Transform>> dealButtons;
  engine::Ref<engine::Label> TimeLeftLabel;
  engine::Ref<engine::SceneObject> specialDealPopUp;
  engine::Ref<engine::SceneObject> specialDealNotification;

  /// When the deal ends. The first reading ever starts the first deal.
  static engine::DateTime NextDealTime();
  static void SetNextDealTime(engine::DateTime time);

  /// Moves on to another deal once this one has ended. The text is empty.
  std::string TimeLeft();
  void SetDeal();
  void UpdatePage(int Page);
  /// Reports the player's first purchase.
  void PurchaseCompleted(const services::Product& product);

  // For animation events to call; they have no effect.
  void TransformGemsToCoins(engine::Ref<engine::Transform> /*caller*/) {}
  void TriggerCoinsToGemsReward() {}
  void TriggerGemsReward(int /*value*/) {}
  void TriggerCoinsReward(int /*value*/) {}
  void AddSingleCoin() {}
  void AddSingleReward() {}
  /// Lasts as long as a shake would.
  engine::Routine ShakeRoutine();

 private:
  void OnEnable() override { SetDeal(); }
  void OnFixedStep() override;
};
