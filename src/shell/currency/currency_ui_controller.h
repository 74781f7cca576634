#pragma once

#include "engine/scene/component.h"
#include "shell/currency/currency_type.h"

namespace engine {
class Label;
}

/// Keeps a label at the stored amount of one currency.
class CurrencyUIController : public engine::Component {
 public:
  static void Describe(engine::Type<CurrencyUIController>& type);

  int GetCurrentCurrency() const;
  /// Reads its own amount again, whichever currency has changed.
  void UpdateCoinsText(int amount, VantorFramework::CurrencyType type);

 private:
  void OnStart() override;

  engine::Ref<engine::Label> currencyText_;
  VantorFramework::CurrencyType currencyType_ = VantorFramework::CurrencyType::Coins;
};
