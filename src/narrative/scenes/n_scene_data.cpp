/*
 * Describes a scene's fields to the engine, reads an id out of a scene's name and builds the
 * folder paths from the id. The paths here all grow out of RootFolderPathInResources(), and the
 * full ones pass through NActivityDatabase::FullPath, so a change to the root moves them together.
 */
#include "narrative/scenes/n_scene_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/authoring/creation_infos.h"

const NSceneType NSceneType::Basic(0, "Basic");

void NSceneData::Describe(engine::Type<NSceneData>& type) {
  using Self = NSceneData;
  type.Field("id", &Self::id)
      .Field("dataName", &Self::dataName)
      .Field("runtimeData", &Self::runtimeData)
      .Field("type", &Self::type)
      .Field("blocksBetweenSeedRegeneration", &Self::blocksBetweenSeedRegeneration)
      .Field("ownerRegion", &Self::ownerRegion)
      .Field("randomizable", &Self::randomizable)
      .Field("exclusions", &Self::exclusions)
      .Field("sceneObjects", &Self::sceneObjects)
      .Field("motorScene", &Self::motorScene_)
      .Field("cameraSettings", &Self::cameraSettings)
      .Field("sceneController", &Self::sceneController)
      .Field("sceneRootObjects", &Self::sceneRootObjects)
      .Field("editorSceneActivitiesController", &Self::editorSceneActivitiesController)
      .Field("activities", &Self::activities);
}

// "12_Kitchen" has its first other character at position 2, an underscore, and gives 12. "Kitchen"
// (position 0), "12" (no other character) and "12Kitchen" (no underscore) give -1.
int NSceneData::GetIdFromSceneName(std::string_view sceneName) {
  const auto digits = sceneName.find_first_not_of("0123456789");
  if (digits == 0 || digits == sceneName.npos || sceneName[digits] != '_') return -1;
  // Only digits get this far, so parsing fails just for a number too large for an int. That logs
  // an error and gives 0, not -1.
  const auto number = engine::TryParseNumber<int>(sceneName.substr(0, digits));
  if (!number) engine::LogError("Cannot parse the id of this scene, check naming.");
  return number.value_or(0);
}

ActivityList NSceneData::FindActivitiesOfSystemType(const engine::TypeInfo& systemType) const {
  ActivityList found = activities;
  // Type descriptions are compared by address, so an activity of a derived class does not count.
  // `found` is a copy, and the scene's own list stays whole.
  std::erase_if(found, [&](auto activity) { return &engine::RequireType(typeid(*activity)) != &systemType; });
  return found;
}

// Padded to three digits: 12 gives "012", and so the root folder "Prefabs/ActivityScenes/Scene
// (012)".
std::string NSceneData::IdString() const { return engine::ToText(id, "000"); }

std::string NSceneData::RootFolderPathInResources() const {
  return engine::Format(RootFolderPathFormatInResources, IdString());
}

std::string NSceneData::RootFolderFullPath() const {
  return NActivityDatabase::FullPath(RootFolderPathInResources());
}

std::string NSceneData::SceneObjectsFolderFullPath() const {
  return NActivityDatabase::FullPath(SceneObjectsFolderPathInResourcesFolder());
}

std::string NSceneData::ActivitiesFolderPathInResourcesFolder() const {
  return fmt::format("{}/{}", RootFolderPathInResources(), ActivitiesFolderName);
}

std::string NSceneData::ActivitiesFolderFullPath() const {
  return NActivityDatabase::FullPath(ActivitiesFolderPathInResourcesFolder());
}

NRequiredSceneInfo NBasicSceneData::RequiredSubclassInfo() const {
  return {&engine::TypeOf<NBasicSceneData>(), NSceneType::Basic, &engine::TypeOf<NSceneAssetCreationInfo>()};
}
