#pragma once

#include <atomic>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/per_world.h"
#include "pipkin/core/name_hash.h"
#include "pipkin/save/global_save.h"

namespace Pipkin {

/// The file "save". Ask once for an object, keep it, change its fields and call `MarkAsSaveIsRequired`: it is
/// then written by the next auto-save, loss of focus or quit.
class SaveController {
 public:
  static constexpr std::string_view SAVE_FILE_NAME = "save";

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<> OnSaveLoaded;

  /// Without a delay there is no auto-save. An `overrideTime` of -1 is the present time.
  static void Init(float autoSaveDelay, bool clearSave = false, float overrideTime = -1);
  /// Does nothing once a save is loaded.
  static void Load(float time);
  /// Starts empty. The file stays until the next write.
  static void InitClear(float time);
  static void UnloadStatic();

  static bool IsSaveLoaded() { return globalSave_->has_value(); }
  static float GameTime() { return globalSave_->value().GameTime(); }
  static engine::DateTime LastExitTime() { return globalSave_->value().LastExitTime(); }
  static void UpdateTime(float time) { globalSave_->value().Time = time; }
  static void Info() { globalSave_->value().Info(); }

  /// A new `T` for a new key. Before the save is loaded it logs an error and gives null.
  template <std::derived_from<ISaveObject> T>
  static std::shared_ptr<T> GetSaveObject(int hash) {
    return CheckLoaded() ? (*globalSave_)->GetSaveObject<T>(hash) : nullptr;
  }
  template <std::derived_from<ISaveObject> T>
  static std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
    return GetSaveObject<T>(NameHash(uniqueName));
  }

  static void MarkAsSaveIsRequired() { isSaveRequired_ = true; }
  /// Writes reach the file in the order of these calls. After one that fails, a save is still required.
  static void Save(bool forceSave = false, bool useThreads = true);
  /// Returns once the worker has nothing left to write.
  static void AwaitWrites();

  // These work on the file at once, and leave the exit time alone.
  static void SaveCustom(GlobalSave& globalSave);
  static void PresetsSave(std::string_view fullFileName);
  static void DeleteSaveFile();
  /// What the file holds, apart from the live save.
  static GlobalSave GetGlobalSave();

 private:
  static bool CheckLoaded();
  static bool WriteNow(const GlobalSave& globalSave, std::string_view fileName);
  static void StartWriting(GlobalSave snapshot);

  /// Each world loads the save of its own data folder.
  static inline engine::PerWorld<std::optional<GlobalSave>> globalSave_;
  /// The writer's thread may set it too. Each world clears it as it loads its save, and it is read only then.
  static inline std::atomic<bool> isSaveRequired_ = false;
};

}  // namespace Pipkin
