#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprites/sprite.h"

namespace Glimmerbark::VeziRivezurev {

/// A game's splash picture, as its authors describe it. The running game does not read it.
class SplashImageData final : public engine::Asset {
 public:
  static void Describe(engine::Type<SplashImageData>& type) {
    type.Field("gameSplashSprite", &SplashImageData::gameSplashSprite)
        .Field("adjustImage", &SplashImageData::adjustImage)
        .Field("sceneAsImage", &SplashImageData::sceneAsImage);
  }

  engine::Ref<engine::Sprite> gameSplashSprite;
  bool adjustImage = false;
  bool sceneAsImage = false;
};

}  // namespace Glimmerbark::VeziRivezurev
