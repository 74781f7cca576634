/*
 * Finds, checks and removes presets by name or by id. An id is stored only in the side file next
 * to its preset, so the calls that take an id first search the side files and then work on the
 * path found. Removal goes through `Serializer`, and marks the world's preset list as changed.
 */
#include "pipkin/save/save_presets.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/save/serializer.h"

namespace Pipkin {
namespace {

using engine::Path;

constexpr const char* kSideExtension = ".meta";

Path PresetsFolder() { return Serializer::GetPersistentDataPath() / "SavePresets"; }
// Appends to the name instead of replacing its extension: "a.b" gets the side file "a.b.meta", and
// dropping the last extension in `GetPresetPathById` gives "a.b" back.
Path SideFileOf(Path preset) { return preset += kSideExtension; }

void Remove(const Path& preset) {
  Serializer::DeleteFileAtPath(preset);
  Serializer::DeleteFileAtPath(SideFileOf(preset));
  *SavePresets::saveDataMofied = true;
}

}  // namespace

Path SavePresets::GetSavePath() {
  return Serializer::GetPersistentDataPath() / SaveController::SAVE_FILE_NAME;
}

// Looks two levels deep, at the tab folders and then at their files, and reads each side file
// until one holds exactly this id. If two presets share an id, the first one listed wins.
Path SavePresets::GetPresetPathById(std::string_view id) {
  engine::FileSystem& files = engine::Host::Current().Files();
  for (const engine::FileInfo& tab : files.List(PresetsFolder()).value) {
    for (engine::FileInfo& file : files.List(tab.path).value) {
      if (file.path.extension() != kSideExtension) continue;
      if (files.Read(file.path).value == id) return file.path.replace_extension();
    }
  }
  return {};
}

bool SavePresets::IsSaveExist(std::string_view name, std::string_view tab) {
  return Serializer::FileExistsAtPath(PresetsFolder() / tab, name);
}

bool SavePresets::IsSaveExistById(std::string_view id) {
  return Serializer::FileExistsAtPath(GetPresetPathById(id));
}

void SavePresets::SetId(std::string_view name, std::string_view tab, std::string_view id) {
  const auto written =
      engine::Host::Current().Files().WriteAtomically(SideFileOf(PresetsFolder() / tab / name), id);
  if (!written) engine::LogError("[Save Presets]: Cannot write the id of {}: {}", name, written.Message());
}

void SavePresets::RemoveSave(std::string_view name, std::string_view tab) {
  Remove(PresetsFolder() / tab / name);
}

void SavePresets::RemoveSaveById(std::string_view id) {
  // Without the check for an empty path, an unknown id would still set the changed flag in
  // `Remove`.
  if (const Path preset = GetPresetPathById(id); !preset.empty()) Remove(preset);
}

void SavePresets::LoadSaveById(std::string_view id) {
  if (!IsSaveExistById(id)) engine::LogError("[Save Presets]: Preset with id {0} doesn’t  exist!", id);
}

}  // namespace Pipkin
