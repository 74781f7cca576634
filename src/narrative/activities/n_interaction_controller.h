#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class BoxCollider;
}

class GlimFlowchart;
class NActivityController;

/// Takes the taps on an activity, through the collider on its own object.
class NInteractionControllerBase : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void Describe(engine::Type<NInteractionControllerBase>& type);

  engine::CallList<> onPointerDown;

  /// The authored one, else that on its own object.
  engine::Ref<NActivityController> GetActivityController() const;
  /// Empty unless the activity is a character's.
  std::string FlowchartIdentifier() const;

  /// Fetches the activity's flowchart, and becomes its owner.
  virtual void Init();
  void SetInteractionState(bool takesTaps);
  void CheckForPriorityRemove();
  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  NInteractionControllerBase() = default;

  void OnCreate() override;

  engine::Ref<GlimFlowchart> flowchart;

 private:
  engine::Ref<NActivityController> activityController_;
  engine::Ref<engine::BoxCollider> interactionCollider_;
};

/// Runs the block "Init" of the activity's flowchart on a tap.
class NInteractionController : public NInteractionControllerBase {
 public:
  static void Describe(engine::Type<NInteractionController>& type);

  void OnPointerClick(engine::PointerEvent& event) override;

  void CallFlowChartWithInitBlock() { CallFlowChartWithStartingBlockName("Init"); }
  void CallFlowChartWithStartingBlockName(const std::string& blockToCall);
  /// Ends whatever the last tapped activity was saying.
  void CleanFlowkitFlowchartBlocksAndSayDialogues();

 private:
  void ReportTap() const;
};
