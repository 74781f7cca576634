/*
 * Describes a service to the engine and runs the handler of a bought one. The entry stores only
 * names, and they are resolved at each purchase, so a handler has to be offered before the
 * purchase and not before the catalogue loads.
 */
#include "economy/goods/service_object.h"

#include "economy/trading/trading_manager.h"
#include "foundation/modules/code_module.h"

void ServiceObject::Describe(engine::Type<ServiceObject>& type) {
  type.Base<GenericObject>()
      .Field("name", &ServiceObject::name)
      .Field("sprite", &ServiceObject::sprite)
      .Field("classToExcecute", &ServiceObject::classToExcecute)
      .Field("assemblyOfClass", &ServiceObject::assemblyOfClass);
}

int ServiceObject::index() const { return TradingManager::GetServiceIndex(*this); }

void ServiceObject::excecuteBuyClass(NStoreObject& store, const Prices& costs,
                                     const std::vector<NCurrency>& currencies) {
  if (classToExcecute.empty() || classToExcecute == "<none>") return;
  const CodeModule* code =
      AppDomainExtensions::GetAssemblyByName(AppDomain::CurrentDomain(), assemblyOfClass);
  // An unknown assembly leaves no handler, just as an unknown class does.
  Handler* handler = code ? code->FindOperation<Handler>(classToExcecute, "OnBuyService") : nullptr;
  if (handler) handler(*this, store, costs, currencies);
}
