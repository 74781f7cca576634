/*
 * Finds the library's own folders by searching the project's assets depth first. Both path getters
 * go through LibraryFolder(), which gives an empty path outside the editor and otherwise starts
 * the search.
 */
#include "foundation/kvx/editor/editor_paths.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/file_system.h"
#include "engine/host/host.h"

namespace KVX_Framework::KVX_FrameworkEditorPaths {
namespace {

std::string LibraryFolder(std::string_view name) {
  if (!engine::Application::IsEditor()) return {};
  return GetDirectoryWithPartialPath(fmt::format("KVX Framework{}{}", SystemSlash, name));
}

}  // namespace

const std::string& EditorResourcesDirectoryPath() {
  // The search runs on the first call only. Its result stays for the rest of the run, even an
  // empty one.
  static const std::string path = LibraryFolder("EditorResources");
  return path;
}

const std::string& ScriptsDirectoryPath() {
  static const std::string path = LibraryFolder("Scripts");
  return path;
}

std::string GetDirectoryWithPartialPath(std::string_view partialPath, const std::filesystem::path& assets) {
  for (std::vector stack{assets}; !stack.empty();) {
    const auto folder = std::move(stack.back());
    stack.pop_back();
    const auto entries = engine::Host::Current().Files().List(folder);
    if (!entries) {
      // An unreadable folder costs only its own branch; the search goes on with the folders still
      // on the stack.
      engine::LogError("Directory {} couldn't be read from.", folder.string());
      continue;
    }
    for (const engine::FileInfo& entry : entries.value) {
      // A folder that is passed over here is never pushed, so nothing below it is searched either.
      if (!entry.isFolder || engine::Contains(entry.path.filename().native(), ".")) continue;
      // The whole path is compared, not just the last part, so a `partialPath` may span levels, as
      // "KVX Framework/Scripts" does.
      if (engine::Contains(entry.path.native(), partialPath)) return entry.path;
      stack.push_back(entry.path);
    }
  }
  return {};
}

}  // namespace KVX_Framework::KVX_FrameworkEditorPaths
