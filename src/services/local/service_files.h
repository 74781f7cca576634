#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// Where a local back end keeps a file or folder: below "services" in the data folder.
std::filesystem::path ServicePath(std::string_view name);

/// None when the file is missing or cannot be read; the latter is a warning.
std::optional<std::string> ReadServiceFile(std::string_view name);

/// Replaces the file, whole or not at all. A failure is a warning, and gives false.
bool WriteServiceFile(std::string_view name, std::string_view bytes);

}  // namespace services
