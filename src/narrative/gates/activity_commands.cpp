/*
 * Runs the flowchart commands that read, set and reset the appear windows of activities, look for
 * a generated activity and clear the overwritten wait. Each `OnEnter` does its work at once and
 * ends with `Continue`. Commands with a variable reach it through `SourceOf`, while windows go
 * through `NActivitiesAppearDates`, which is told to save each change made here straight away.
 */
#include "narrative/gates/activity_commands.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "flowkit/flow/flowchart.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/gates/n_activities_appear_dates.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/scenes/overwritten_wait_activity.h"

using engine::DateTime;
using Dates = NActivitiesAppearDates;

namespace {

Flowkit::Variable& SourceOf(const ActivityVariableCommand& command) {
  return command.GetFlowchart().RequireVariable(command.sourceVariable);
}

DateTime DateIn(const Flowkit::Variable& variable) {
  return Flowkit::ValueAs<DateTime>(variable.GetAnyValue());
}

void NoteAlert(int activityId) {
  // For activity 12 this sets `DialogAlert-12` to 1 and `DialogAlertDate-12` to the text of the
  // earliest date.
  engine::Preferences::SetInt(fmt::format("DialogAlert-{}", activityId), 1);
  engine::Preferences::SetString(fmt::format("DialogAlertDate-{}", activityId),
                                 DateTime::MinValue().ToString());
}

}  // namespace

void ActivityVariableCommand::Describe(engine::Type<ActivityVariableCommand>& type) {
  type.Base<Command>()
      .Field("activityId", &ActivityVariableCommand::activityId)
      .Field("sourceVariable", &ActivityVariableCommand::sourceVariable);
}

void GetActivityStartAppearDate::OnEnter() {
  // An activity without a window of its own gives the start of the default range.
  SourceOf(*this).SetAnyValue(Dates::GetDate(activityId).StartDate());
  Continue();
}

void GetActivityEndAppearDate::OnEnter() {
  SourceOf(*this).SetAnyValue(Dates::GetDate(activityId).EndDate());
  Continue();
}

void SetActivityStartAppearDate::Describe(engine::Type<SetActivityStartAppearDate>& type) {
  type.Base<ActivityVariableCommand>()
      .Field("mode", &SetActivityStartAppearDate::mode)
      .Field("showAlertDialog", &SetActivityStartAppearDate::showAlertDialog);
}

void SetActivityStartAppearDate::OnEnter() {
  // A start at the latest date keeps the window from opening, and one at the earliest date puts no
  // lower limit on it.
  DateTime start = mode == AppearMode::NeverAgain ? DateTime::MaxValue() : DateTime::MinValue();
  // The variable is read only in `Custom` mode, so the other modes need no `sourceVariable`.
  if (mode == AppearMode::Custom) start = DateIn(SourceOf(*this));
  // Only the start changes: the end comes from the window in force, or from the default range if
  // none is set.
  Dates::AddDate(activityId, {start, Dates::GetDate(activityId).EndDate()}, true);
  if (showAlertDialog) NoteAlert(activityId);
  const auto activity = NActivityDatabase::GetActivityById(activityId);
  // This has to follow `AddDate`, which may itself have just given the activity priority in its
  // scene.
  if (activity && mode == AppearMode::NeverAgain)
    activity->Scene()->runtimeData.RemovePriorityActivities({activityId});
  Continue();
}

void SetActivityEndAppearDate::Describe(engine::Type<SetActivityEndAppearDate>& type) {
  type.Base<ActivityVariableCommand>().Field("mode", &SetActivityEndAppearDate::mode);
}

void SetActivityEndAppearDate::OnEnter() {
  // `Always` puts the end at the latest date and reads no variable.
  const DateTime end = mode == AppearMode::Custom ? DateIn(SourceOf(*this)) : DateTime::MaxValue();
  Dates::AddDate(activityId, {Dates::GetDate(activityId).StartDate(), end}, true);
  Continue();
}

void CheckIfExistActivity::OnEnter() {
  // Looks among the activities that the scene manager has generated, not in the activity database.
  const bool exists = NSceneManager::FindGeneratedActivity(activityId) != nullptr;
  SourceOf(*this).SetAnyValue(exists);
  engine::Log("<color=orange>::: existActivity:::</color> {}", engine::ToText(exists));
  Continue();
}

void ResetAppearDate::Describe(engine::Type<ResetAppearDate>& type) {
  type.Base<Command>().Field("activityId", &ResetAppearDate::activityId);
}

void ResetAppearDate::OnEnter() {
  // Each removal is saved on its own. Afterwards the activity has the default range again, and one
  // that waits for a date goes back to waiting.
  for (const int id : activityId) Dates::RemoveSetDate(id, true);
  Continue();
}

void ResetOverwrittenWaitActivity::Describe(engine::Type<ResetOverwrittenWaitActivity>& type) {
  type.Base<Command>().Field("activityId", &ResetOverwrittenWaitActivity::activityId);
}

void ResetOverwrittenWaitActivity::OnEnter() {
  NSceneController::RuntimeData::OverwrittenWaitActivity::ResetData();
  Continue();
}
