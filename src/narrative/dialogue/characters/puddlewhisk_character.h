#pragma once

#include "narrative/dialogue/characters/glim_character.h"

/// Each is the end of a portrait's name, underscore and all.
// NOLINTNEXTLINE(bugprone-reserved-identifier): they must spell the portraits' names.
enum class PortraitSuffixes { None = -1, _Neutral, _Thinking, _Loving, _Sad, _Ashamed, _Surprised };

/// A character with a portrait for each mood.
class PuddlewhiskCharacter : public GlimCharacter {
 public:
  static void Describe(engine::Type<PuddlewhiskCharacter>& type);

  /// The state that the dialog's animator plays while this one speaks.
  std::string DialogueAnimationKey;

  // No suffix gives none; so does one that no portrait has, with an error.
  virtual engine::Ref<engine::Sprite> GetPortraitBySuffix(PortraitSuffixes suffix) const;
  engine::Ref<engine::Sprite> GetPortraitBySuffix(const std::string& suffix) const;
};
