/*
 * Carries out purchases: it checks the listing, takes the price of the moment, checks the
 * balances, then reports, pays and delivers. The checks that can refuse stand before the first
 * event and the first payment, and that order must stay, since nothing here rolls a payment back.
 * Products also need room in the inventory, while services run their buy class after payment.
 */
#include <cstdint>

#include "economy/trading/n_store_object.h"
#include "engine/core/log.h"
#include "foundation/clock/n_time_manager.h"
#include "online/analytics/event_funnel.h"
#include "online/analytics/gk_analytics_adapter.h"

using Glimmerbark::TimeManager::NTimeManager;

namespace {

bool CanPay(const GenericObject& entry, const Prices& price, int quantity) {
  const Prices balances = entry.CurrencyValues();
  for (std::size_t i = 0; i < balances.size(); ++i) {
    // Each currency must cover its own share. Balances of 100 and 5 against a price of 30 and 2,
    // three times, fail: 90 is covered, but 6 is not.
    if (balances[i] < price.at(i) * quantity) return false;
  }
  return true;
}

/// Whether the item can take `quantity` more, so that nothing is paid for that its top would cut off.
bool HasRoomFor(InventoryItemData& item, int quantity) {
  // Widened before adding, so a large amount cannot overflow `int`. With 8 owned and a top of 10,
  // 2 more fit and 3 do not.
  return item.hasUnlimitedAmount || std::int64_t{item.GetAmount()} + quantity <= item.topAmount;
}

void SendBrought(const std::string& event, const std::string& name, double price,
                 const GenericObject& entry) {
  EventFunnel::SendEvents(event, {{event, name}, {"Price", price}, {"Money", entry.CurrencyValues().at(0)}});
}

}  // namespace

bool NStoreObject::TryBuy(GenericObject& entry, int quantity) {
  // The exact type test is what makes each cast valid.
  if (typeid(entry) == typeid(ServiceObject)) return buyService(static_cast<ServiceObject&>(entry), quantity);
  return typeid(entry) == typeid(ProductObject) && buyProduct(static_cast<ProductObject&>(entry), quantity);
}

bool NStoreObject::buyProduct(int index, int quantity) {
  const auto product = GetProduct(index);
  if (!product || std::ranges::count(itemIds, index) == 0) {
    engine::LogError("The product {} dont exist in this store ({})", index, storeName);
    return false;
  }
  const Prices price = GetPrice(*product, NTimeManager::CurrentTime());
  if (!CanPay(*product, price, quantity)) return false;

  // An item that is missing or cannot be read throws here, before anything is paid.
  InventoryItemData& item = *product->GetInventoryItem();
  item.storedData.Values();
  if (!HasRoomFor(item, quantity)) return false;

  // Sent before the payment and the delivery, so "Money" is the balance before paying and
  // "TotalItems" does not yet count a first unit of this product. The price is for one unit.
  ReportPurchase(*product, price.at(0));
  product->AddToCurrencyValues(price, -quantity);
  item.AddAmount(quantity);
  return true;
}

void NStoreObject::ReportPurchase(ProductObject& product, double price) const {
  SendBrought("ItemBrought", product.name(), price, product);
  GkAnalyticsAdapter::SendEvent("ItemBrought",
                                {{"Name", product.name()},
                                 {"Price", price},
                                 {"TotalItems", static_cast<int>(GetUnlockedProducts().size())},
                                 {"IdStore", idStore},
                                 {"StoreName", storeName}});
}

bool NStoreObject::buyService(int index, int quantity) {
  const auto service = GetService(index);
  if (!service || std::ranges::count(servicesIds, index) == 0) {
    engine::LogError("The service {} dont exist in this store ({})", index, storeName);
    return false;
  }
  const Prices costs = GetPrice(*service, NTimeManager::CurrentTime());
  if (!CanPay(*service, costs, quantity)) return false;

  SendBrought("ServiceBrought", service->name, costs.at(0), *service);
  // The negative quantity turns adding into taking: a cost of 30 bought twice changes the balance
  // by -60.
  service->AddToCurrencyValues(costs, -quantity);
  service->excecuteBuyClass(*this, costs, service->Currencies());
  return true;
}
