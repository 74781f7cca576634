#pragma once

#include "engine/assets/asset.h"
#include "engine/core/event.h"

/// One goal of a mission.
class SubMisionData : public engine::Asset {
 public:
  static void Describe(engine::Type<SubMisionData>& type) {
    type.Field("id", &SubMisionData::id)
        .Field("neededAmount", &SubMisionData::neededAmount)
        .Field("description", &SubMisionData::description)
        .Field("price", &SubMisionData::price);
  }

  std::string id;
  int neededAmount = 0;
  /// The store shows it as it stands, in every language.
  std::string description;
  /// In Stars.
  int price = 1;
  /// Carries `id`.
  engine::Event<const std::string&> OnGoalReached;

  int CurrentAmount() const { return currentAmount_; }
  void SetCurrentAmount(int amount) { currentAmount_ = amount; }
  bool IsGoalReached() const { return currentAmount_ >= neededAmount; }

  virtual void StartTrackingMission(int currentAmount) { currentAmount_ = currentAmount; }
  virtual void StopTrackingMission() {}
  /// Whether the player has met the goal before it was tracked, so that no event will come.
  virtual bool IsAlreadyMet() const { return false; }

 private:
  int currentAmount_ = 0;
};
