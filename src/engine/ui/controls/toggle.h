#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Graphic;
class Toggle;

/// Keeps at most one of its toggles on. They are those on or below its object that name it as their `group`.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  /// Whether the one that is on can be switched off without another going on.
  bool allowSwitchOff = false;

  std::vector<Ref<Toggle>> Toggles() const;
  Ref<Toggle> ActiveToggle() const;
};

/// A check box or a switch.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  /// Fades in when it is on.
  Ref<Graphic> graphic;
  /// Slides from the left edge of its parent to the right one when it is on.
  Ref<RectTransform> knob;
  Ref<ToggleGroup> group;
  CallList<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Raises `onValueChanged` when that is a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override { shown_.reset(); }
  void OnLateFrame() override;

 private:
  /// False when nothing has changed.
  bool Switch(bool on);

  bool isOn_ = false;
  /// How far the look has come, from off to on. None until it is first shown, which is without a slide.
  std::optional<float> shown_;
};

}  // namespace engine
