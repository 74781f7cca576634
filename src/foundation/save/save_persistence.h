#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Glimmerbark::VeziRivezurev {

class SaveController;

/// The part of `SaveManager` that starts the store and keeps its values in the preferences. Main thread only.
class SavePersistence {
 public:
  using SaveDeserialized = engine::Callback<>;
  using SaveRestoreBackUp = engine::Callback<>;

  /// Starts the store unless it has started. That also makes the save's date patterns the current culture.
  static void Initialize();
  static bool Initialized() { return static_cast<bool>(held_); }
  /// Throws `ContentError` when there are no definitions.
  static void StartCollections();
  static void RestartCollection();

  /// The definitions and values, started if need be.
  static SaveController& Store();
  /// The same without starting; none before the start.
  static engine::Ref<SaveController> SaveScritableFile() { return held_; }
  static engine::Ref<SaveController> GetSaveFileDefinition();

  /// Reloads the values. A text that cannot be read whole is set aside under "UnreadableCollectionN".
  static void Deserialize();
  /// The preferences that hold such texts, oldest first.
  static std::vector<std::string> UnreadableKeys();
  /// Writes the values to the preferences now, instead of three seconds after the last change.
  static void Serialize();
  static void SerializeIfDirty();

  /// The values as they were last serialised.
  static std::string MakeBackup() { return CollectionPlayerPref(); }
  /// Replaces all values. False, with nothing changed, for a text that is not a whole backup.
  static bool RestoreBackup(std::string_view json);

  /// Raised at the end of every load. A listener added before the start does not hear the first.
  static engine::Event<>& OnDeserializeSave();
  /// Raised once a backup is in place, after `OnDeserializeSave`.
  static engine::Event<>& OnSaveRestoreBackUp();

  /// Takes in a save of the older format, once.
  static void OldSave();
  /// Whether such a save is waiting.
  static bool CheckCollection();
  /// Makes the last one taken in wait again.
  static void RestoreOldSave();

  // The preferences "CollectionN", "Collection" (the older format) and "OldCollection" (its copy).
  static bool CollectionPlayerPrefExist();
  static std::string CollectionPlayerPref();
  static void SetCollectionPlayerPref(std::string_view json);
  static std::string OldSavePlayerPref();
  static void SetOldSavePlayerPref(std::string_view json);
  static std::string OldSaveBackup();
  static void SetOldSaveBackup(std::string_view json);

 private:
  static inline engine::Ref<SaveController> held_;
};

}  // namespace Glimmerbark::VeziRivezurev
