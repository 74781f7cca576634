#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "narrative/activities/activity_list.h"

class NSceneData;

/// Every narrative scene, and through them every activity. The lookups give none for what is not there, also
/// when the asset is missing; the lists need the asset.
class NActivityDatabase final : public engine::Asset {
 public:
  static constexpr std::string_view ResourcesFolderFullPath = "Assets/Resources";
  static constexpr std::string_view FolderName = "ActivityDatabase";
  static constexpr std::string_view DatabaseName = "ActivityDatabase";

  static void Describe(engine::Type<NActivityDatabase>& type);

  /// Where the authors keep what the game loads by that path.
  static std::string FullPath(std::string_view pathInResources);
  static std::string FolderPathInResourcesFolder() { return std::string(FolderName); }
  static std::string DataPathInResourcesFolder();
  static std::string FolderFullPath() { return FullPath(FolderName); }
  static std::string DataFullPath() { return FullPath(DataPathInResourcesFolder()) + ".asset"; }

  static engine::Ref<NActivityDatabase> Instance();
  static const std::vector<engine::Ref<NSceneData>>& Scenes() { return Instance()->scenes_; }
  static int SceneCount() { return static_cast<int>(Scenes().size()); }
  static ActivityList GetAllActivities();

  static engine::Ref<NSceneData> GetSceneById(int id);
  static engine::Ref<NSceneData> GetSceneByName(std::string_view name);
  /// Searches only the scene that the id's thousands name.
  static engine::Ref<NActivityData> GetActivityById(int id);
  /// Leaves out the ids that it does not know.
  static ActivityList GetActivitiesByIds(const ActivityIds& ids);
  static engine::Ref<NActivityData> GetActivityByName(std::string_view name);

  /// As `NarrativeEngineUtility::ValidateAssetName`.
  static std::string ValidateName(const std::string& name, const std::vector<std::string>& names);

 private:
  // A `Ref` reads as none once its world has gone, and then the next world loads its own.
  static inline engine::Ref<NActivityDatabase> instance_;

  std::vector<engine::Ref<NSceneData>> scenes_;
};
