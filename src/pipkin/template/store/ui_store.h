/*
 * Declares the store page, which animates its offers and sends currency clouds to its coin panel.
 */
#pragma once

#include <vector>

#include "pipkin/template/currencies/currency_ui_panel_simple.h"
#include "pipkin/tween/tween_case.h"
#include "pipkin/ui/pages/ui_page.h"

namespace engine {
class VerticalLayoutGroup;
}

namespace Pipkin {

/// A column of offers, which pop up one after another.
class UIStore final : public UIPage {
 public:
  // Added to the padding and the offers when the height of the content is worked out.
  static constexpr float DEFAULT_STORE_HEIGHT_OFFSET = 300;

  static void Describe(engine::Type<UIStore>& type);

  engine::Ref<engine::RectTransform> safeAreaTransform;
  engine::Ref<CurrencyUIPanelSimple> coinsUI;
  // PlayShowAnimation reads its padding and spacing.
  engine::Ref<engine::VerticalLayoutGroup> layout;
  /// Its children are the offers.
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Button> closeButton;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;
  // Stops the pop-ups and hides the page, without the sound and haptic of the close button.
  void Hide();
  void OnCloseButtonClicked();
  void SpawnCurrencyCloud(engine::Ref<engine::RectTransform> spawnRectTransform, CurrencyType currencyType,
                          int amount, SimpleCallback completeCallback = {});

 private:
  void OnCreate() override;
  // Keeps the case in appearTweenCases_ as well as returning it.
  TweenCasePtr PopUp(engine::Component& element, float delay, Ease::Type easing);

  // In child order, which is also the order of appearance.
  std::vector<engine::Ref<engine::Transform>> offersTransforms_;
  std::vector<TweenCasePtr> appearTweenCases_;
};

}  // namespace Pipkin
