/*
 * Shows the prefab that fits the saved state of the room's chapter, first when the save is ready
 * and again when that chapter is unlocked.
 */
#include "meta/furniture/world_chunk_object.h"

#include "engine/prelude.h"
#include "meta/chapters/chapter_data.h"
#include "meta/furniture/chapters_object_controller.h"

using Inventory = ChaptersObjectController;

void WorldChunkObject::Describe(engine::Type<WorldChunkObject>& type) {
  type.Field("ChapterData", &WorldChunkObject::ChapterData)
      .Field("UnlockedPrefab", &WorldChunkObject::UnlockedPrefab)
      .Field("LockedPrefab", &WorldChunkObject::LockedPrefab)
      .Field("ParentTransform", &WorldChunkObject::ParentTransform)
      .Field("onUnlocked", &WorldChunkObject::onUnlocked)
      .Operation("PurchaseWorldChunk", &WorldChunkObject::PurchaseWorldChunk);
}

void WorldChunkObject::OnStart() {
  Inventory::OnWorldChunkUnlocked.Add(this, &WorldChunkObject::OnWorldChunkUnlocked);
  if (Inventory::Instance->IsDataLoaded()) return ShowCurrentLook();
  Inventory::OnDataLoaded.Add(this, &WorldChunkObject::ShowCurrentLook);
}

// The look is not touched here; it changes when OnWorldChunkUnlocked reports this chapter.
void WorldChunkObject::PurchaseWorldChunk() { Inventory::Instance->UnlockWorldChunk(ChapterData->ChapterID); }

void WorldChunkObject::OnWorldChunkUnlocked(const std::string& chapterID) {
  if (chapterID != ChapterData->ChapterID) return;
  // The swap is requested before the effect is set off, and onUnlocked is not invoked on the path
  // from OnStart.
  ShowCurrentLook();
  onUnlocked.Invoke();
}

void WorldChunkObject::ShowCurrentLook() {
  const bool unlocked = Inventory::Instance->IsWorldChunkUnlocked(ChapterData->ChapterID);
  const engine::AssetReference& wanted = unlocked ? UnlockedPrefab : LockedPrefab;
  // A look that was already asked for is not made again, and OnLookShown is not raised a second
  // time for it.
  if (wanted == currentReference_) return;
  currentReference_ = wanted;
  look_.Replace(this, wanted, ParentTransform, {this, [] { OnLookShown.Invoke(); }});
}
