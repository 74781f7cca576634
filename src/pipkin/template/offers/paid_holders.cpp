/*
 * Settles offers paid by video, currency or store purchase: payment applies the rewards, saves a
 * flag and hides an offer that is meant to be sold once. `NamedRewardsHolder` runs the shared
 * course, in which `OnCreate` loads the flag and either hides the offer or lets the subclass tie
 * its button to `Grant` through `BindPayment`. `IAPRewardsHolder` follows the store instead,
 * judging the offer once the purchase module is ready and granting when a purchase of its product
 * is announced.
 */
#include "pipkin/template/offers/paid_holders.h"

#include "engine/ui/controls/button.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/purchases/iap_manager.h"

namespace Pipkin {
namespace {

/// Without a save file, which is logged, the flag lasts no longer than its holder.
std::shared_ptr<SimpleBoolSave> PaidFlag(const std::string& key) {
  const auto save = SaveController::GetSaveObject<SimpleBoolSave>(key);
  return save ? save : std::make_shared<SimpleBoolSave>();
}

void MarkAsPaid(SimpleBoolSave& flag) {
  flag.SetValue(true);
  SaveController::MarkAsSaveIsRequired();
}

}  // namespace

void NamedRewardsHolder::Describe(engine::Type<NamedRewardsHolder>& type) {
  type.Base<RewardsHolder>()
      .Field("rewardID", &NamedRewardsHolder::rewardID)
      .Field("disableAfterPurchase", &NamedRewardsHolder::disableAfterPurchase);
}

void NamedRewardsHolder::OnCreate() {
  InitializeComponents();
  // Offers with the same `rewardID` share one flag. The prefix is part of the saved key, for video
  // offers too, so changing it would lose sight of flags already stored.
  save_ = PaidFlag("CurrencyProduct_" + rewardID);
  // The flag closes the offer only together with `disableAfterPurchase`; a disabled reward closes
  // it in either case.
  const bool isOver = (disableAfterPurchase && save_->Value()) || IsAnyRewardDisabled();
  isOver ? GetObject().SetActive(false) : BindPayment();
}

// Relies on `save_`, which `OnCreate` sets before it binds any payment.
void NamedRewardsHolder::Grant() {
  ApplyRewards();
  MarkAsPaid(*save_);
  if (disableAfterPurchase) GetObject().SetActive(false);
}

void AdsRewardsHolder::Describe(engine::Type<AdsRewardsHolder>& type) {
  type.Base<NamedRewardsHolder>().Field("adsButton", &AdsRewardsHolder::adsButton);
}

void AdsRewardsHolder::BindPayment() { adsButton->onClick.Add(this, &AdsRewardsHolder::OnPurchased); }

void AdsRewardsHolder::OnPurchased() {
  PlayButtonFeedback();
  AdsManager::ShowRewardBasedVideo({this, [this](bool rewarded) {
                                      // On false nothing is granted or saved, so the offer stays
                                      // open for another try.
                                      if (rewarded) Grant();
                                    }});
}

void CurrencyRewardsHolder::Describe(engine::Type<CurrencyRewardsHolder>& type) {
  type.Base<NamedRewardsHolder>()
      .Field("currencyButton", &CurrencyRewardsHolder::currencyButton)
      .Field("price", &CurrencyRewardsHolder::price);
}

void CurrencyRewardsHolder::BindPayment() {
  currencyButton->Init(price.Price(), price.GetCurrencyType());
  // `Grant` takes no currency itself; the price is the button's affair, and `Purchased` stands for
  // a payment made.
  currencyButton->Purchased.Add(this, &CurrencyRewardsHolder::Grant);
}

void IAPRewardsHolder::Describe(engine::Type<IAPRewardsHolder>& type) {
  type.Base<RewardsHolder>()
      .Field("productKey", &IAPRewardsHolder::productKey)
      .Field("purchaseButton", &IAPRewardsHolder::purchaseButton);
}

void IAPRewardsHolder::OnStart() {
  InitializeComponents();
  purchaseButton->Init(productKey);
  // Comes after the button's `Init`, because the callback goes on to update that button.
  IAPManager::SubscribeOnPurchaseModuleInitted({this, &IAPRewardsHolder::OnIAPManagerLoaded});
}

void IAPRewardsHolder::OnEnable() {
  // Paired with `OnDisable`, so that enabling the offer again does not leave two listeners and
  // grant twice.
  IAPManager::OnPurchaseComplete.Add(this, &IAPRewardsHolder::OnPurchaseComplete);
}
void IAPRewardsHolder::OnDisable() { IAPManager::OnPurchaseComplete.RemoveAllOf(this); }

void IAPRewardsHolder::OnIAPManagerLoaded() {
  product_ = IAPManager::GetProductData(productKey);
  purchaseButton->UpdateState(product_);
  // Either proof is enough: with a new save file the flag is unset, yet the store may still report
  // the product as owned.
  const bool isOwned = PaidFlag(SaveKey())->Value() || (product_ && product_->IsPurchased);
  if ((IsOneTime() && isOwned) || IsAnyRewardDisabled()) GetObject().SetActive(false);
}

void IAPRewardsHolder::OnPurchaseComplete(ProductKeyType key) {
  // The event is raised for any product, so other offers' purchases arrive here too.
  if (key != productKey) return;
  ApplyRewards();
  MarkAsPaid(*PaidFlag(SaveKey()));
  if (IsOneTime()) GetObject().SetActive(false);
}

bool IAPRewardsHolder::IsOneTime() const {
  // Without product data this is false, so the offer is not hidden as owned until the data is
  // there.
  return product_ && product_->ProductType == ProductType::NonConsumable;
}

std::string IAPRewardsHolder::SaveKey() const {
  // Built from the enumerator's name, as in "IAPProduct_NoAds". Reordering the enum does no harm,
  // but renaming an entry detaches its saved flag.
  return fmt::format("IAPProduct_{0}", engine::EnumName(productKey));
}

}  // namespace Pipkin
