#pragma once

#include <vector>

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

  static inline engine::Ref<NotchSaveArea> notchSaveArea_;
  static inline std::vector<engine::Ref<engine::RectTransform>> registeredTransforms_;
  static inline engine::Rect lastSafeArea_;
  /// The screen is always upright, so its size also stands for its orientation.
  static inline engine::Vec2Int lastScreenSize_{0};
};

}  // namespace Pipkin
