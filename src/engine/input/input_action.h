#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

enum class InputBinding { PointerPosition, PointerPress };

/// One thing that the player does to the world, by name. It reports nothing until it is enabled.
class InputAction : public Asset {
 public:
  static void Describe(Type<InputAction>& type);

  InputBinding binding = InputBinding::PointerPress;

  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }

  Vec2 ReadPosition() const;
  /// A press that the UI takes does not count.
  bool WasPressedThisFrame() const;

 private:
  bool enabled_ = false;
};

class InputActions : public Asset {
 public:
  static void Describe(Type<InputActions>& type);

  std::vector<Ref<InputAction>> actions;

  Ref<InputAction> FindAction(std::string_view name) const;
};

}  // namespace engine
