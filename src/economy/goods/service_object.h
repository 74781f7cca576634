#pragma once

#include "economy/goods/generic_object.h"

/// A base for the classes that handle a bought service.
class OnTrade {};

/// A catalogue entry whose purchase runs a handler. The game offers one in its start-up:
///
///     AppDomain::CurrentDomain().Load("Game").AddOperation("Massage", "OnBuyService",
///     &Massage::OnBuyService);
class ServiceObject : public GenericObject {
 public:
  /// `costs` are what one unit cost.
  using Handler = void(ServiceObject& service, NStoreObject& store, const Prices& costs,
                       const std::vector<NCurrency>& currencies);

  static void Describe(engine::Type<ServiceObject>& type);

  std::string name;
  engine::Ref<engine::Sprite> sprite;
  /// Empty or "<none>" for no handler.
  std::string classToExcecute;
  std::string assemblyOfClass;

  /// Its lasting number in the catalogue, or -1.
  int index() const;

  /// Does nothing when the handler cannot be found.
  void excecuteBuyClass(NStoreObject& store, const Prices& costs, const std::vector<NCurrency>& currencies);
};
