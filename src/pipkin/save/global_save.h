#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/date_time.h"
#include "pipkin/save/saved_data_container.h"

namespace Pipkin {

/// All that the save file holds. Times are seconds since the game started.
struct GlobalSave {
  /// From the bytes of a file. Throws `nrbf::BadStream` for any that `Encode` could not have meant.
  static GlobalSave Decode(std::string_view bytes);
  /// The file for the state at the last `Flush`.
  std::string Encode() const;

  void Init(float time);
  void Flush(bool updateLastExitTime);
  /// The state at the last `Flush`. It shares nothing with this one, so another thread may have it.
  GlobalSave Snapshot() const;
  void Info() const;

  /// Null when the object is already live as another type.
  template <std::derived_from<ISaveObject> T>
  std::shared_ptr<T> GetSaveObject(int hash) {
    auto found = std::ranges::find(saveObjectsList, hash, &SavedDataContainer::hash);
    if (found == saveObjectsList.end()) {
      found = saveObjectsList.insert(found, SavedDataContainer::Holding(hash, std::make_shared<T>()));
    }
    if (!found->Restored) found->template Restore<T>();
    return std::dynamic_pointer_cast<T>(found->saveObject);
  }

  float GameTime() const { return gameTime + (Time - lastFlushTime); }
  engine::DateTime LastExitTime() const { return lastExitTime; }

  /// As of the last read or flush, without their live objects.
  std::vector<SavedDataContainer> saveObjects;
  std::vector<SavedDataContainer> saveObjectsList;
  float gameTime = 0;
  engine::DateTime lastExitTime;
  float lastFlushTime = 0;
  float Time = 0;
};

}  // namespace Pipkin
