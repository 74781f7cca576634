#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "pipkin/core/simple_callback.h"

namespace engine {
class AnyLabel;
}

namespace Pipkin {

/// A pooled label. This kind only shows its text, until its user deactivates it.
class FloatingTextBaseBehavior : public engine::Component {
 public:
  static void Describe(engine::Type<FloatingTextBaseBehavior>& type);

  engine::Ref<engine::AnyLabel> textRef;
  SimpleCallback OnAnimationCompleted;

  virtual void Activate(const std::string& text, float scaleMultiplier, engine::Color color);
  void InvokeCompleteEvent() const { OnAnimationCompleted(); }

 protected:
  static void Write(engine::Ref<engine::AnyLabel> label, const std::string& text, engine::Color color);
  /// Goes back to the pool, and says so.
  void Finish();

  /// As it was created.
  engine::Vec3 defaultScale_{1};

 private:
  void OnCreate() override { defaultScale_ = GetTransform().LocalScale(); }
};

}  // namespace Pipkin
