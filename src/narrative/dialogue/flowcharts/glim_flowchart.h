#pragma once

#include "flowkit/flow/flowchart.h"

class NInteractionController;

/// A flowchart with children, which stop when it does.
class GlimFlowchart final : public Flowkit::Flowchart {
 public:
  using Flowcharts = std::vector<engine::Ref<Flowkit::Flowchart>>;

  static void Describe(engine::Type<GlimFlowchart>& type);

  const Flowcharts& ChildFlowcharts() const { return childFlowcharts_; }
  void SetChildFlowcharts(Flowcharts children) { childFlowcharts_ = std::move(children); }

  /// The tap handler of the activity whose dialogue this is.
  engine::Ref<NInteractionController> OwnerController() const { return ownerController_; }
  void SetInteractionController(engine::Ref<NInteractionController> owner) { ownerController_ = owner; }

  /// The first child named "Flowchart_<id>", or none. Its block "Init" is run, if it has one.
  engine::Ref<Flowkit::Flowchart> ExecuteFlowchartById(int id);
  void StopAllBlocks() override;

 private:
  Flowcharts childFlowcharts_;
  engine::Ref<NInteractionController> ownerController_;
};
