/*
 * Buys from a store as the condition of a branch, and names the chosen entry, or what is wrong
 * with it, in the summary.
 */
#include "narrative/dialogue/menu/try_buy.h"

#include "economy/trading/n_store_object.h"

void TryBuy::Describe(engine::Type<TryBuy>& type) {
  type.Base<Condition>()
      .Field("Store", &TryBuy::Store)
      .Field("itemIds", &TryBuy::itemIds)
      .Field("product", &TryBuy::product);
}

// Evaluating has an effect: each evaluation that passes the property check attempts a purchase.
// The check must come first, since `Store` is dereferenced after it.
bool TryBuy::EvaluateCondition() {
  return HasNeededProperties() && (product ? Store->buyProduct(itemIds, 1) : Store->buyService(itemIds, 1));
}

std::string TryBuy::GetSummary() const {
  if (!Store) return "Error: No store selected";
  if (itemIds == -1) return "Error: No product/service selected";
  if (std::string error = Condition::GetSummary(); !error.empty()) return error;
  const char* kind = product ? "Product" : "Service";
  const auto name = EntryName();
  return name ? fmt::format("Store: \"{}\" {}: \"{}\"", Store->storeName, kind, *name)
              : fmt::format("{}(Invalid {} ID)", Store->storeName, kind);
}

std::optional<std::string> TryBuy::EntryName() const {
  // Being listed by the store is not enough. A listed index without a catalogue entry also gives
  // none, and the summary then calls it invalid.
  if (std::ranges::count(product ? Store->itemIds : Store->servicesIds, itemIds) == 0) return std::nullopt;
  if (product && Store->GetInventoryItem(itemIds)) return Store->GetProduct(itemIds)->name();
  if (!product && Store->GetService(itemIds)) return Store->GetService(itemIds)->name;
  return std::nullopt;
}
