#pragma once

#include <string>
#include <vector>

#include "economy/prices/n_time_modifier.h"
#include "economy/prices/n_var_modifier.h"

/// One amount for each of an entry's currencies, in their order.
using Prices = std::vector<double>;

enum class ConstIntOperations {
  Assign,
  Addition = 2,
  Subtraction,
  Multiplication,
  Division,
  Modulus,
  Exponentiation,
  Floor
};

/// Changes a price, or takes something off sale, while its time windows and conditions all hold.
class NEconomyModifier {
 public:
  static void Describe(engine::Type<NEconomyModifier>& type);

  std::string name;
  bool available = true;
  /// Whether `costAdditiveAmount` is added, instead of multiplying by `costPriceMultiplier`.
  bool costAdditive = false;
  float costPriceMultiplier = 1;
  float costAdditiveAmount = 0;
  NTimeModifier timeLapse;
  NVarModifier variable;

  // For the authors' tools: no price depends on these.
  std::vector<ConstIntOperations> costOperations;
  Prices costs;
  bool sellAdditive = false;
  float sellpriceMultiplier = 1;
  float sellAdditiveAmount = 0;

  const std::string& Name() const { return name; }
  bool Available() const { return available; }
  bool CostAdditive() const { return costAdditive; }
  float CostPriceMultiplier() const { return costPriceMultiplier; }
  float CostAdditiveAmount() const { return costAdditiveAmount; }
  bool SellAdditive() const { return sellAdditive; }
  float SellpriceMultiplier() const { return sellpriceMultiplier; }
  float SellAdditiveAmount() const { return sellAdditiveAmount; }

  /// Whether it applies.
  bool Evaluate(engine::DateTime date) const { return timeLapse.Evaluate(date) && variable.Evaluate(); }
  /// The same, also giving the modified costs, whether it applies or not.
  bool Evaluate(engine::DateTime date, const Prices& baseCosts, Prices& price) const;
  /// Fractions are dropped: half of 15 is 7.
  Prices GetPrices(Prices baseCosts) const;
};

/// The position of the last modifier that applies, or -1.
int LastApplying(const std::vector<NEconomyModifier>& modifiers, engine::DateTime date);
/// That modifier, or null.
const NEconomyModifier* FindLastApplying(const std::vector<NEconomyModifier>& modifiers,
                                         engine::DateTime date);
