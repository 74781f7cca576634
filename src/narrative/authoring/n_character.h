#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

/// Tells an author whom an object stands for. Those who speak are `GlimCharacter`s.
class NCharacter final : public engine::Component {
 public:
  static void Describe(engine::Type<NCharacter>& type) {
    type.Field("characterId", &NCharacter::characterId)
        .Field("characterName", &NCharacter::characterName)
        .Field("characterPortrait", &NCharacter::characterPortrait);
  }

  int characterId = 0;
  std::string characterName;
  engine::Ref<engine::Sprite> characterPortrait;
};
