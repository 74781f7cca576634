/*
 * Holds the cast and the flowchart key of a character activity, and answers who takes part in it.
 * Characters are matched either as the same object or by their `nameText`, and the two "any" forms
 * repeat the single test for the entries of a list, so an empty list gives false.
 */
#include "narrative/activities/n_character_activity_data.h"

#include "narrative/dialogue/characters/glim_character.h"

using engine::Ref;

void NCharacterActivityData::Describe(engine::Type<NCharacterActivityData>& type) {
  type.Base<NActivityData>()
      .Field("flowchartId", &NCharacterActivityData::flowchartId_)
      .Field("characters", &NCharacterActivityData::characters_);
}

// The type tag decides before the cast is tried. The activity is dereferenced for it, so the
// caller must pass one that exists.
Ref<NCharacterActivityData> NCharacterActivityData::From(Ref<NActivityData> activity) {
  return activity->Type() == NActivityType::Character ? activity.As<NCharacterActivityData>() : nullptr;
}

// Pairs this class with the same tag that `From` tests; the two must change together.
NRequiredActivityInfo NCharacterActivityData::RequiredSubclassInfo() const {
  return {&engine::TypeOf<NCharacterActivityData>(), NActivityType::Character};
}

bool NCharacterActivityData::HasCharacter(Ref<GlimCharacter> character) const {
  return std::ranges::any_of(characters_, [&](auto own) { return own == character; });
}

bool NCharacterActivityData::HasAnyCharacter(const CharacterList& characters) const {
  return std::ranges::any_of(characters, [this](auto character) { return HasCharacter(character); });
}

bool NCharacterActivityData::HasGlimCharacter(std::string_view name) const {
  // Empty entries in the cast are skipped here, as the name has to be read through them.
  return std::ranges::any_of(characters_, [&](auto own) { return own && own->nameText == name; });
}

bool NCharacterActivityData::HasAnyGlimCharacter(const std::vector<std::string>& names) const {
  return std::ranges::any_of(names, [this](const std::string& name) { return HasGlimCharacter(name); });
}

bool NCharacterActivityData::CanBeBackupCharacter() const {
  const auto& rules = ExclusionDependencies();
  // One character exactly: a cast of two fails even without rules, and so does a cast of one with
  // a single rule of these four kinds.
  return characters_.size() == 1 && !rules.HasTutorialMembers() && !rules.HasOverwrittenActivities() &&
         !rules.HasActivityExclusions() && !rules.HasItemsExclusions();
}
