/*
 * Finds narrative scenes and activities in one asset that is loaded on first use and shared
 * through `instance_`. An activity's id carries the id of its scene, so a search by id goes to
 * that scene and scans its activities, while a search by name walks through those of every scene.
 * The searches test `Instance()` before they touch `Scenes()`, which dereferences it;
 * `GetAllActivities` makes no such test.
 */
#include "narrative/activities/n_activity_database.h"

#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/authoring/narrative_engine_utility.h"
#include "narrative/scenes/n_scene_data.h"

using engine::Ref;

namespace {

// `std::invoke` lets the property be a data member (`NSceneData::id`) or a getter
// (`NActivityData::Id`). Of several matches the first in list order wins. Records are dereferenced
// unchecked, so the lists must hold no empty refs.
template <class Record, class Property, class Value>
Ref<Record> FirstWith(const std::vector<Ref<Record>>& records, Property property, const Value& value) {
  for (const auto record : records) {
    if (std::invoke(property, *record) == value) return record;
  }
  return nullptr;
}

}  // namespace

void NActivityDatabase::Describe(engine::Type<NActivityDatabase>& type) {
  type.Field("scenes", &NActivityDatabase::scenes_);
}

std::string NActivityDatabase::FullPath(std::string_view pathInResources) {
  return fmt::format("{}/{}", ResourcesFolderFullPath, pathInResources);
}

std::string NActivityDatabase::DataPathInResourcesFolder() {
  return fmt::format("{}/{}", FolderName, DatabaseName);
}

Ref<NActivityDatabase> NActivityDatabase::Instance() {
  // A load that yields none is tried again on the next call, since only a loaded asset stops it.
  if (!instance_) instance_ = engine::Assets::Load<NActivityDatabase>(DataPathInResourcesFolder());
  return instance_;
}

ActivityList NActivityDatabase::GetAllActivities() {
  ActivityList all;
  for (const auto scene : Scenes()) Append(all, scene->activities);
  return all;
}

Ref<NSceneData> NActivityDatabase::GetSceneById(int id) {
  return Instance() ? FirstWith(Scenes(), &NSceneData::id, id) : nullptr;
}

Ref<NSceneData> NActivityDatabase::GetSceneByName(std::string_view name) {
  return Instance() ? FirstWith(Scenes(), &NSceneData::dataName, name) : nullptr;
}

Ref<NActivityData> NActivityDatabase::GetActivityById(int id) {
  // Floors a real quotient because integer division would round towards zero. With a thousand ids
  // per scene, 12034 gives scene 12, and -5 gives -1 instead of landing in scene 0.
  const auto scene = GetSceneById(engine::FloorToInt(static_cast<double>(id) / NActivityData::kIdsPerScene));
  return scene ? FirstWith(scene->activities, &NActivityData::Id, id) : nullptr;
}

ActivityList NActivityDatabase::GetActivitiesByIds(const ActivityIds& ids) {
  ActivityList found;
  for (const int id : ids) {
    // Keeps the order of `ids`, and an id given twice yields its activity twice.
    if (const auto activity = GetActivityById(id)) found.push_back(activity);
  }
  return found;
}

Ref<NActivityData> NActivityDatabase::GetActivityByName(std::string_view name) {
  return Instance() ? FirstWith(GetAllActivities(), &NActivityData::DataName, name) : nullptr;
}

std::string NActivityDatabase::ValidateName(const std::string& name, const std::vector<std::string>& names) {
  return NarrativeEngineUtility::ValidateAssetName(name, names);
}
