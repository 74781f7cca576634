#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where this library's own folders are in an authors' project.
namespace KVX_Framework::KVX_FrameworkEditorPaths {

inline constexpr char SystemSlash = '/';

// Both are empty outside the editor.
const std::string& EditorResourcesDirectoryPath();
const std::string& ScriptsDirectoryPath();

/// The first folder below `assets` whose path contains `partialPath`, leaving out those with a full stop in
/// it. Empty when there is none.
std::string GetDirectoryWithPartialPath(std::string_view partialPath,
                                        const std::filesystem::path& assets = "Assets");

}  // namespace KVX_Framework::KVX_FrameworkEditorPaths
