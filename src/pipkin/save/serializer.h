#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/host/file_system.h"
#include "engine/scene/per_world.h"

namespace Pipkin {

/// Files in the data folder ("PDP"). A stored `T` has `Encode()` and a static `Decode(bytes)`.
class Serializer {
 public:
  static void Init();
  static const engine::Path& GetPersistentDataPath();

  /// A new `T` when the file is missing, or cannot be read, which is logged.
  template <class T>
  static T Deserialize(std::string_view fileName, bool logIfFileNotExists = false) {
    T object;
    ReadFile(fileName, logIfFileNotExists, [&](std::string_view bytes) { object = T::Decode(bytes); });
    return object;
  }

  /// A failure is logged, and leaves the old file whole. After `Init`, any thread may call this.
  template <class T>
  static bool Serialize(const T& object, std::string_view fileName) {
    return WriteFile(fileName, object.Encode());
  }

  // A folder is no file: it neither exists nor is deleted.
  static bool FileExistsAtPath(const engine::Path& absolutePath);
  static bool FileExistsAtPath(const engine::Path& directoryPath, std::string_view fileName) {
    return FileExistsAtPath(directoryPath / fileName);
  }
  static bool FileExistsAtPDP(std::string_view fileName) {
    return FileExistsAtPath(GetPersistentDataPath(), fileName);
  }
  static void DeleteFileAtPath(const engine::Path& absolutePath);
  static void DeleteFileAtPath(const engine::Path& directoryPath, std::string_view fileName) {
    DeleteFileAtPath(directoryPath / fileName);
  }
  static void DeleteFileAtPDP(std::string_view fileName) {
    DeleteFileAtPath(GetPersistentDataPath(), fileName);
  }

 private:
  static void ReadFile(std::string_view fileName, bool logIfFileNotExists,
                       const std::function<void(std::string_view)>& decode);
  static bool WriteFile(std::string_view fileName, std::string_view bytes);

  /// Each world keeps its files in its own data folder.
  static inline engine::PerWorld<engine::Path> persistentDataPath_;
};

}  // namespace Pipkin
