/*
 * Turns a tap on an activity into a run of its flowchart. `Init` has to come first: it finds the
 * flowchart by the key in the activity's data and makes this controller known to it. A tap is then
 * reported, checked, and passed on to the block "Init", after the previous conversation has been
 * stopped. The derived click handler replaces that of the base and does not call it, so
 * `onPointerDown` is invoked by the base handler alone.
 */
#include "narrative/activities/n_interaction_controller.h"

#include "engine/core/strings.h"
#include "engine/physics/box_collider.h"
#include "engine/prelude.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_character_activity_data.h"
#include "narrative/dialogue/flowcharts/glim_flowchart.h"
#include "narrative/dialogue/registry/narrative_assets.h"
#include "online/analytics/event_funnel.h"

using engine::Ref;

namespace {

/// Keeps the tap that ends a conversation from starting it again.
bool BlocksHaveRested() {
  constexpr double kRestSeconds = 0.4;
  const double elapsed = (engine::DateTime::Now() - *Flowkit::Block::lastBlockExcecution).TotalSeconds();
  // A negative time means that the clock was set back; without that test taps would stay blocked
  // until it caught up. So 0.3 s blocks, 0.5 s passes, and -3600 s passes too.
  return elapsed > kRestSeconds || elapsed < 0;
}

}  // namespace

void NInteractionControllerBase::Describe(engine::Type<NInteractionControllerBase>& type) {
  using Self = NInteractionControllerBase;
  type.Field("activityController", &Self::activityController_)
      .Field("onPointerDown", &Self::onPointerDown)
      .Operation("SetInteractionState", &Self::SetInteractionState);
}

void NInteractionControllerBase::OnCreate() { interactionCollider_ = GetComponent<engine::BoxCollider>(); }

Ref<NActivityController> NInteractionControllerBase::GetActivityController() const {
  return activityController_ ? activityController_ : GetComponent<NActivityController>();
}

std::string NInteractionControllerBase::FlowchartIdentifier() const {
  // The cast gives none for other kinds of activity, and the empty key then makes `Init` stop
  // early. The controller itself must exist.
  const auto meeting = GetActivityController()->data.As<NCharacterActivityData>();
  return meeting ? meeting->FlowchartId() : "";
}

void NInteractionControllerBase::Init() {
  const std::string key = FlowchartIdentifier();
  if (key.empty()) return;
  flowchart = NarrativeAssets::GetActiveFlowchart(key);
  if (flowchart) flowchart->SetInteractionController(Ref(this).As<NInteractionController>());
}

void NInteractionControllerBase::SetInteractionState(bool takesTaps) {
  // The collider is optional: `OnCreate` may have found none, and then there is nothing to switch.
  if (interactionCollider_) interactionCollider_->SetEnabled(takesTaps);
}

void NInteractionControllerBase::CheckForPriorityRemove() {
  const auto& rules = GetActivityController()->data->ExclusionDependencies();
  // Only activities whose removal is triggered by interaction lose the mark; for others a tap
  // changes nothing here.
  if (rules.PriorityRemoveTriggerType() == ActivityPriorityRemoveTrigger::Interaction) {
    rules.SetAppearDateRecentlyChanged(false);
  }
}

void NInteractionControllerBase::OnPointerClick(engine::PointerEvent&) {
  CheckForPriorityRemove();
  onPointerDown.Invoke();
}

void NInteractionController::Describe(engine::Type<NInteractionController>& type) {
  using Self = NInteractionController;
  type.Base<NInteractionControllerBase>()
      .Operation("CallFlowChartWithInitBlock", &Self::CallFlowChartWithInitBlock)
      .Operation("CallFlowChartWithStartingBlockName", &Self::CallFlowChartWithStartingBlockName);
}

void NInteractionController::OnPointerClick(engine::PointerEvent& event) {
  // Reported before the checks, so taps that start nothing are counted as well.
  ReportTap();
  // Goes on only with a flowchart to run, a press that belongs to this very object, and blocks
  // that have been at rest long enough.
  if (!flowchart || event.pointerPress != &GetObject() || !BlocksHaveRested()) return;
  // Done before the flowchart starts, so its blocks already run with the mark cleared.
  CheckForPriorityRemove();
  CallFlowChartWithInitBlock();
}

void NInteractionController::ReportTap() const {
  const auto activity = GetActivityController();
  // The scene is worked out from the id, as in the database: at a thousand ids per scene, 12034 is
  // reported under scene 12.
  EventFunnel::SendEvents("ActivityInteraction", {{"Name", activity->Name()},
                                                  {"ActivityID", activity->Id()},
                                                  {"Scene", activity->Id() / NActivityData::kIdsPerScene}});
}

void NInteractionController::CallFlowChartWithStartingBlockName(const std::string& blockToCall) {
  // Returns before the cleaning, so a missing flowchart does not cut off a conversation that is
  // still running.
  if (!flowchart) return engine::LogError("{} Activity -> Character Flowchart NULL", Name());
  // Must come before `ExecuteBlock`, or the block just started could be stopped with the old ones.
  CleanFlowkitFlowchartBlocksAndSayDialogues();
  // Drops the mark of a copied object from the name, so "Init(Clone)" runs "Init".
  flowchart->ExecuteBlock(engine::Replace(blockToCall, "(Clone)", ""));
}

void NInteractionController::CleanFlowkitFlowchartBlocksAndSayDialogues() {
  // Stops the blocks while the last flowchart is still the earlier one. Assigning this one first
  // would leave the earlier conversation running.
  NarrativeAssets::StopAllBlocksInLastFlowcharts();
  NarrativeAssets::ResetAllActiveSayDialogs();
  NarrativeAssets::AssignLastFlowchart(flowchart);
}
