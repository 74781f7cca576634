/*
 * Defines the asset that holds what a scene is built from, together with its kind and its changing
 * state. NSceneManager keys its tables by `id` and keeps each scene's `sceneController`, whose
 * Load then reads the root objects and the saved state from here. Concrete scenes derive from
 * NSceneData and say through RequiredSubclassInfo which class, kind and creation info belong
 * together.
 */
#pragma once

#include "foundation/kvx/values/enumeration.h"
#include "narrative/camera/camera_settings.h"
#include "narrative/gates/n_scene_exclusions.h"
#include "narrative/scenes/n_region_database.h"
#include "narrative/scenes/n_scene_object.h"
#include "narrative/scenes/n_scene_runtime_data.h"

// A new kind needs its own static member and an entry in Members().
class NSceneType : public KVX_Framework::EnumerationOf<NSceneType> {
 public:
  using EnumerationOf::EnumerationOf;

  static const NSceneType Basic;
  static std::vector<const NSceneType*> Members() { return {&Basic}; }
};

// The two pointers come from engine::TypeOf and are not owned here.
struct NRequiredSceneInfo {
  const engine::TypeInfo* SystemType;
  NSceneType SceneType;
  const engine::TypeInfo* AssetCreationInfoType;
};

/// A place of the story: the templates that it is built from, its view, and all that can happen there.
class NSceneData : public engine::Asset {
 public:
  static constexpr std::string_view MotorScenesFolderFullPath = "Assets/Scenes/ActivityScenes";
  static constexpr std::string_view RootFolderPathFormatInResources = "Prefabs/ActivityScenes/Scene ({0})";
  static constexpr std::string_view ActivitiesFolderName = "Activities";

  static void Describe(engine::Type<NSceneData>& type);
  /// 12 for "12_Kitchen"; -1 for a name that does not start so.
  static int GetIdFromSceneName(std::string_view sceneName);

  int id = 0;
  std::string dataName;
  // Written during play: NSceneController stores the forced activities and the random step here,
  // and a new seed resets it.
  NSceneRuntimeData runtimeData;
  NSceneType type;
  // Starts at 0, the first entry of the region names.
  RegionType ownerRegion{};
  NSceneExclusions exclusions;
  CameraSettings cameraSettings;
  // A template: Load makes a copy for each visit, and that copy is what Unload destroys.
  engine::Ref<NSceneController> sceneController;
  std::vector<engine::Ref<NSceneRootObject>> sceneRootObjects;
  std::vector<engine::Ref<NSceneObject>> sceneObjects;
  ActivityList activities;

  // For authors only.
  int blocksBetweenSeedRegeneration = 0;
  bool randomizable = false;
  engine::Ref<NEditorSceneActivitiesController> editorSceneActivitiesController;
  /// The name of the scene file in which it is laid out.
  const std::string& MotorScene() const { return motorScene_; }

  virtual NRequiredSceneInfo RequiredSubclassInfo() const = 0;

  int ActivityCount() const { return static_cast<int>(activities.size()); }
  /// Those of exactly that class.
  ActivityList FindActivitiesOfSystemType(const engine::TypeInfo& systemType) const;
  // The other overload has already kept only activities of exactly T, so each cast meets its own
  // class.
  template <class T>
  std::vector<engine::Ref<T>> FindActivitiesOfSystemType() const {
    std::vector<engine::Ref<T>> found;
    for (const auto activity : FindActivitiesOfSystemType(engine::TypeOf<T>()))
      found.push_back(activity.template As<T>());
    return found;
  }

  std::string IdString() const;
  std::string RootFolderPathInResources() const;
  std::string RootFolderFullPath() const;
  std::string SceneObjectsFolderPathInResourcesFolder() const {
    return RootFolderPathInResources() + "/Objects";
  }
  std::string SceneObjectsFolderFullPath() const;
  std::string ActivitiesFolderPathInResourcesFolder() const;
  std::string ActivitiesFolderFullPath() const;

 private:
  std::string motorScene_;
};

class NBasicSceneData final : public NSceneData {
 public:
  NRequiredSceneInfo RequiredSubclassInfo() const override;
};
