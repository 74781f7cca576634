#pragma once

#include <string>
#include <vector>

#include "foundation/clock/time_configuration.h"
#include "foundation/kvx/values/ranges.h"

/// A run of blocks of the game day, both ends included.
class NTimeIntervalElement {
 public:
  using Periods = std::vector<Glimmerbark::TimeManager::eDayPeriods>;

  static void Describe(engine::Type<NTimeIntervalElement>& type);

  NTimeIntervalElement() = default;
  explicit NTimeIntervalElement(KVX_Framework::IntRange range);

  bool HasBlockInRange(int blockIndex) const { return executionRange_.InRange(blockIndex); }
  std::vector<int> GetBlocks() const;
  /// The periods that own its blocks, each once.
  Periods GetBelongPeriods() const;
  std::string ToString() const;

 private:
  KVX_Framework::IntRange executionRange_;
  Periods belongPeriods_;
};

/// The blocks of the game day in which something may happen.
struct NTimeInterval {
  static void Describe(engine::Type<NTimeInterval>& type);

  std::vector<NTimeIntervalElement> intervals;

  bool TimeInRange(engine::DateTime date) const;
  bool BlockInRange(int blockIndex) const;

  std::vector<int> GetAllBlocks() const;
  /// Leaves one element for each run of blocks.
  void SetBlockState(int blockIndex, bool state);
};
