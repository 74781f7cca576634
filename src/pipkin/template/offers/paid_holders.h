#pragma once

#include <memory>

#include "pipkin/save/save_object.h"
#include "pipkin/template/currencies/ui_currency_button.h"
#include "pipkin/template/offers/rewards_holder.h"
#include "pipkin/template/purchases/iap_button.h"

namespace Pipkin {

/// An offer that the save file remembers as paid, under its `rewardID`.
class NamedRewardsHolder : public RewardsHolder {
 public:
  static void Describe(engine::Type<NamedRewardsHolder>& type);

  std::string rewardID;
  bool disableAfterPurchase = false;

 protected:
  void Grant();

 private:
  void OnCreate() final;

  /// Only for an offer that is still open.
  virtual void BindPayment() = 0;

  std::shared_ptr<SimpleBoolSave> save_;
};

/// Paid by watching a video to its end.
class AdsRewardsHolder final : public NamedRewardsHolder {
 public:
  static void Describe(engine::Type<AdsRewardsHolder>& type);

  engine::Ref<engine::Button> adsButton;

  void OnPurchased();

 private:
  void BindPayment() override;
};

class CurrencyRewardsHolder final : public NamedRewardsHolder {
 public:
  static void Describe(engine::Type<CurrencyRewardsHolder>& type);

  engine::Ref<UICurrencyButton> currencyButton;
  CurrencyPrice price;

 private:
  void BindPayment() override;
};

/// Paid in the store. The offer of a non-consumable product goes once that is owned.
class IAPRewardsHolder final : public RewardsHolder {
 public:
  static void Describe(engine::Type<IAPRewardsHolder>& type);

  ProductKeyType productKey = ProductKeyType::NoAds;
  engine::Ref<IAPButton> purchaseButton;

  void OnIAPManagerLoaded();
  void OnPurchaseComplete(ProductKeyType key);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsOneTime() const;
  std::string SaveKey() const;

  std::optional<ProductData> product_;
};

}  // namespace Pipkin
