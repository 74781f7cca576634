/*
 * Fixes an offer's modifier when the slot is made, prices the offer from it, and hands buying to
 * the shop's store by catalogue index. `OnBuy` refuses a marked slot and, on success, keeps the
 * amount owned beforehand for `AmountBeforePurchase`. It does not mark the slot itself: that takes
 * a later `SetSerializableData`.
 */
#include "economy/rotating_shop/n_store_item_base.h"

#include "economy/rotating_shop/n_store_controller.h"
#include "economy/trading/n_store_object.h"
#include "foundation/clock/n_time_manager.h"

using engine::Ref;
using Glimmerbark::TimeManager::NTimeManager;

void NStoreItemSerializable::Describe(engine::Type<NStoreItemSerializable>& type) {
  type.Field("itemId", &NStoreItemSerializable::itemId)
      .Field("tierUnlocked", &NStoreItemSerializable::tierUnlocked)
      .Field("prefId", &NStoreItemSerializable::prefId);
}

NStoreItemBase::NStoreItemBase(ItemRef inventoryItem, Ref<GenericObject> entry,
                               const NEconomyModifier* modifier, int index)
    : item_(entry), inventoryItem_(inventoryItem), index_(index) {
  // Kept as a copy, so the offer's price does not move when another modifier takes over; with null
  // the base costs stand.
  if (modifier) modifier_ = *modifier;
}

NStoreItemBase::NStoreItemBase(ItemRef inventoryItem, Ref<GenericObject> entry, int index)
    : NStoreItemBase(inventoryItem, entry, entry->GetModifier(NTimeManager::CurrentTime()), index) {}

NStoreItemBase::NStoreItemBase(ProductObject& product)
    : NStoreItemBase(product.GetInventoryItem(), product, product.index()) {}

int NStoreItemBase::AmountBeforePurchase() const {
  return amountBeforePurchase_.value_or(inventoryItem_ ? inventoryItem_->GetAmount() : 0);
}

double NStoreItemBase::Cost() const {
  if (!modifier_) return item_->costAmmount();
  const auto base = static_cast<float>(item_->costAmmount());
  // From a base of 200, an additive amount of -30 gives 170, and a multiplier of 0.5 gives 100.
  return modifier_->CostAdditive() ? base + modifier_->CostAdditiveAmount()
                                   : base * modifier_->CostPriceMultiplier();
}

Prices NStoreItemBase::Costs() const {
  Prices costs = item_ ? item_->costAmmounts : Prices();
  if (!modifier_) return costs;
  if (!modifier_->CostAdditive()) return modifier_->GetPrices(costs);
  for (double& cost : costs) cost += modifier_->CostAdditiveAmount();
  return costs;
}

bool NStoreItemBase::OnBuy(NStoreControllerBase& controller, int quantity) {
  if (IsBought()) return false;
  // Read before the store is asked, because a purchase raises the amount: a player who owned 2 and
  // buys 3 must still get 2 from `AmountBeforePurchase`.
  const int owned = inventoryItem_ ? inventoryItem_->GetAmount() : 0;
  const GenericObject& entry = *item_;
  const bool bought = typeid(entry) == typeid(ProductObject) ? controller.store->buyProduct(index_, quantity)
                                                             : controller.store->buyService(index_, quantity);
  if (bought) amountBeforePurchase_ = owned;
  return bought;
}

void NStoreItemBase::OnSell() { item_.As<ProductObject>()->SellItem(1); }
