/*
 * Moves the player's values between the preferences and the controller in held_. A start loads the
 * definitions, builds their indexes, sets held_ and then deserialises. A load parses the stored
 * text, hands the values to the controller, takes in an older save if one is waiting, and raises
 * its event last. Serialising prints the values back under the same key and stops the pending
 * timer.
 */
#include "foundation/save/save_persistence.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/preferences/preferences.h"
#include "foundation/save/old_save.h"
#include "foundation/save/save_controller.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

using engine::Preferences;

constexpr std::string_view kDefinitionsPath = "SaveManager/CollectionsNew";
constexpr std::string_view kValuesKey = "CollectionN";
constexpr std::string_view kUnreadableKey = "UnreadableCollectionN";
constexpr std::string_view kOldSaveKey = "Collection";
constexpr std::string_view kOldSaveCopyKey = "OldCollection";

engine::Event<> deserialized;
engine::Event<> restored;

// Starting first lets a caller see the text as the first load left it. During that load held_ is
// already set, so the nested call returns at once and does not recurse.
std::string ReadPreference(std::string_view key) {
  SavePersistence::Initialize();
  return Preferences::GetString(key);
}

void WritePreference(std::string_view key, std::string_view text) {
  SavePersistence::Initialize();
  Preferences::SetString(key, text);
}

std::string UnreadableKey(std::size_t index) {
  // The first key carries no number and the next one is 2: index 0 gives "UnreadableCollectionN",
  // index 1 gives "UnreadableCollectionN2".
  return index == 0 ? std::string(kUnreadableKey) : fmt::format("{}{}", kUnreadableKey, index + 1);
}

/// Support may still recover the player's progress from it, so an earlier one is not overwritten either.
void SetAside(std::string_view unreadable) {
  // The number of keys in use is also the first free index: with two texts kept, this one goes
  // under "UnreadableCollectionN3".
  const std::string key = UnreadableKey(SavePersistence::UnreadableKeys().size());
  Preferences::SetString(key, unreadable);
  engine::LogError("The saved values could not all be read; their text is kept under \"{}\"", key);
}

}  // namespace

void SavePersistence::Initialize() {
  if (!Initialized()) StartCollections();
}

void SavePersistence::StartCollections() {
  // Set ahead of the load, so that these patterns are already current while values are read.
  engine::Culture::SetCurrent({"yyyy-MM-dd", "HH:mm:ss.fffffff", "yyyy-MM-ddTHH:mm:ss.fffffff"});
  // A repeated call keeps the definitions already held. RestartCollection clears held_ first, so
  // that they are requested again.
  const auto definitions = held_ ? held_ : GetSaveFileDefinition();
  if (!definitions)
    throw engine::ContentError(fmt::format("{}: expected the save definitions", kDefinitionsPath));
  definitions->BuildIndexes();
  held_ = definitions;  // Before the load, whose listeners may use the store.
  Deserialize();
}

void SavePersistence::RestartCollection() {
  held_ = nullptr;
  StartCollections();
}

SaveController& SavePersistence::Store() {
  Initialize();
  return *held_;
}

engine::Ref<SaveController> SavePersistence::GetSaveFileDefinition() {
  return engine::Assets::Load<SaveController>(kDefinitionsPath);
}

void SavePersistence::Deserialize() {
  const std::string json = CollectionPlayerPref();
  // Blank text and "null" count as an empty list here, so neither is set aside as damaged.
  const bool noList = engine::IsBlank(json) || engine::Trim(json) == "null";
  ParsedUserValues parsed = noList ? ParsedUserValues{} : ParseUserValues(json);
  Store().SetUserValuesCollection(std::move(parsed.values));
  // This has to come before Serialize, which overwrites the text under the main key. If one entry
  // of five is bad, four are loaded and the whole original text is kept.
  if (parsed.damaged) SetAside(json);
  // A text that was read whole is not written again; a missing key is created even when there are
  // no values.
  if (parsed.damaged || !CollectionPlayerPrefExist()) Serialize();
  OldSave();
  deserialized.Invoke();
}

