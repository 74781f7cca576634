#include "economy/trading/trading_manager.h"

#include "economy/trading/n_store_object.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Glimmerbark::VeziRivezurev {

using engine::Ref;

void TradingManager::Load() {
  catalogue_ = engine::Assets::Load<TradingObject>("Stores/Trading");
  stores_ = engine::Assets::LoadAll<NStoreObject>("Stores");
  loaded_ = true;
  if (!catalogue_) engine::LogError("The trading file don't exist!");
}

Ref<TradingObject> TradingManager::tradingObject() {
  if (!catalogue_) Load();
  return catalogue_;
}

void TradingManager::SetTradingObject(Ref<TradingObject> catalogue) {
  if (!loaded_) Load();
  catalogue_ = catalogue;
}

const std::vector<Ref<NStoreObject>>& TradingManager::Stores() {
  if (!loaded_) Load();
  return stores_;
}

std::vector<std::string> TradingManager::storeNames() {
  std::vector<std::string> names;
  for (const auto store : Stores()) names.push_back(store->storeName);
  return names;
}

Ref<NStoreObject> TradingManager::GetStore(int index) {
  return index >= 0 && index < std::ssize(Stores()) ? stores_[index] : nullptr;
}

int TradingManager::GetStoreIndex(std::string_view name) {
  for (int index = 0; index < std::ssize(Stores()); ++index) {
    if (stores_[index]->storeName == name) return index;
  }
  return -1;
}

}  // namespace Glimmerbark::VeziRivezurev
