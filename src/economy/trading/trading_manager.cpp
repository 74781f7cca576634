/*
 * Loads the catalogue and the stores together, once for each world, and answers lookups of stores
 * by position or name. A store's index here is its place in the loaded list, not its `idStore`.
 */
#include "economy/trading/trading_manager.h"

#include "economy/trading/n_store_object.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Glimmerbark::VeziRivezurev {

using engine::Ref;

engine::PerWorld<TradingManager::Loaded> TradingManager::loaded_;

void TradingManager::Load() {
  loaded_->catalogue = engine::Assets::Load<TradingObject>("Stores/Trading");
  loaded_->stores = engine::Assets::LoadAll<NStoreObject>("Stores");
  loaded_->done = true;
  if (!loaded_->catalogue) engine::LogError("The trading file don't exist!");
}

Ref<TradingObject> TradingManager::tradingObject() {
  // Tests the catalogue and not `done`, so a missing one is looked for again at each call.
  if (!loaded_->catalogue) Load();
  return loaded_->catalogue;
}

void TradingManager::SetTradingObject(Ref<TradingObject> catalogue) {
  // Loading has to come first: otherwise the first call to `Stores` would load and overwrite the
  // catalogue set here.
  if (!loaded_->done) Load();
  loaded_->catalogue = catalogue;
}

const std::vector<Ref<NStoreObject>>& TradingManager::Stores() {
  if (!loaded_->done) Load();
  return loaded_->stores;
}

std::vector<std::string> TradingManager::storeNames() {
  std::vector<std::string> names;
  for (const auto store : Stores()) names.push_back(store->storeName);
  return names;
}

Ref<NStoreObject> TradingManager::GetStore(int index) {
  return index >= 0 && index < std::ssize(Stores()) ? Stores()[index] : nullptr;
}

int TradingManager::GetStoreIndex(std::string_view name) {
  for (int index = 0; index < std::ssize(Stores()); ++index) {
    if (Stores()[index]->storeName == name) return index;
  }
  return -1;
}

}  // namespace Glimmerbark::VeziRivezurev
