/*
 * Declares a button that holds one price and follows the balance while it is enabled. The fields
 * are set up in the scene, and code calls Init with a price and listens to Purchased.
 */
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "pipkin/template/currencies/currency_controller.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

/// Shows a price and takes it when tapped. It is disabled while the balance is short.
class UICurrencyButton final : public engine::Component {
 public:
  // Picks which pair below changes with the balance, the sprites or the colors.
  enum class DisableMode { Sprite, Color };

  static void Describe(engine::Type<UICurrencyButton>& type);

  // Used by the Init that takes just a price, and replaced by the type given to the other one.
  CurrencyType currencyType = CurrencyType::Coins;
  DisableMode disableMode = DisableMode::Sprite;
  engine::Ref<engine::Sprite> activeButtonSprite;
  engine::Ref<engine::Sprite> disabledButtonSprite;
  // Both colors start out white, so Color mode shows no difference until one is set.
  engine::Color activeButtonColor = engine::Color::White();
  engine::Color disabledButtonColor = engine::Color::White();
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> buttonImage;
  engine::Ref<engine::Label> buttonText;
  engine::Ref<engine::Image> currencyImage;
  engine::Ref<engine::CanvasGroup> textAndIconCanvasGroup;

  engine::Event<> Purchased;

  void Init(int price, CurrencyType type);
  void Init(int price) { Init(price, currencyType); }

 private:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

  void Subscribe();
  void Unsubscribe();
  void UpdateVisuals();
  void OnButtonClicked();

  /// None before `Init`.
  std::optional<CurrencyPrice> currentPrice_;
};

}  // namespace Pipkin
