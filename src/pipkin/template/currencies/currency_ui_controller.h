#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "pipkin/template/currencies/currency_ui.h"

namespace Pipkin {

/// A column with a panel for each currency that the player has. One that runs out goes after a while.
class CurrencyUIController final : public engine::Component {
 public:
  static constexpr float DISALBE_PANEL_IN_SECONDS = 5;

  struct StaticPanel {
    static void Describe(engine::Type<StaticPanel>& type);

    CurrencyType currencyType = CurrencyType::Coins;
    engine::Ref<CurrencyUI> CurrencyPanel;
  };

  static void Describe(engine::Type<CurrencyUIController>& type);

  /// Panels that are already in the scene.
  std::vector<StaticPanel> staticPanels;
  engine::Ref<engine::SceneObject> panelObject;
  engine::Ref<engine::Transform> parentTrasnform;

  engine::Ref<engine::Transform> PanelsParent() const { return parentTrasnform; }

  void Init(std::span<Currency> currencies);

  // These two give none for a currency that has been disabled.
  engine::Ref<CurrencyUI> GetCurrencyUI(CurrencyType type);
  engine::Ref<CurrencyUI> ActivateCurrency(CurrencyType type);
  void ActivateAllExistingCurrencies();
  void RedrawCurrency(Currency& currency, int difference);
  /// For good, unless the currency is always displayed.
  void DisableCurrency(CurrencyType type);

 private:
  void OnDestroy() override;

  engine::Ref<CurrencyUI> Registered(CurrencyType type) const;
  engine::Ref<CurrencyUI> Register(CurrencyType type, engine::Ref<CurrencyUI> panel);
  engine::Ref<CurrencyUI> TakePanel();

  std::shared_ptr<Pool> panelPool_;
  std::map<CurrencyType, engine::Ref<CurrencyUI>> activePanelsUI_;
  std::set<CurrencyType> currenciesToHide_;
};

}  // namespace Pipkin
