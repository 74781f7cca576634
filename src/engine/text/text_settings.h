#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class Font;
class Sprite;

/// What all labels share: the asset "Fonts/TextSettings".
class TextSettings final : public Asset {
 public:
  static void Describe(Type<TextSettings>& type);

  /// Throws `ContentError` when the asset is missing or has no font.
  static const TextSettings& Get();

  Ref<Font> defaultFont;
  /// The only pictures that `<sprite name=...>` can show.
  std::map<std::string, Ref<Sprite>> sprites;
};

}  // namespace engine
