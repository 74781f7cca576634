#pragma once

#include "meta/missions/sub_mision_data.h"

class ChapterObject;

/// The goal of buying one piece of furniture.
class BuyFurniSubMission : public SubMisionData {
 public:
  static void Describe(engine::Type<BuyFurniSubMission>& type);

  engine::Ref<ChapterObject> neededObject;

  /// Counts from 0, whatever it is given.
  void StartTrackingMission(int currentAmount) override;
  void StopTrackingMission() override;
  bool IsAlreadyMet() const override;

 private:
  void OnObjectPurchased(const std::string& objectID);
};
