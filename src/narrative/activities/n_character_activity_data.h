#pragma once

#include "narrative/activities/n_activity_data.h"

class GlimCharacter;

/// A meeting with some characters: a tap on it runs a flowchart.
class NCharacterActivityData final : public NActivityData {
 public:
  using CharacterList = std::vector<engine::Ref<GlimCharacter>>;

  static void Describe(engine::Type<NCharacterActivityData>& type);
  /// None unless the activity's type is `Character`.
  static engine::Ref<NCharacterActivityData> From(engine::Ref<NActivityData> activity);

  NRequiredActivityInfo RequiredSubclassInfo() const override;

  /// A key of `NarrativeAssets`.
  const std::string& FlowchartId() const { return flowchartId_; }
  const CharacterList& Characters() const { return characters_; }

  bool HasCharacters() const { return !characters_.empty(); }
  bool HasCharacter(engine::Ref<GlimCharacter> character) const;
  bool HasAnyCharacter(const CharacterList& characters) const;
  bool HasGlimCharacter(std::string_view name) const;
  bool HasAnyGlimCharacter(const std::vector<std::string>& names) const;
  /// Whether it can be added to a scene for its one character, without regard to what else is there.
  bool CanBeBackupCharacter() const;

 private:
  std::string flowchartId_;
  CharacterList characters_;
};
