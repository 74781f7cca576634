#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class ChapterObject;
class ChaptersDatabase;

/// Ids, in the order in which the player came by them.
struct ChapterObjectSaveData {
  static void Describe(engine::Type<ChapterObjectSaveData>& type);

  std::vector<std::string> ChaptersID;
  std::vector<std::string> ObjectIDs;
};

struct ChapterObjectInventory {
  static void Describe(engine::Type<ChapterObjectInventory>& type);

  ChapterObjectSaveData ChaptersObjectSaveData;
};

/// Keeps the record of the rooms and furniture that the player owns, and announces each gain.
class ChaptersObjectController : public engine::Component {
 public:
  static void Describe(engine::Type<ChaptersObjectController>& type);

  static inline engine::Ref<ChaptersObjectController> Instance;
  static inline engine::Event<const std::string&> OnObjectPurchased;
  static inline engine::Event<> OnDataLoaded;
  static inline engine::Event<const std::string&> OnWorldChunkUnlocked;

  engine::Ref<::ChaptersDatabase> ChaptersDatabase;

  bool IsDataLoaded() const { return isDataLoaded_; }
  const ChapterObjectInventory& SavedData() const { return savedData_; }

  /// A new save starts with the chapters that are unlocked by default.
  void LoadData();
  void SaveData() const;

  /// The caller takes the price. An object that is owned already is refused with a warning.
  void PurchaseObject(const std::string& objectID);
  void PurchaseObject(const ChapterObject& object);
  bool IsObjectPurchased(const ChapterObject& object) const;

  void UnlockWorldChunk(const std::string& chapterID);
  bool IsWorldChunkUnlocked(const std::string& chapterID) const;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { LoadData(); }

  bool isDataLoaded_ = false;
  ChapterObjectInventory savedData_;
};
