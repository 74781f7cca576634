/*
 * Finds a character's portrait by the end of its name, given as an enum value or as text.
 */
#include "narrative/dialogue/characters/puddlewhisk_character.h"

#include "engine/core/log.h"

void PuddlewhiskCharacter::Describe(engine::Type<PuddlewhiskCharacter>& type) {
  type.Base<GlimCharacter>().Field("DialogueAnimationKey", &PuddlewhiskCharacter::DialogueAnimationKey);
}

engine::Ref<engine::Sprite> PuddlewhiskCharacter::GetPortraitBySuffix(PortraitSuffixes suffix) const {
  // None is caught here because its name is no suffix and would be searched for; _Sad goes on as
  // "_Sad".
  return suffix == PortraitSuffixes::None ? nullptr : GetPortraitBySuffix(engine::EnumName(suffix));
}

engine::Ref<engine::Sprite> PuddlewhiskCharacter::GetPortraitBySuffix(const std::string& suffix) const {
  if (suffix.empty()) return nullptr;
  const auto portrait = FindPortrait(suffix);
  if (!portrait) engine::LogError("No portrait found with suffix " + suffix);
  return portrait;
}
