#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Font;
class TextStyle;
}  // namespace engine

namespace Lexiwell {

/// The materials of one font. Each one's name has a word for its style after the first blank.
class FontMaterialPack final : public engine::Asset {
 public:
  static void Describe(engine::Type<FontMaterialPack>& type);

  std::vector<engine::Ref<engine::TextStyle>> materials;

  /// The first one for an index that there is not.
  engine::Ref<engine::TextStyle> GetMaterial(int index) const;
  /// Of the first one whose name contains `name`, else 0.
  int GetMaterialIndex(std::string_view name) const;
};

// A language names its fonts by project paths: "Resources/Fonts/Main.asset" is the asset "Fonts/Main", and
// its pack is "Fonts/MaterialPack". A path of another shape gives none.
engine::Ref<engine::Font> LoadFont(std::string_view projectPath);
engine::Ref<FontMaterialPack> LoadGLMMaterial(std::string_view projectPath);

}  // namespace Lexiwell
