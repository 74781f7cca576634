#pragma once

#include "flowkit/commands/branching.h"

class NStoreObject;

/// Buys one unit, and holds if that succeeded.
class TryBuy final : public Flowkit::Condition {
 public:
  static void Describe(engine::Type<TryBuy>& type);

  engine::Ref<NStoreObject> Store;
  /// The catalogue index; -1 for none.
  int itemIds = -1;
  /// False for a service.
  bool product = true;

  bool HasNeededProperties() const { return Store && itemIds != -1; }
  std::string GetSummary() const override;

 private:
  bool EvaluateCondition() override;
  /// None unless the store sells it.
  std::optional<std::string> EntryName() const;
};
