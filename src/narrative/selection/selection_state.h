#pragma once

#include <map>

#include "engine/scene/per_world.h"
#include "narrative/scenes/activity_stream.h"
#include "narrative/selection/n_activities_filter.h"

/// What the last load did at each stage, for views that explain a scene to its author.
class NSceneController::RuntimeData::State {
 public:
  struct FilteredActivitiesResult {
    NActivitiesFilter::Entries candidates;
    NActivitiesFilter::Entries removed;
  };

  /// Whether a scene object allowed only the forced activities, and the last one that did.
  // Each load sets both before anything reads them, and a `Ref` reads as none once its world has gone.
  static inline bool RandomActivitiesExcluded = false;
  static inline engine::Ref<NSceneObject> RandomActivitiesSceneObjectExcluder;

  static void SetFilterResult(FilterType stage, NActivitiesFilter::Entries candidates,
                              NActivitiesFilter::Entries removed) {
    (*filterResults_)[stage] = {std::move(candidates), std::move(removed)};
  }
  /// Null for a stage that has never run.
  static const FilteredActivitiesResult* GetFilterResult(FilterType stage) {
    return filterResults_->contains(stage) ? &filterResults_->at(stage) : nullptr;
  }

 private:
  static inline engine::PerWorld<std::map<FilterType, FilteredActivitiesResult>> filterResults_;
};
