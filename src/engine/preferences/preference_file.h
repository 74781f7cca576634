#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/host/file_system.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The preferences on disk: "preferences.json", and the copy before it as "preferences.previous.json".
class PreferenceFile {
 public:
  PreferenceFile(FileSystem& files, Path folder);

  /// The newest good copy, or nothing. A damaged one is renamed and kept. Throws `std::runtime_error` when a
  /// file can be neither read nor set aside, for playing on would overwrite it.
  PreferenceMap Load();

  /// Wherever this fails or is cut short, `Load` gives either these values or the ones last stored.
  FileResult Store(const PreferenceMap& values);

 private:
  std::optional<PreferenceMap> LoadCopy(const Path& file);
  void SetAside(const Path& file, std::string_view fault);

  FileSystem& files_;
  Path folder_;
};

}  // namespace engine
