/*
 * Turns base costs into modified ones and finds the modifier in force at a date. The search runs
 * from the back of the list, so a later entry wins over an earlier one that also applies.
 * Calculating costs and testing whether a modifier applies are independent steps.
 */
#include "economy/prices/n_economy_modifier.h"

#include "engine/core/rounding.h"

void NEconomyModifier::Describe(engine::Type<NEconomyModifier>& type) {
  using Self = NEconomyModifier;
  type.Field("name", &Self::name)
      .Field("available", &Self::available)
      .Field("costAdditive", &Self::costAdditive)
      .Field("costOperations", &Self::costOperations)
      .Field("costs", &Self::costs)
      .Field("costPriceMultiplier", &Self::costPriceMultiplier)
      .Field("costAdditiveAmount", &Self::costAdditiveAmount)
      .Field("sellAdditive", &Self::sellAdditive)
      .Field("sellpriceMultiplier", &Self::sellpriceMultiplier)
      .Field("sellAdditiveAmount", &Self::sellAdditiveAmount)
      .Field("timeLapse", &Self::timeLapse)
      .Field("variable", &Self::variable);
}

bool NEconomyModifier::Evaluate(engine::DateTime date, const Prices& baseCosts, Prices& price) const {
  // Filled in before the test, so `price` holds modified costs even on false; the caller must go
  // by the result.
  price = GetPrices(baseCosts);
  return Evaluate(date);
}

Prices NEconomyModifier::GetPrices(Prices baseCosts) const {
  // Works on the by-value copy. With an addition the multiplier is ignored: 15 plus 5 is 20,
  // whatever `costPriceMultiplier` says.
  for (double& cost : baseCosts)
    cost = engine::SaturatingCast(costAdditive ? cost + costAdditiveAmount : cost * costPriceMultiplier);
  return baseCosts;
}

int LastApplying(const std::vector<NEconomyModifier>& modifiers, engine::DateTime date) {
  // Signed, so that an empty list starts at -1 and skips the loop.
  int index = static_cast<int>(modifiers.size()) - 1;
  while (index >= 0 && !modifiers[index].Evaluate(date)) --index;
  return index;
}

const NEconomyModifier* FindLastApplying(const std::vector<NEconomyModifier>& modifiers,
                                         engine::DateTime date) {
  const int index = LastApplying(modifiers, date);
  // Points into the caller's vector, so it is valid only until that list is changed.
  return index < 0 ? nullptr : &modifiers[index];
}
