#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/per_world.h"

class CharacterVisualConfigurationData;
class GlimCharacter;

struct VisualConfigurationRelation {
  static void Describe(engine::Type<VisualConfigurationRelation>& type);

  std::string configName;
  int configId = 0;
};

/// One character's outfits. Each is an asset of its own, in the folder `configRoute`/<this asset's name>. An
/// outfit that is not listed, or has no file, is none.
class ActorVisualConfiguration final : public engine::Asset {
 public:
  using Outfit = engine::Ref<CharacterVisualConfigurationData>;

  static constexpr std::string_view configRoute = "ActorConfigurationsData";

  static void Describe(engine::Type<ActorVisualConfiguration>& type);

  std::string characterName;
  engine::Ref<GlimCharacter> character;

  const std::vector<VisualConfigurationRelation>& ConfigurationsNames() const { return configurationsData_; }
  /// Builds the lookups, as loading does. Of two entries with one name or id, the first holds.
  void Initialization();

  Outfit GetDataByName(const std::string& name) const;
  Outfit GetDataById(int id) const;
  /// All in the folder, listed or not.
  std::vector<Outfit> GetCharacterVisualConfigList() const;
  /// One entry for each listed name that holds the word.
  std::vector<Outfit> GetConfigurationSetByNameIncidences(std::string_view word) const;

 private:
  void OnLoaded() override { Initialization(); }
  std::string Folder() const;
  Outfit Load(const VisualConfigurationRelation& relation) const;

  std::vector<VisualConfigurationRelation> configurationsData_;
  std::map<std::string, VisualConfigurationRelation> configurationsNameDataDictionary_;
  std::map<int, VisualConfigurationRelation> configurationsIdDataDictionary_;
};

/// Finds a character's outfits, or none. The folder is read once, on first use.
class ActorConfigurationHelper {
 public:
  using Catalogue = engine::Ref<ActorVisualConfiguration>;

  static constexpr std::string_view resourcesRoute = "ActorConfigurations/";
  static constexpr std::string_view fileDirectoryPath = "Resources/";

  static void Init();
  static Catalogue GetConfigurationForActor(engine::Ref<GlimCharacter> character);
  static Catalogue GetConfigurationForActor(const std::string& characterName);

 private:
  static inline engine::PerWorld<bool> initialized_;
  static inline engine::PerWorld<std::map<std::string, Catalogue>> actorsConfigurations_;
  static inline engine::PerWorld<std::map<engine::ObjectId, Catalogue>> actorConfigurations_;
};
