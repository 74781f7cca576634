#pragma once

#include "engine/assets/streamed_instance.h"
#include "engine/core/event.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

class ChapterData;

/// One room of the shop, run down until its chapter is unlocked.
class WorldChunkObject : public engine::Component {
 public:
  static void Describe(engine::Type<WorldChunkObject>& type);

  /// A room's look has been made, with its furniture in place.
  static inline engine::Event<> OnLookShown;

  engine::Ref<::ChapterData> ChapterData;
  engine::AssetReference UnlockedPrefab;
  engine::AssetReference LockedPrefab;
  engine::Ref<engine::Transform> ParentTransform;
  /// At the moment of the unlock, and not in later launches: for the effect that covers the swap.
  engine::CallList<> onUnlocked;

  engine::Ref<engine::SceneObject> CurrentPrefab() const { return look_.Get(); }
  const engine::AssetReference& CurrentReference() const { return currentReference_; }

  /// Unlocks the chapter, at no cost.
  void PurchaseWorldChunk();

 private:
  void OnStart() override;
  void OnDestroy() override { look_.Release(); }

  void OnWorldChunkUnlocked(const std::string& chapterID);
  void ShowCurrentLook();

  engine::AssetReference currentReference_;
  engine::StreamedInstance look_;
};
