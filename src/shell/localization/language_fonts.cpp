#include "shell/localization/language_fonts.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/text/fonts/font.h"
#include "engine/text/text_style.h"

namespace Lexiwell {
namespace {

/// Empty for a path that is not below a resources folder.
std::string AssetPathOf(std::string_view projectPath) {
  static constexpr std::string_view kResources = "Resources/";
  const std::size_t start = projectPath.find(kResources);
  if (start == projectPath.npos) return {};
  projectPath.remove_prefix(start + kResources.size());
  return std::string(projectPath.substr(0, projectPath.rfind('.')));
}

}  // namespace

void FontMaterialPack::Describe(engine::Type<FontMaterialPack>& type) {
  type.Field("materials", &FontMaterialPack::materials);
}

engine::Ref<engine::TextStyle> FontMaterialPack::GetMaterial(int index) const {
  if (materials.empty()) return nullptr;
  return materials[index >= 0 && index < std::ssize(materials) ? index : 0];
}

int FontMaterialPack::GetMaterialIndex(std::string_view name) const {
  const auto found = std::ranges::find_if(
      materials, [name](auto material) { return material && engine::Contains(material->Name(), name); });
  return found == materials.end() ? 0 : int(found - materials.begin());
}

engine::Ref<engine::Font> LoadFont(std::string_view projectPath) {
  return engine::Assets::Load<engine::Font>(AssetPathOf(projectPath));
}

engine::Ref<FontMaterialPack> LoadGLMMaterial(std::string_view projectPath) {
  const std::string font = AssetPathOf(projectPath);
  if (font.empty() || !projectPath.ends_with(".asset")) return nullptr;
  return engine::Assets::Load<FontMaterialPack>(font.substr(0, font.rfind('/') + 1) + "MaterialPack");
}

}  // namespace Lexiwell
