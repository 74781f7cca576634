/*
 * Shows an inventory group with a field of its own and a purchase handler that is found by name.
 * Register files OnBuyService under module, class and operation names; both handlers ignore their
 * arguments and just log.
 */
#include "qa/samples/economy_samples.h"

#include "engine/core/log.h"
#include "foundation/modules/code_module.h"

void CustomInventoryDataExample::Describe(engine::Type<CustomInventoryDataExample>& type) {
  // Base brings in the description of InventoryData, to which the one new field is added.
  type.Base<InventoryData>().Field("hasIsNewProperty", &CustomInventoryDataExample::hasIsNewProperty);
}

void TestTrade::Register() {
  AppDomain::CurrentDomain().Load("Samples").AddOperation("TestTrade", "OnBuyService", &OnBuyService);
}

void TestTrade::OnBuyProduct(ProductObject&, NStoreObject&, const Prices&, const std::vector<NCurrency>&) {
  engine::Log("Buy");
}

void TestTrade::OnBuyService(ServiceObject&, NStoreObject&, const Prices&, const std::vector<NCurrency>&) {
  engine::Log("Buy");
}
