#pragma once

#include "engine/core/color.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/events/readiness.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// The base of the controls. Under a finger it squashes and darkens, and it springs back on real time. That
/// changes only how it and its children are drawn, so tweens of its transform and colours are left alone.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  static void Describe(Type<Selectable>& type);

  Selectable() : UiComponent(Role::Control) {}

  /// When false it looks disabled, and catches taps only to ignore them.
  bool interactable = true;
  /// The share of its size that it loses when pressed; 0 for none.
  float squash = 0.08F;
  Color pressedTint{0.92F, 0.9F, 0.9F};
  Color disabledTint{0.8F, 0.78F, 0.78F};

  /// Whether it takes a press as far as it and the canvas groups above go: never while not `interactable`,
  /// and otherwise by `Readiness::OwnWord`. The tap guards and covers are the input's business.
  bool IsInteractable() const;
  /// What it says of a press on itself, given the enabled `PressCondition` beside it if any: `Off` while not
  /// `interactable`.
  Readiness::State OwnState(const PressCondition* condition) const;
  bool IsPressed() const { return held_ && inside_; }
  /// Makes its object the current event system's selected one.
  void Select();
  /// Squashes and springs back as under the briefest tap, for a press that comes from elsewhere, such as a
  /// key.
  void ShowPress();

  /// The squash of a press, by which it is drawn: 1 at rest.
  Vec2 PressedScale() const;
  /// Its colours, pressed or disabled.
  Color DrawnTint() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  void OnDisable() override;

  /// For controls that are not pushed like a button.
  void ShowNoPress();

 private:
  /// 0 at rest and 1 fully pressed; below 0 while it overshoots.
  float Depth() const;
  void SetPress(bool held, bool inside);

  bool held_ = false;
  bool inside_ = false;
  double changedAt_ = 0;
  float depthAtChange_ = 0;
};

}  // namespace engine
