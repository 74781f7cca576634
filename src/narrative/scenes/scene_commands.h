#pragma once

#include "flowkit/flow/command.h"
#include "foundation/kvx/values/time_object.h"
#include "narrative/activities/activity_list.h"

// All of these let their block go on at once, also when there is no scene or camera to act on.

/// Shows these activities, in the scene of the first.
class CallActivity final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<CallActivity>& type);

  ActivityIds activityID;
  /// Whether they join those of the current scene, instead of reloading it.
  bool keepActivities = false;

  std::string GetSummary() const override;

 private:
  void OnEnter() override;
  engine::Ref<NActivityData> FirstActivity() const;
  void ShowIn(int sceneId) const;
};

class ChangeToScene final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<ChangeToScene>& type);

  int sceneID = 0;
  /// The ones to force.
  ActivityIds Activities;

  std::string GetSummary() const override;

 private:
  void OnEnter() override;
};

/// Starts a wait activity, and reloads to show it.
class CallWaitActivity final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<CallWaitActivity>& type);

  int activityID = -1;
  KVX_Framework::TimeObject TimeSpan;

 private:
  void OnEnter() override;
};

class CheckActivityInScene final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<CheckActivityInScene>& type);

  int activityIDToCheck = 0;
  /// The key of the variable that gets the answer.
  std::string existVariable;

 private:
  void OnEnter() override;
};

class HideActivity final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<HideActivity>& type);

  int activityId = 0;

 private:
  void OnEnter() override;
};

class BlockCamera final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<BlockCamera>& type);

  bool blockCamera = false;

 private:
  void OnEnter() override;
};
