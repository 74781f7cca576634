/*
 * Finds and starts child flowcharts by number, and passes a stop on to the children.
 */
#include "narrative/dialogue/flowcharts/glim_flowchart.h"

void GlimFlowchart::Describe(engine::Type<GlimFlowchart>& type) {
  type.Base<Flowchart>()
      .Field("childFlowcharts", &GlimFlowchart::childFlowcharts_)
      .Operation("ExecuteFlowchartById", &GlimFlowchart::ExecuteFlowchartById);
}

engine::Ref<Flowkit::Flowchart> GlimFlowchart::ExecuteFlowchartById(int id) {
  const std::string name = "Flowchart_" + std::to_string(id);
  for (const auto child : childFlowcharts_) {
    // Empty slots are skipped, and the name must match in full: id 7 finds "Flowchart_7" but not
    // "Flowchart_07".
    if (!child || child->Name() != name) continue;
    if (child->HasBlock("Init")) child->ExecuteBlock("Init");
    return child;
  }
  return nullptr;
}

void GlimFlowchart::StopAllBlocks() {
  Flowchart::StopAllBlocks();
  for (const auto child : childFlowcharts_) {
    // The call is virtual, so a child that is itself a `GlimFlowchart` stops its own children too.
    if (child) child->StopAllBlocks();
  }
}
