/*
 * Builds a draw list view by view: the groups are found once, then for each camera the renderers
 * it sees are gathered as nodes, sorted, and drawn. Sorting puts the nodes of one group side by
 * side, so AddGroup can find a group's members by binary search and call itself for the groups
 * among them. The nodes are shared scratch memory, refilled for each view, so a view must be drawn
 * before the next is sorted.
 */
#include "engine/render/drawing/composer.h"

#include <numeric>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/errors.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/drawing/live_list.h"
#include "engine/render/lines/debug_lines.h"
#include "engine/render/lines/gui.h"
#include "engine/render/materials/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprites/sprite_mask.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Past this many moves an item, on average, the order is taken as far from right.
constexpr std::size_t kMostMovesAnItem = 4;

/// Sorts by insertion, which costs little while the order is nearly right; false, with `order` still holding
/// each index once, once more than `moves` moves have been made.
template <class Less>
bool SortByInsertion(std::vector<std::uint32_t>& order, Less less, std::size_t moves) {
  // Everything before `at` is in order already; the index taken out moves left until nothing
  // before it should come after it.
  for (std::size_t at = 1; at < order.size(); ++at) {
    const std::uint32_t index = order[at];
    std::size_t to = at;
    for (; to > 0 && less(index, order[to - 1]); --to) {
      if (moves-- == 0) {
        // Fills the gap that the moves left, or one index would be lost and another held twice.
        order[to] = index;
        return false;
      }
      order[to] = order[to - 1];
    }
    order[to] = index;
  }
  return true;
}

void AddRenderer(DrawList& list, Renderer& renderer) {
  const std::size_t nesting = list.Nesting();
  list.SetTransform(renderer.GetTransform().LocalToWorld());
  list.SetMaterial(renderer.material.Get());
  Guarded(renderer.Id(), [&] { renderer.Draw(list); });
  // Goes back to the nesting from before, so that nothing Draw left open reaches the next
  // renderer.
  list.Unwind(nesting);
}

}  // namespace

void Composer::ComposeScreen(DrawList& list) {
  list.Reset(Screen::Size());
  FindGroups();
  cameras_.clear();
  for (const Ref<Camera> camera : LiveList<Camera>::Items()) {
    if (camera->targetTexture) continue;
    // The upper bound puts a camera after those of equal depth, which thus draw in the order of
    // the live list.
    cameras_.insert(std::ranges::upper_bound(cameras_, camera->depth, {}, &Camera::depth), camera.Get());
  }
  for (const Camera* camera : cameras_) AddCamera(list, *camera);
  AddOverlay(list);
}

void Composer::ComposeTarget(DrawList& list, const Camera& camera) {
  list.Reset(camera.PixelSize());
  FindGroups();
  AddCamera(list, camera);
}

void Composer::AddCamera(DrawList& list, const Camera& camera) {
  list.BeginView(
      {camera.WorldToClip(), camera.clears ? std::optional(camera.backgroundColor) : std::nullopt});
  AddRenderers(list, &camera);
  DebugLines::AddTo(list);
}

void Composer::AddOverlay(DrawList& list) {
  Mat4 pixelsToClip = glm::ortho(0.0F, float(Screen::Width()), 0.0F, float(Screen::Height()));
  // With this column zero, a vertex's z adds nothing to the result.
  pixelsToClip[2] = Vec4(0);  // No depth is out of range.
  list.BeginView({pixelsToClip});
  AddRenderers(list, nullptr);
  Gui::RunPass(list);
}

void Composer::AddRenderers(DrawList& list, const Camera* camera) {
  Sort(camera);
  AddGroup(list, nullptr);
  // What follows in the view, debug lines or the GUI, must not start with the last renderer's
  // material.
  list.SetMaterial(nullptr);
}

