#pragma once

#include <vector>

#include "engine/scene/per_world.h"
#include "engine/scene/rect_transform.h"

namespace Pipkin {

/// Anchors rectangles to the part of the screen that neither a notch nor the banner covers. It is a field of
/// the `UIController`, and an object only so that it can be found while it exists.
class NotchSaveArea final : public engine::Object {
 public:
  static void Describe(engine::Type<NotchSaveArea>& type);

  std::vector<engine::Ref<engine::RectTransform>> safePanels;
  bool conformX = true;
  bool conformY = true;

  void Init();

  /// Before any `Init`, the rectangle waits for it.
  static void RegisterRectTransform(engine::Ref<engine::RectTransform> rect);
  /// Unless it is forced, only after the screen has changed.
  static void Refresh(bool forceRefresh = false);

 private:
  static void Add(engine::Ref<engine::RectTransform> rect);
  engine::Rect UsableArea() const;

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<NotchSaveArea> notchSaveArea_;
  /// What it keeps of the world that runs.
  struct World {
    std::vector<engine::Ref<engine::RectTransform>> registeredTransforms;
    engine::Rect lastSafeArea;
    engine::Vec2Int lastScreenSize{0};
  };
  static engine::PerWorld<World> world_;
  /// The screen is always upright, so its size also stands for its orientation.
};

inline engine::PerWorld<NotchSaveArea::World> NotchSaveArea::world_;

}  // namespace Pipkin
