#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class BuyObjectButton;
class ChapterObjectsData;
class SubMisionData;

/// The panel that offers the current mission's furniture while the player looks at the shop.
class ObjectStoreController : public engine::Component {
 public:
  static constexpr std::string_view kPoolKey = "Buy_Object_Button";

  static void Describe(engine::Type<ObjectStoreController>& type);

  /// Carries the button of the mission's first goal, or none.
  static inline engine::Event<engine::Ref<BuyObjectButton>> OnStoreLoaded;

  engine::Ref<engine::Transform> TransformToSpawnButtons;
  engine::Ref<ChapterObjectsData> CurrentChapter;
  engine::Ref<engine::SceneObject> StoreObject;
  engine::Ref<engine::Label> MissionTitle;
  engine::Ref<engine::Label> MissionDescription;
  engine::Ref<engine::Label> ProgressText;
  std::vector<engine::Ref<engine::Image>> FillImages;
  // Once the last mission is finished, the container gives way to the other two.
  engine::Ref<engine::SceneObject> NoMissionsTextObject;
  engine::Ref<engine::SceneObject> MissionDataContainer;
  engine::Ref<engine::SceneObject> NoMissionTitleObject;

  /// In the order in which they show.
  const std::vector<engine::Ref<BuyObjectButton>>& BuyButtons() const { return buyButtons_; }

  void OnWorldActivated(bool isActive);
  void OnMissionUpdated();
  /// The buttons and the missions follow purchases themselves.
  void OnObjectPurchased(const std::string& /*objectID*/) {}
  void SetProgress();
  /// Replaces the buttons that there are.
  void CreateBuyButtons();
  void DespawnButtons();
  /// Open goals come first.
  void SortSubMissionButtons();
  void SetNoMissions();

 private:
  void OnStart() override;
  void OnDisable() override;
  void AddButton(engine::Ref<SubMisionData> subMission);

  std::vector<engine::Ref<BuyObjectButton>> buyButtons_;
};