void Composer::Sort(const Camera* camera) {
  // The overlay has no direction to look in: with a zero vector its distances come out as 0, and
  // ties fall to the serial.
  const Vec3 forward = camera ? camera->Forward() : Vec3(0);
  const auto add = [&](const SortedComponent& sorted, const Transform* inside, Renderer* renderer,
                       const SortingGroup* group) {
    const float distance = glm::dot(forward, sorted.SortingPosition());
    nodes_.push_back({GroupAround(inside), sorted.sortingLayer, sorted.sortingOrder,
                      std::isnan(distance) ? 0 : distance, sorted.Serial(), renderer, group});
  };
  nodes_.clear();
  for (const Ref<Renderer> live : LiveList<Renderer>::Items()) {
    Renderer& renderer = *live;
    const bool shows = renderer.IsOverlay() ? !camera : camera && renderer.IsSeenBy(*camera);
    if (shows) add(renderer, &renderer.GetTransform(), &renderer, nullptr);
  }
  // Groups alone draw nothing.
  if (nodes_.empty()) return;
  // The search starts at the parent, since from its own transform a group would find itself, and
  // would never be reached from the outermost level.
  for (const auto& [transform, group] : groups_) add(*group, transform->ParentOrNull(), nullptr, group);
  // The distances are swapped between the two sides, so the farther node comes first and nearer
  // ones paint over it. The parent leads, to keep each group's members together; the serial
  // settles what is left, so the result does not depend on the starting order.
  const auto before = [this](std::uint32_t first, std::uint32_t second) {
    const Node& a = nodes_[first];
    const Node& b = nodes_[second];
    return std::tie(a.parent, a.layer, a.order, b.distance, a.serial) <
           std::tie(b.parent, b.layer, b.order, a.distance, b.serial);
  };
  // The order changes little from a frame to the next: while a camera has as many nodes as it had, they start
  // in the order they were last sorted into.
  std::vector<std::uint32_t>& order = LastOrderOf(camera);
  // An order of the same length still holds each index once, even if the nodes behind the indices
  // have changed, so it is a valid start. With 100 nodes, 400 moves are allowed before the full
  // sort takes over.
  const bool isAsLast = order.size() == nodes_.size();
  if (!isAsLast) {
    order.resize(nodes_.size());
    std::iota(order.begin(), order.end(), 0U);
  }
  if (!isAsLast || !SortByInsertion(order, before, kMostMovesAnItem * order.size()))
    std::ranges::sort(order, before);
  sorted_.clear();
  for (const std::uint32_t index : order) sorted_.push_back(nodes_[index]);
  // Swapped rather than copied, so both vectors keep their memory for the next view.
  std::swap(nodes_, sorted_);
}

// A camera that went may leave its order to another made where it was, which is sorted all the same.
std::vector<std::uint32_t>& Composer::LastOrderOf(const Camera* camera) {
  for (LastOrder& last : lastOrders_) {
    if (last.camera == camera) return last.order;
  }
  // The four slots are reused in turn: a fifth camera takes the one filled longest ago, whose
  // camera then starts from scratch.
  LastOrder& last = lastOrders_[nextLastOrder_];
  nextLastOrder_ = (nextLastOrder_ + 1) % lastOrders_.size();
  last = {camera, {}};
  return last.order;
}

// Neighbours with the same interaction share one drawing of the masks.
void Composer::AddGroup(DrawList& list, const SortingGroup* group) {
  MaskInteraction masked = MaskInteraction::None;
  const auto first = std::ranges::lower_bound(nodes_, group, {}, &Node::parent);
  const auto last = std::ranges::upper_bound(first, nodes_.end(), group, {}, &Node::parent);
  for (auto at = first; at != last; ++at) {
    const Node& node = *at;
    const MaskInteraction wanted = node.renderer ? node.renderer->maskInteraction : MaskInteraction::None;
    // Masks are drawn again only where the interaction changes. A nested group counts as None, so
    // the mask is closed before it is entered; its own unwinding to 0 would otherwise drop a mask
    // that this loop still takes as open.
    if (std::exchange(masked, wanted) != wanted) UseMasks(list, group, wanted);
    node.renderer ? AddRenderer(list, *node.renderer) : AddGroup(list, node.group);
  }
  list.Unwind(0);
}

void Composer::UseMasks(DrawList& list, const SortingGroup* group, MaskInteraction interaction) {
  list.Unwind(0);
  if (interaction == MaskInteraction::None) return;
  // The shapes of the masks must not take on the material of the renderer drawn before.
  list.SetMaterial(nullptr);
  list.BeginMask();
  for (const Ref<SpriteMask> mask : LiveList<SpriteMask>::Items()) {
    const SortingGroup* scope = GroupAround(&mask->GetTransform());
    // A mask outside any group counts everywhere; one inside a group counts only for that group's
    // direct members, not for groups nested in it.
    if (!scope || scope == group) mask->DrawShape(list);
  }
  list.EndMask(interaction == MaskInteraction::VisibleInsideMask ? MaskSide::Inside : MaskSide::Outside);
}

void Composer::FindGroups() {
  groups_.clear();
  for (const Ref<SortingGroup> group : LiveList<SortingGroup>::Items()) {
    groups_.push_back({&group->GetTransform(), group.Get()});
  }
  // Sorted by address for the binary search in GroupAround, so this must run before anything is
  // sorted or masked.
  std::ranges::sort(groups_, {}, &GroupedObject::transform);
}

const SortingGroup* Composer::GroupAround(const Transform* transform) const {
  // Walks up from the transform itself, so the nearest group wins; without groups it ends at once.
  for (; transform && !groups_.empty(); transform = transform->ParentOrNull()) {
    const auto found = std::ranges::lower_bound(groups_, transform, {}, &GroupedObject::transform);
    if (found != groups_.end() && found->transform == transform) return found->group;
  }
  return nullptr;
}

}  // namespace engine
