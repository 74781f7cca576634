#pragma once

#include "pipkin/template/currencies/currency.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class LayoutElement;
}  // namespace engine

namespace Pipkin {

namespace CurrencyUIHelper {

inline constexpr float kPanelHeight = 115;
/// By the length of the text, from 1; the last also serves longer ones.
inline constexpr engine::Vec2 PANEL_SIZES[] = {{200, kPanelHeight}, {215, kPanelHeight}, {240, kPanelHeight},
                                               {268, kPanelHeight}, {285, kPanelHeight}, {300, kPanelHeight}};

}  // namespace CurrencyUIHelper

/// One panel of the `CurrencyUIController`'s column, as wide as its amount needs.
class CurrencyUI final : public engine::Component {
 public:
  static void Describe(engine::Type<CurrencyUI>& type);

  engine::Ref<engine::Label> text;
  engine::Ref<engine::Image> icon;

  /// It is transparent until it is shown.
  void Init(const Currency& currency);
  void Redraw();
  void SetAmount(int amount);

  void Show();
  void ShowImmediately();
  /// Fades, closes its gap and deactivates.
  void Hide();
  /// Stops whatever it has under way.
  void Clear();

  /// Starts to hide then, and calls back.
  void DisableAfter(float seconds, SimpleCallback onDisable = {});
  /// Starts that delay again.
  void ResetDisable();
  void KillDisable();

 private:
  void Unfold();
  void Fold();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::LayoutElement> layoutElement_;
  TweenCasePtr fadeTweenCase_;
  TweenCasePtr disableTweenCase_;
  CurrencyType currencyType_ = CurrencyType::Coins;
};

}  // namespace Pipkin
