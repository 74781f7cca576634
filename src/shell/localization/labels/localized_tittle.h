#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Shows the first title picture a second after its start, whatever the language.
class LocalizedTittle final : public engine::Component {
 public:
  static void Describe(engine::Type<LocalizedTittle>& type);

  engine::Ref<engine::Image> picture;
  std::vector<engine::Ref<engine::Sprite>> Tittles;

  /// Without a first picture, the image is disabled.
  void DrawTittle();

 private:
  void OnStart() override;
};
