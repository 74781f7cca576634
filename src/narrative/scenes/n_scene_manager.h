#pragma once

#include <map>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/per_world.h"
#include "narrative/activities/activity_list.h"
#include "narrative/scenes/n_region_database.h"

namespace Glimmerbark::VeziRivezurev {
class VariableRev;
}

class NActivityController;
class NSceneController;
class NSceneData;

/// Shows one narrative scene at a time, inside the running game scene (docs/narrative-scenes.md). It knows no
/// scene until `Initialize`, which an `NGameManager` calls.
class NSceneManager {
 public:
  /// Each scene's controller template, by its id.
  using Table = std::map<int, engine::Ref<NSceneController>>;

  struct RuntimeData {
    static Glimmerbark::VeziRivezurev::VariableRev LastLoadedSceneDateDeclaration();
    static engine::DateTime LastLoadedSceneDate();
    static void SetLastLoadedSceneDate(engine::DateTime date);
  };

  /// Before the activities are chosen, with the scene's id and the forced ones. A listener may put another
  /// list in the last argument, which the next listener and then the scene get instead.
  // The events' listeners go with their owners.
  static inline engine::Event<int, const ActivityIds&, ActivityIds&> OnSceneLoadStart;
  static inline engine::Event<engine::Ref<NSceneController>, const ActivityIds&> OnSceneLoadEnd;
  /// The wipe between two scenes has lifted.
  static inline engine::Event<> OnSceneIsReady;
  // Each load sets it again, for the authors' views, before anything reads it.
  static inline bool SceneObjectLockingAutomaticDiaries = false;

  static void Initialize();
  /// Initializes when it is empty.
  static const Table& Scenes();
  static engine::Ref<NSceneController> CurrentScene() { return currentController_; }
  static bool IsShowing(int id);
  /// An activity's instance in the current scene; none also without a scene.
  static engine::Ref<NActivityController> FindGeneratedActivity(int activityId);

  // While a wait activity is in force, these all lead to its scene.
  static void ChangeToScene(int id, const ActivityIds& overwrittenActivities = {});
  static void ChangeToSceneWithoutTransition(int id, const ActivityIds& overwrittenActivities,
                                             bool focusActivity);
  static void ReloadCurrentScene(const ActivityIds& overwrittenActivities = {});
  static void ReloadCurrentSceneWithoutTransition(const ActivityIds& overwrittenActivities,
                                                  bool focusActivities);

  static engine::OrderedMap<int, engine::Ref<NSceneData>> GetUnlockedScenes();
  static Table GetSameRegionScenes(RegionType region);
  /// None without a current scene.
  static std::optional<Table> GetSameRegionScenes();

  /// Becomes 1 when it is read before any has been loaded. Setting it stamps the shuffle date.
  static int LastLoadedSceneId();
  static void SetLastLoadedSceneId(int id);
  static engine::DateTime LastSceneShuffleDate();
  static void SetLastSceneShuffleDate(engine::DateTime date);
  /// Until the first full hour after the shuffle date.
  static engine::TimeSpan LeftTimeForSceneShuffle();

 private:
  // Both log an error when they give false.
  static bool Knows(int id);
  static bool CanReload();

  static void LeaveFor(int id);
  static void DoChangeToScene(int id, ActivityIds overwrittenActivities, bool focusActivity);
  static void ShowWaitActivity(const NActivityData& activity, bool focusActivity);
  static void ShowScene(int id, ActivityIds& overwrittenActivities, bool focusActivity);

  /// The templates of the world that runs.
  static inline engine::PerWorld<Table> scenes_;
  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<NSceneController> currentController_;
};
