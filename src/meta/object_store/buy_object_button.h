#pragma once

#include "engine/ui/events/readiness.h"
#include "shell/currency/currency_type.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Lexiwell {
class LocalizedText;
}
namespace VantorFramework {
class CurrencyData;
}
class BuyFurniSubMission;

/// One offer in the object store. It is pooled, and serves many goals in turn. Once its object is owned it
/// is off, shown by its cover: a press on it would buy nothing.
class BuyObjectButton : public engine::PressCondition {
 public:
  static void Describe(engine::Type<BuyObjectButton>& type);

  /// Covers an object that is owned.
  engine::Ref<engine::SceneObject> BlockedImage;
  engine::Ref<engine::Label> PriceText;
  engine::Ref<engine::Label> SubMissionDescription;
  engine::Ref<engine::Image> ObjectImage;
  /// Optional. It is given the key "Object_" plus the object's id.
  engine::Ref<Lexiwell::LocalizedText> ObjectName;

  engine::Ref<BuyFurniSubMission> CurrentSubMission() const { return currentSubMission_; }
  void SetCurrentSubMission(engine::Ref<BuyFurniSubMission> subMission) { currentSubMission_ = subMission; }

  /// Does nothing until the furniture record is loaded.
  void SetData(engine::Ref<BuyFurniSubMission> subMission);
  /// Shows "NotEnoughGems" to a player who is short of Stars, and ignores an object that is owned.
  void BuyObject();

  void SetPrice(int price);
  /// Only ever shows the cover; disabling the button hides it.
  void SetBlocked();
  void SetObjectImage();
  void SetDescription();
  void UpdateButton(int /*amount*/, VantorFramework::CurrencyType /*type*/) { SetBlocked(); }
  void OnObjectPurchased(const std::string& objectID);
  engine::Readiness::State PressState() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsOwned() const;

  engine::Ref<BuyFurniSubMission> currentSubMission_;
  engine::Ref<VantorFramework::CurrencyData> currencies_;
};
