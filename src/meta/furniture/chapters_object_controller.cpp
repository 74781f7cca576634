/*
 * Keeps the unlocked chapters and the furniture the player owns as two lists of ids in one saved
 * inventory. LoadData must come first, since it replaces whatever is in memory. A purchase or an
 * unlock refuses an id that is already listed, then adds it, saves, and only then raises its
 * event, so listeners find the change in place.
 */
#include "meta/furniture/chapters_object_controller.h"

#include "engine/prelude.h"
#include "foundation/save/persistent_variable.h"
#include "meta/chapters/chapter_data.h"
#include "meta/furniture/chapter_object.h"
#include "online/analytics/gk_analytics_adapter.h"

namespace {

PersistentVariable<std::optional<ChapterObjectInventory>> InventoryVariable() {
  return {"70a39943-d440-42a7-9795-645404db9f14", "ChaptersObject", "ChaptersObjectInventory"};
}

// A new player gets the chapters that are unlocked by default, in the order of the database, and
// no furniture.
ChapterObjectInventory NewInventory(const ChaptersDatabase& database) {
  ChapterObjectInventory inventory;
  for (const auto chapter : database.Chapters) {
    if (chapter->UnlockedByDefault) inventory.ChaptersObjectSaveData.ChaptersID.push_back(chapter->ChapterID);
  }
  return inventory;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void ChapterObjectSaveData::Describe(engine::Type<ChapterObjectSaveData>& type) {
  type.Field("ChaptersID", &ChapterObjectSaveData::ChaptersID)
      .Field("ObjectIDs", &ChapterObjectSaveData::ObjectIDs);
}

void ChapterObjectInventory::Describe(engine::Type<ChapterObjectInventory>& type) {
  type.Field("ChaptersObjectSaveData", &ChapterObjectInventory::ChaptersObjectSaveData);
}

void ChaptersObjectController::Describe(engine::Type<ChaptersObjectController>& type) {
  type.Field("ChaptersDatabase", &ChaptersObjectController::ChaptersDatabase);
}

void ChaptersObjectController::LoadData() {
  const auto stored = InventoryVariable().Value();
  // The defaults go only into a new inventory; a stored one is taken as it is.
  savedData_ = stored ? *stored : NewInventory(*ChaptersDatabase);
  if (!stored) SaveData();
  // The flag is set before the event, so a listener that checks it already sees the data as
  // loaded.
  isDataLoaded_ = true;
  OnDataLoaded.Invoke();
}

void ChaptersObjectController::SaveData() const { InventoryVariable().SetValue(savedData_); }

// Records the purchase, but neither checks nor takes a price itself.
void ChaptersObjectController::PurchaseObject(const std::string& objectID) {
  auto& owned = savedData_.ChaptersObjectSaveData.ObjectIDs;
  // A repeated id stops here, ahead of the analytics event, so it is neither reported nor stored
  // twice.
  if (Holds(owned, objectID)) return engine::LogWarning("Object {} already exists.", objectID);
  engine::Log("<color=magenta>SendBuyWorldObjectEvent: {}</color>", objectID);
  GkAnalyticsAdapter::SendEvent("BuyWorldObject", {{"worldobject_id", objectID}});
  owned.push_back(objectID);
  SaveData();
  OnObjectPurchased.Invoke(objectID);
}

void ChaptersObjectController::PurchaseObject(const ChapterObject& object) {
  PurchaseObject(object.ObjectID);
}

// Ownership goes by ObjectID, not by the asset, so two assets that share an id are owned together.
bool ChaptersObjectController::IsObjectPurchased(const ChapterObject& object) const {
  return Holds(savedData_.ChaptersObjectSaveData.ObjectIDs, object.ObjectID);
}

void ChaptersObjectController::UnlockWorldChunk(const std::string& chapterID) {
  // A chapter that is already open causes no save and no event, so listeners hear of an unlock
  // only when the list has grown.
  if (IsWorldChunkUnlocked(chapterID))
    return engine::LogWarning("Chapter {} is already unlocked.", chapterID);
  savedData_.ChaptersObjectSaveData.ChaptersID.push_back(chapterID);
  SaveData();
  OnWorldChunkUnlocked.Invoke(chapterID);
}

bool ChaptersObjectController::IsWorldChunkUnlocked(const std::string& chapterID) const {
  return Holds(savedData_.ChaptersObjectSaveData.ChaptersID, chapterID);
}
