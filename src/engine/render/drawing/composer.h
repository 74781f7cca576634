#pragma once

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

  std::vector<const Camera*> cameras_;
  std::vector<GroupedObject> groups_;
  std::vector<Node> nodes_;
};

}  // namespace engine
