#pragma once

#include <string_view>

#include "engine/host/file_system.h"
#include "engine/scene/per_world.h"

namespace Pipkin {

/// A developer's copies of the save, at "SavePresets/<tab>/<name>", each with its id in a ".meta" file beside
/// it. Only the authoring tools create and load them.
class SavePresets {
 public:
  /// Set by each removal in the world that runs.
  static inline engine::PerWorld<bool> saveDataMofied;

  static engine::Path GetSavePath();
  /// Empty when no preset has that id.
  static engine::Path GetPresetPathById(std::string_view id);

  static bool IsSaveExist(std::string_view name, std::string_view tab);
  static bool IsSaveExistById(std::string_view id);
  static void SetId(std::string_view name, std::string_view tab, std::string_view id);
  static void RemoveSave(std::string_view name, std::string_view tab);
  static void RemoveSaveById(std::string_view id);
  /// In the running game this only reports an unknown id.
  static void LoadSaveById(std::string_view id);
};

}  // namespace Pipkin
