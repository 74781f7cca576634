#pragma once

#include "flowkit/say/character.h"

class ActorDressData;
class ActorDressDataCollection;

/// A character whose name the player may have chosen, and who can be dressed up.
class GlimCharacter : public Flowkit::Character {
 public:
  static void Describe(engine::Type<GlimCharacter>& type) {
    type.Base<Character>()
        .Field("isSaveManagerValue", &GlimCharacter::isSaveManagerValue)
        .Field("characterNameText", &GlimCharacter::characterNameText)
        .Field("dressData", &GlimCharacter::dressData)
        .Field("dressDataCollection", &GlimCharacter::dressDataCollection);
  }

  /// Whether `characterNameText` is shown in place of `nameText`.
  bool isSaveManagerValue = false;
  std::string characterNameText;
  engine::Ref<ActorDressData> dressData;
  engine::Ref<ActorDressDataCollection> dressDataCollection;
};
