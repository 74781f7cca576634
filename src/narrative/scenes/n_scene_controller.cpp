/*
 * Builds one visit to a scene from templates and takes it apart again. Load runs on the template:
 * it copies the root objects and the controller itself, picks the activities from the saved state
 * and the shared random stream, and lets the copy generate them. `generatedActivities_` and
 * `generatedActivityControllers_` must hold the same activities, since the filter reads the first
 * and the lookups read the second. Later exchanges work out who must leave, unload those and then
 * generate the newcomers.
 */
#include "narrative/scenes/n_scene_controller.h"

#include "engine/prelude.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/activities/n_character_activity_data.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/scenes/overwritten_wait_activity.h"
#include "narrative/scenes/scene_fades.h"
#include "narrative/selection/n_activities_filter.h"

using engine::Ref;

namespace {

template <class T>
std::vector<Ref<T>> InstantiateAll(const std::vector<Ref<T>>& templates) {
  std::vector<Ref<T>> instances;
  instances.reserve(templates.size());
  for (const auto original : templates) instances.push_back(engine::Instantiate(original));
  return instances;
}

/// It is switched off first, so that it has no part in a load that follows in the same frame.
void Dismiss(Ref<engine::Component> made) {
  if (!made) return;
  made->GetObject().SetActive(false);
  engine::Destroy(made->GetObject());
}

ActivityList WithItsCompany(Ref<NActivityData> activity) {
  ActivityList activities{activity};
  Append(activities, activity->ExclusionDependencies().OverwrittenActivities());
  return activities;
}

// The mark of a recent change survives an appearance only if the activity is prioritized for it
// and that priority ends by something other than appearing. With the trigger `Appearing` the mark
// is cleared here.
void NoteAppearance(const NNarrativeActivityExclusions& rules) {
  const bool keepsPriority = rules.PrioritizeWhenAppearDateChange() &&
                             rules.PriorityRemoveTriggerType() != ActivityPriorityRemoveTrigger::Appearing;
  if (!keepsPriority) rules.SetAppearDateRecentlyChanged(false);
}

}  // namespace

Ref<NSceneController> NSceneController::DoLoad(const ActivityIds& overwrittenActivities,
                                               bool onlyLoadOverwrittenActivities) {
  const auto roots = InstantiateAll(sceneData->sceneRootObjects);
  // What the visit makes is kept in this copy, so that the template stays without instances. The
  // activities' root must exist before GenerateActivities, which passes it to each new instance.
  const auto visit = engine::Instantiate(Ref(this));
  visit->generatedRootObjects_ = roots;
  visit->activitiesRoot_ = engine::SceneObject::Create("Activities")->GetTransform();
  const auto waiting = RuntimeData::OverwrittenWaitActivity::ActivityData();
  visit->GenerateActivities(waiting ? WithItsCompany(waiting)
                                    : ChooseForVisit(overwrittenActivities, onlyLoadOverwrittenActivities));
  return visit;
}

ActivityList NSceneController::ChooseForVisit(const ActivityIds& forced, bool onlyForced) const {
  NSceneRuntimeData& saved = sceneData->runtimeData;
  // A load of only the forced activities clears the saved ones; otherwise the forced ones join
  // them, and the whole saved list goes to the filter.
  onlyForced ? saved.ClearActivitiesData() : saved.InsertOverwrittenActivities(forced);
  // A reload is told from an entry by the scene that the manager still holds, so its current
  // controller must not be replaced before this.
  const bool entering = !NSceneManager::IsShowing(sceneData->id);
  auto& stream = RuntimeData::Stream();
  // An entry goes back to the step saved for the scene, so that with the same seed the choice
  // starts from the same draw. A reload saves the present step instead and draws on from there: at
  // step 7 it saves 7, and the next entry starts at 7.
  entering ? stream.SetSeedStep(saved.SeedStepSinceLastLoad())
           : saved.SetSeedStepSinceLastLoad(stream.LastStep());
  ActivityList chosen = SelectActivities(onlyForced ? forced : saved.OverwrittenActivities(), onlyForced);
  // Activities brought in earlier without a reload are applied again only on entry. What they push
  // out has not been built yet, so `removed` goes unread.
  if (!entering || !saved.HasOverwrittenActivitiesWithoutRandom()) return chosen;
  ActivityList removed;
  return NActivitiesFilter(sceneData, saved.OverwrittenActivitiesWithoutRandom(), false)
      .Filter(chosen, removed);
}

ActivityList NSceneController::SelectActivities(const ActivityIds& overwrittenActivitiesIds,
                                                bool onlyLoadOverwrittenActivities) const {
  return NActivitiesFilter(sceneData, overwrittenActivitiesIds, true)
      .AutomaticFilter(onlyLoadOverwrittenActivities);
}

