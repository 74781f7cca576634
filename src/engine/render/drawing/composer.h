#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/renderer.h"

namespace engine {

/// Turns the live renderers into a draw list, in their order. It keeps its memory between frames.
class Composer {
 public:
  /// Every camera without a target texture, then the overlay.
  void ComposeScreen(DrawList& list);

  /// That one camera alone.
  void ComposeTarget(DrawList& list, const Camera& camera);

 private:
  /// A renderer or a group, with what it is sorted by.
  struct Node {
    const SortingGroup* parent;
    SortingLayer layer;
    int order;
    float distance;
    std::uint32_t serial;
    Renderer* renderer;
    const SortingGroup* group;
  };

  /// The order into which the nodes of a camera, or of the overlay, were last sorted: indices into them.
  struct LastOrder {
    const Camera* camera = nullptr;
    std::vector<std::uint32_t> order;
  };

  struct GroupedObject {
    const Transform* transform;
    const SortingGroup* group;
  };

  void AddCamera(DrawList& list, const Camera& camera);
  void AddOverlay(DrawList& list);
  /// `camera` is null for the overlay.
  void AddRenderers(DrawList& list, const Camera* camera);
  void Sort(const Camera* camera);
  void AddGroup(DrawList& list, const SortingGroup* group);
  void UseMasks(DrawList& list, const SortingGroup* group, MaskInteraction interaction);
  void FindGroups();
  const SortingGroup* GroupAround(const Transform* transform) const;
  std::vector<std::uint32_t>& LastOrderOf(const Camera* camera);

  std::vector<const Camera*> cameras_;
  std::vector<GroupedObject> groups_;
  std::vector<Node> nodes_;
  std::vector<Node> sorted_;
  std::array<LastOrder, 4> lastOrders_;
  std::size_t nextLastOrder_ = 0;
};

}  // namespace engine
