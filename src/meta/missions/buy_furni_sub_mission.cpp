/*
 * Counts purchases of one object while the mission is tracked, and reports the goal's id once the
 * needed amount is reached.
 */
#include "meta/missions/buy_furni_sub_mission.h"

#include "engine/prelude.h"
#include "meta/furniture/chapter_object.h"
#include "meta/furniture/chapters_object_controller.h"

using Inventory = ChaptersObjectController;

void BuyFurniSubMission::Describe(engine::Type<BuyFurniSubMission>& type) {
  type.Base<SubMisionData>().Field("neededObject", &BuyFurniSubMission::neededObject);
}

void BuyFurniSubMission::StartTrackingMission(int) {
  SetCurrentAmount(0);
  Inventory::OnObjectPurchased.Add(this, &BuyFurniSubMission::OnObjectPurchased);
}

void BuyFurniSubMission::StopTrackingMission() { Inventory::OnObjectPurchased.RemoveAllOf(this); }

bool BuyFurniSubMission::IsAlreadyMet() const {
  // Ownership proves one purchase and no more. A goal that needs 2 is therefore not taken as met,
  // even when the object is owned.
  return neededAmount <= 1 && Inventory::Instance->IsObjectPurchased(*neededObject);
}

void BuyFurniSubMission::OnObjectPurchased(const std::string& objectID) {
  if (objectID != neededObject->ObjectID) return;
  SetCurrentAmount(CurrentAmount() + 1);
  if (IsGoalReached()) OnGoalReached.Invoke(id);
}
