/*
 * Moves the save between live objects and stored text: Init starts the working list from what was
 * read, and Flush writes it back into saveObjects.
 */
#include "pipkin/save/global_save.h"

#include "engine/core/log.h"

namespace Pipkin {

void GlobalSave::Init(float time) {
  for (SavedDataContainer& container : saveObjects) container.Restored = false;
  saveObjectsList = saveObjects;
  lastFlushTime = Time = time;
}

void GlobalSave::Flush(bool updateLastExitTime) {
  saveObjects.clear();
  for (SavedDataContainer& container : saveObjectsList) {
    container.Flush();
    saveObjects.push_back({container.hash, container.json, container.Restored});
  }
  // Has to come before lastFlushTime moves: gameTime 100, Time 30 and lastFlushTime 10 give 120,
  // but the other order would give 100.
  gameTime = GameTime();
  lastFlushTime = Time;
  if (updateLastExitTime) lastExitTime = engine::DateTime::Now();
}

GlobalSave GlobalSave::Snapshot() const {
  // saveObjects fills both lists, since the entries of saveObjectsList may hold live objects.
  return {saveObjects, saveObjects, gameTime, lastExitTime, lastFlushTime, Time};
}

void GlobalSave::Info() const {
  for (const SavedDataContainer& container : saveObjectsList) {
    engine::Log("Hash: {}", container.hash);
    engine::Log("Save Object: {}", container.json);
  }
}

}  // namespace Pipkin
