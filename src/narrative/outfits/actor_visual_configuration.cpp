/*
 * Finds a character's outfits in two steps. The helper indexes the catalogues by character name
 * and by character id, in maps kept for each world. A catalogue then maps an outfit's name or id
 * to its entry, and loads the outfit itself only when asked. The helper fills its maps at the
 * first lookup, whereas a catalogue needs Initialization to have run before it can be searched by
 * name or id.
 */
#include "narrative/outfits/actor_visual_configuration.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "narrative/outfits/character_visual_configuration_data.h"

using engine::Assets;
using Catalogue = ActorConfigurationHelper::Catalogue;
using Outfit = ActorVisualConfiguration::Outfit;

void VisualConfigurationRelation::Describe(engine::Type<VisualConfigurationRelation>& type) {
  type.Field("configName", &VisualConfigurationRelation::configName)
      .Field("configId", &VisualConfigurationRelation::configId);
}

void ActorVisualConfiguration::Describe(engine::Type<ActorVisualConfiguration>& type) {
  type.Field("characterName", &ActorVisualConfiguration::characterName)
      .Field("character", &ActorVisualConfiguration::character)
      .Field("configurationsData", &ActorVisualConfiguration::configurationsData_);
}

void ActorVisualConfiguration::Initialization() {
  configurationsNameDataDictionary_.clear();
  configurationsIdDataDictionary_.clear();
  // The maps hold copies of the entries, so a change to the list shows in the lookups only after
  // another call.
  for (const auto& relation : configurationsData_) {
    configurationsNameDataDictionary_.try_emplace(relation.configName, relation);
    configurationsIdDataDictionary_.try_emplace(relation.configId, relation);
  }
}

// An asset named "Mira" gives "ActorConfigurationsData/Mira", and its outfit "Winter" is loaded
// from "ActorConfigurationsData/Mira/Winter".
std::string ActorVisualConfiguration::Folder() const { return fmt::format("{}/{}", configRoute, Name()); }

Outfit ActorVisualConfiguration::Load(const VisualConfigurationRelation& relation) const {
  return Assets::Load<CharacterVisualConfigurationData>(Folder() + "/" + relation.configName);
}

Outfit ActorVisualConfiguration::GetDataByName(const std::string& name) const {
  return configurationsNameDataDictionary_.contains(name) ? Load(configurationsNameDataDictionary_.at(name))
                                                          : nullptr;
}

// The id only leads to the entry; the asset is still loaded by the entry's `configName`.
Outfit ActorVisualConfiguration::GetDataById(int id) const {
  return configurationsIdDataDictionary_.contains(id) ? Load(configurationsIdDataDictionary_.at(id))
                                                      : nullptr;
}

std::vector<Outfit> ActorVisualConfiguration::GetCharacterVisualConfigList() const {
  return Assets::LoadAll<CharacterVisualConfigurationData>(Folder());
}

// Walks the list and not the maps, so the listed order is kept and repeated names come out
// repeatedly. An outfit that has no file still takes a place, as an empty reference.
std::vector<Outfit> ActorVisualConfiguration::GetConfigurationSetByNameIncidences(
    std::string_view word) const {
  std::vector<Outfit> outfits;
  for (const auto& relation : configurationsData_) {
    if (engine::Contains(relation.configName, word)) outfits.push_back(Load(relation));
  }
  return outfits;
}

// The flag is set before the loading, so a lookup made meanwhile does not start Init again. A
// direct call always reads the folder afresh.
void ActorConfigurationHelper::Init() {
  *initialized_ = true;
  actorsConfigurations_->clear();
  actorConfigurations_->clear();
  for (const auto catalogue :
       Assets::LoadAll<ActorVisualConfiguration>(engine::TrimEnd(resourcesRoute, "/"))) {
    // If two catalogues share a character name, the first one loaded stays.
    actorsConfigurations_->try_emplace(catalogue->characterName, catalogue);
    // A catalogue with no character set can be found by name only.
    if (catalogue->character) actorConfigurations_->try_emplace(catalogue->character.Id(), catalogue);
  }
}

Catalogue ActorConfigurationHelper::GetConfigurationForActor(engine::Ref<GlimCharacter> character) {
  if (!*initialized_) Init();
  return actorConfigurations_->contains(character.Id()) ? actorConfigurations_->at(character.Id()) : nullptr;
}

Catalogue ActorConfigurationHelper::GetConfigurationForActor(const std::string& characterName) {
  if (!*initialized_) Init();
  return actorsConfigurations_->contains(characterName) ? actorsConfigurations_->at(characterName) : nullptr;
}
