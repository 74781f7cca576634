#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/trading/trading_object.h"
#include "engine/scene/per_world.h"

namespace Glimmerbark::VeziRivezurev {

/// The catalogue "Stores/Trading" and the stores beside it, loaded on first use.
class TradingManager {
 public:
  // For the authors' tools; they keep nothing of a world.
  static inline bool foldoutCost = false;
  static inline bool foldoutSell = false;

  /// None, with an error each time, while it is missing.
  static engine::Ref<TradingObject> tradingObject();
  static void SetTradingObject(engine::Ref<TradingObject> catalogue);

  static const std::vector<engine::Ref<NStoreObject>>& Stores();
  static std::vector<std::string> storeNames();
  // None or -1 when there is no such store.
  static engine::Ref<NStoreObject> GetStore(int index);
  static engine::Ref<NStoreObject> GetStore(std::string_view name) { return GetStore(GetStoreIndex(name)); }
  static int GetStoreIndex(std::string_view name);

  static const std::vector<NCurrency>& GetDefaultCurrencies() { return tradingObject()->defualtCurrencies; }
  static int GetProductIndex(const ProductObject& product) {
    return tradingObject()->GetProductIndex(product);
  }
  static int GetServiceIndex(const ServiceObject& service) {
    return tradingObject()->GetServiceIndex(service);
  }

 private:
  static void Load();

  struct Loaded {
    engine::Ref<TradingObject> catalogue;
    std::vector<engine::Ref<NStoreObject>> stores;
    bool done = false;
  };
  /// What the world that runs has loaded.
  static engine::PerWorld<Loaded> loaded_;
};

}  // namespace Glimmerbark::VeziRivezurev

using Glimmerbark::VeziRivezurev::TradingManager;

struct StoreContryDetection {
  static std::string GetISOStoreCountry() { return "USA"; }
};