NSceneController::SceneObjects NSceneController::GenerateSceneObjects() const {
  return InstantiateAll(sceneData->sceneObjects);
}

void NSceneController::GenerateActivities(const ActivityList& activities) {
  for (const auto activity : activities) {
    // An activity without a template gets into neither list, which keeps the two in step.
    if (!activity->ActivityController()) {
      engine::LogError("The activity {} has no template", activity->FullDataName());
      continue;
    }
    generatedActivityControllers_.push_back(
        activity->ActivityController()->GenerateInstance(activitiesRoot_));
    generatedActivities_.push_back(activity);
    NoteAppearance(activity->ExclusionDependencies());
  }
}

// MakeRoomFor runs at once, before the wipe has closed; only the exchange waits for it. An
// activity that has gone in between is looked up as none, and UnloadActivities skips it.
void NSceneController::LoadActivitiesWithoutReload(const ActivityIds& activityIdsToLoad) {
  // The wipe must lift again even if this scene has gone by then.
  CoverScene(1, engine::Callback<>::Unowned(
                    [self = Ref(this), leaving = MakeRoomFor(activityIdsToLoad), activityIdsToLoad] {
                      UncoverScene();
                      if (self) self->Exchange(leaving, activityIdsToLoad);
                    }));
}

void NSceneController::LoadAcitivitiesWithoutTransition(const ActivityIds& activityIdsToLoad) {
  Exchange(MakeRoomFor(activityIdsToLoad), activityIdsToLoad);
}

ActivityList NSceneController::MakeRoomFor(const ActivityIds& newcomers) {
  // Remembered in the scene's data and not in this copy, so that ChooseForVisit finds it on the
  // next entry.
  sceneData->runtimeData.SetOverwrittenActivitiesWithoutRandom(newcomers);
  ActivityList leaving;
  NActivitiesFilter(sceneData, newcomers, false).Filter(generatedActivities_, leaving);
  return leaving;
}

void NSceneController::Exchange(const ActivityList& leaving, const ActivityIds& newcomers) {
  for (const auto activity : leaving) UnloadActivities({GetGeneratedActivityControllerById(activity->Id())});
  GenerateActivities(NActivityDatabase::GetActivitiesByIds(newcomers));
}

// By value: the list may be `generatedActivityControllers_` itself, from which the loop erases.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void NSceneController::UnloadActivities(Controllers controllers) {
  for (const auto controller : controllers) {
    if (!controller) continue;
    // Both lists are changed before the dismissal, while the controller can still give its `data`.
    EraseFirst(generatedActivityControllers_, controller);
    EraseFirst(generatedActivities_, controller->data);
    Dismiss(controller);
  }
}

void NSceneController::UnloadSceneObjects() {
  for (const auto object : std::exchange(generatedSceneObjects_, {})) Dismiss(object);
}

void NSceneController::Unload() {
  for (const auto root : std::exchange(generatedRootObjects_, {})) Dismiss(root);
  UnloadSceneObjects();
  UnloadActivities(generatedActivityControllers_);
  Dismiss(activitiesRoot_);
  // This comes last, since the steps above read this object's members.
  Dismiss(this);
}

void NSceneController::SetFocusedActivityById(int id) {
  if (const auto found = GetGeneratedActivityControllerById(id)) focusedActivity_ = found;
}

void NSceneController::SetFocusedActivityByName(const std::vector<std::string>& characterActivitiesPriority) {
  const auto isMeeting = [](auto activity) { return activity->Type() == NActivityType::Character; };
  // Without a character activity the focus is dropped. With some, but none for the given names, it
  // stays as it was. The names are tried in order, and the first hit wins.
  if (std::ranges::none_of(generatedActivities_, isMeeting)) focusedActivity_ = nullptr;
  for (const std::string& name : characterActivitiesPriority) {
    if (const auto found = GetGeneratedActivityControllerByCharacterName(name)) {
      focusedActivity_ = found;
      return;
    }
  }
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerById(int id) const {
  for (const auto controller : generatedActivityControllers_) {
    if (controller && controller->Id() == id) return controller;
  }
  return nullptr;
}

Ref<NActivityData> NSceneController::GetGeneratedActivityDataById(int id) const {
  const auto controller = GetGeneratedActivityControllerById(id);
  return controller ? controller->data : nullptr;
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerByCharacterName(
    std::string_view characterName) const {
  for (const auto controller : generatedActivityControllers_) {
    const auto meeting = controller ? NCharacterActivityData::From(controller->data) : nullptr;
    if (meeting && meeting->HasGlimCharacter(characterName)) return controller;
  }
  return nullptr;
}
