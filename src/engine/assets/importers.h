#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/content_index.h"

namespace engine {

/// Makes an asset of a file that is not JSON. What it throws is reported as a `ContentError` about that file.
using Importer = std::unique_ptr<Asset> (*)(const ContentFile& file);

/// Call this beside `Register`, before the engine starts. The extension includes its dot.
void RegisterImporter(std::string extension, Importer importer);

/// Null for an extension that has none.
Importer FindImporter(const std::string& extension);

/// ".json", and every extension that has an importer.
std::vector<std::string> ContentExtensions();

}  // namespace engine
