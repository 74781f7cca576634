/*
 * Holds one table for the whole process that maps a file extension, dot included, to the function
 * that makes an asset of such a file.
 */
#include "engine/assets/importers.h"

#include <map>

namespace engine {
namespace {

std::unique_ptr<Asset> ImportText(const ContentFile& file) {
  auto asset = std::make_unique<TextAsset>();
  asset->text = file.ReadBytes();
  return asset;
}

// Built on the first call, so importers can be registered even while globals are being
// initialised.
std::map<std::string, Importer>& Importers() {
  static std::map<std::string, Importer> importers{
      {".txt", ImportText}, {".csv", ImportText}, {".graphql", ImportText}, {".glsl", ImportText}};
  return importers;
}

}  // namespace

void RegisterImporter(std::string extension, Importer importer) {
  // Registering an extension again replaces its importer.
  Importers()[std::move(extension)] = importer;
}

Importer FindImporter(const std::string& extension) {
  const auto found = Importers().find(extension);
  return found == Importers().end() ? nullptr : found->second;
}

std::vector<std::string> ContentExtensions() {
  std::vector<std::string> extensions{".json"};
  for (const auto& [extension, importer] : Importers()) extensions.push_back(extension);
  return extensions;
}

}  // namespace engine