std::vector<std::string> SavePersistence::UnreadableKeys() {
  // The search stops at the first absent key, so a text stored beyond a gap in the numbering is
  // not listed.
  std::vector<std::string> keys;
  while (Preferences::HasKey(UnreadableKey(keys.size()))) keys.push_back(UnreadableKey(keys.size()));
  return keys;
}

void SavePersistence::Serialize() {
  SetCollectionPlayerPref(PrintUserValues(Store().UserValuesCollection()));
  // Comes last, so that the values still count as dirty if printing or writing them throws.
  SaveController::StopSaveTimer();
}

void SavePersistence::SerializeIfDirty() {
  if (SaveController::dirty) Serialize();
}

bool SavePersistence::RestoreBackup(std::string_view json) {
  engine::LogError("Restore");
  // This parse only checks the text, and its values are dropped; Deserialize parses the stored
  // text again.
  if (ParseUserValues(json).damaged) {
    engine::LogError("The backup is not a list of saved values; nothing was changed");
    return false;
  }
  // If the store has not started, this call starts it with the old values before the backup
  // replaces their text.
  SetCollectionPlayerPref(json);
  Preferences::Save();
  Deserialize();
  restored.Invoke();
  return true;
}

engine::Event<>& SavePersistence::OnDeserializeSave() {
  Initialize();
  return deserialized;
}

engine::Event<>& SavePersistence::OnSaveRestoreBackUp() {
  Initialize();
  return restored;
}

void SavePersistence::OldSave() {
  if (!CheckCollection()) return;
  engine::Log("Exist");
  const auto mapping = engine::Assets::Load<VeziRivezurev::OldSave>("SaveManager/Collections");
  engine::Log("Scriptble: {}", mapping ? mapping->Name() : "");
  const std::string json = OldSavePlayerPref();
  // Without the mapping the old save stays under its key and waits for a later load.
  if (!mapping) return;
  OldSaveParser::OnParse(json, *mapping);
  engine::Log("Reading");
  Serialize();  // Before the old save goes, so that the values are always in one place or the other.
  // The copy is written before the original is deleted, and RestoreOldSave can move it back from
  // there.
  SetOldSaveBackup(json);
  engine::Log("Set : {}", json);
  Preferences::DeleteKey(kOldSaveKey);
  engine::Log("Delete");
  Preferences::Save();
}

bool SavePersistence::CheckCollection() {
  Initialize();
  return Preferences::HasKey(kOldSaveKey);
}

// Only moves the text back to its old key; the next Deserialize takes it in through OldSave.
void SavePersistence::RestoreOldSave() {
  Initialize();
  if (!Preferences::HasKey(kOldSaveCopyKey)) return;
  SetOldSavePlayerPref(OldSaveBackup());
  Preferences::DeleteKey(kOldSaveCopyKey);
  Preferences::Save();
}

bool SavePersistence::CollectionPlayerPrefExist() {
  Initialize();
  return Preferences::HasKey(kValuesKey);
}

std::string SavePersistence::CollectionPlayerPref() { return ReadPreference(kValuesKey); }
void SavePersistence::SetCollectionPlayerPref(std::string_view json) { WritePreference(kValuesKey, json); }
std::string SavePersistence::OldSavePlayerPref() { return ReadPreference(kOldSaveKey); }
void SavePersistence::SetOldSavePlayerPref(std::string_view json) { WritePreference(kOldSaveKey, json); }
std::string SavePersistence::OldSaveBackup() { return ReadPreference(kOldSaveCopyKey); }
void SavePersistence::SetOldSaveBackup(std::string_view json) { WritePreference(kOldSaveCopyKey, json); }

}  // namespace Glimmerbark::VeziRivezurev
