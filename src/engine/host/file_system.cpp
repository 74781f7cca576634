/*
 * Writes to a neighbouring `.tmp` file first, then renames it over the target.
 */
#include "engine/host/file_system.h"

#include <tuple>

namespace engine {

FileResult FileSystem::WriteAtomically(const Path& file, std::string_view bytes) {
  const Path temporary = file.string() + ".tmp";
  FileResult result = Write(temporary, bytes);
  if (result) result = Rename(temporary, file);
  // The clean-up's own result is dropped, so the caller sees the error that mattered.
  if (!result) std::ignore = Remove(temporary);
  return result;
}

}  // namespace engine
