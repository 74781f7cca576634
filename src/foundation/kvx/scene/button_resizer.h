#pragma once

#include "engine/scene/rect_transform.h"

namespace KVX_Framework {

/// Makes a button easier to hit, with an unseen child that is larger than the button.
class ButtonResizer : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonResizer>& type);

  /// Each call adds one more such child.
  void Create();
  /// Outlines the button at `scaleMutiplier` times its size, for whoever tunes that.
  void DrawGizmos() const;

  float scaleMutiplier = 0;
  engine::Ref<engine::RectTransform> rectTransform;

 private:
  void OnCreate() override;
};

}  // namespace KVX_Framework
