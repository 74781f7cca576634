/*
 * Runs the layout pass over a tree of UI objects. One walk lists the fitters and layout groups,
 * and the list is then run for widths and again for heights. A group may call `MeasureLayout` for
 * its children, which measures nested groups in turn, so wishes travel up while sizes are handed
 * down.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

/// An object that sizes itself or places its children.
struct Job {
  Fitter* fitter;
  LayoutGroup* group;
};

/// Parents come before their children.
void CollectJobs(const SceneObject& object, bool forced, std::vector<Job>& jobs) {
  const UiNode node = UiNode::Of(object);
  if (!forced && node.canvas && !node.canvas->Enabled()) return;
  if (forced && node.layoutGroup) node.layoutGroup->ForgetPlaces();
  if (node.fitter || node.layoutGroup) jobs.push_back({node.fitter, node.layoutGroup});
  for (const auto& child : object.OwnedChildren()) {
    if (child->ActiveSelf()) CollectJobs(*child, forced, jobs);
  }
}

void LayOut(RectTransform& root, bool forced) {
  // Kept between calls for its memory. A job must not start another layout, which would clear the
  // list being walked.
  static std::vector<Job> jobs;
  jobs.clear();
  CollectJobs(root.GetObject(), forced, jobs);
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (const Job& job : jobs) {
      // The fitter goes first, so that the group arranges its children in the fitted size.
      if (job.fitter) job.fitter->Fit(axis);
      if (job.group) job.group->Arrange(axis);
    }
  }
}

}  // namespace

LayoutSize MeasureLayout(const RectTransform& rectangle, Axis axis) {
  const UiNode node = UiNode::Of(rectangle.GetObject());
  LayoutSize size = node.layoutGroup ? node.layoutGroup->Measure(axis) : LayoutSize{};
  if (node.graphic) {
    const float wanted =
        axis == kHorizontal ? node.graphic->PreferredWidth() : node.graphic->PreferredHeight();
    // The graphic raises only the preferred size, so a group that controls it may still squeeze it
    // to the minimum.
    size.preferred = std::max(size.preferred, wanted);
  }
  return node.layoutElement ? node.layoutElement->Overrule(size, axis) : size;
}

void ResizeAlong(RectTransform& rectangle, Axis axis, float size) {
  Vec2 wanted = rectangle.Size();
  // `std::exchange` writes the new size into `wanted` and returns the old one for the comparison.
  if (std::abs(std::exchange(wanted[axis], size) - size) > 1e-3F) rectangle.SetSize(wanted);
}

void ForceRebuildLayout(RectTransform& root) { LayOut(root, true); }

void UpdateLayout(RectTransform& root) { LayOut(root, false); }

}  // namespace engine
