#pragma once

#include "pipkin/template/currencies/currency_controller.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

/// An icon and the balance of one currency.
class CurrencyUIPanelSimple final : public engine::Component {
 public:
  static void Describe(engine::Type<CurrencyUIPanelSimple>& type);

  CurrencyType currencyType = CurrencyType::Coins;
  bool updateOnChange = true;
  bool useFormattedAmount = true;
  engine::Ref<engine::Label> text;
  engine::Ref<engine::Image> icon;
  /// For its page to bind.
  engine::Ref<engine::Button> addButton;

  Currency& GetCurrency() const { return CurrencyController::GetCurrency(currencyType); }

  /// Only the first call counts.
  void Init();
  /// Switches to that currency.
  void Init(CurrencyType type);
  void Redraw() { SetAmount(GetCurrency().Amount(), useFormattedAmount); }
  void SetAmount(int amount, bool formatted = true);

  // Start and stop following the balance.
  void Activate();
  void Disable();

 private:
  void OnCreate() override { Init(); }

  bool isInitialized_ = false;
};

}  // namespace Pipkin
