/*
 * Turns a time of day into a block index and tests it against runs of blocks. An element built
 * from a range works out its periods at once, and its text form reads that stored list. The
 * interval asks its elements in turn, and is edited by flattening them into single blocks and
 * building the runs anew.
 */
#include "narrative/gates/n_time_interval.h"

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "foundation/clock/n_time_manager.h"

using Glimmerbark::TimeManager::NTimeManager;

void NTimeIntervalElement::Describe(engine::Type<NTimeIntervalElement>& type) {
  type.Field("executionRange", &NTimeIntervalElement::executionRange_)
      .Field("belongPeriods", &NTimeIntervalElement::belongPeriods_);
}

// `executionRange_` must stay declared before `belongPeriods_`: members are initialised in the
// order of declaration, and GetBelongPeriods reads the range.
NTimeIntervalElement::NTimeIntervalElement(KVX_Framework::IntRange range)
    : executionRange_(range), belongPeriods_(GetBelongPeriods()) {}

std::vector<int> NTimeIntervalElement::GetBlocks() const {
  std::vector<int> blocks;
  for (int block = executionRange_.start; block <= executionRange_.end; ++block) blocks.push_back(block);
  return blocks;
}

NTimeIntervalElement::Periods NTimeIntervalElement::GetBelongPeriods() const {
  Periods periods;
  for (const int block : GetBlocks()) {
    const auto period = NTimeManager::Config()->GetPeriobByBlockIndex(block);
    // The linear search keeps the periods in the order in which the blocks first reach them.
    if (std::ranges::count(periods, period) == 0) periods.push_back(period);
  }
  return periods;
}

std::string NTimeIntervalElement::ToString() const {
  std::vector<std::string> names;
  for (const auto period : belongPeriods_) names.push_back(engine::EnumName(period));
  return fmt::format("{0}: {1} ({2}-{3})", engine::Join(names, ", "), executionRange_.Lenght(),
                     executionRange_.start, executionRange_.end);
}

void NTimeInterval::Describe(engine::Type<NTimeInterval>& type) {
  type.Field("intervals", &NTimeInterval::intervals);
}

bool NTimeInterval::TimeInRange(engine::DateTime date) const {
  const auto day = NTimeManager::Config();
  // Either zero would make the division or the remainder below undefined, so every time then
  // counts as block 0.
  if (day->blockDuration() == 0 || day->dayDuration == 0) return BlockInRange(0);
  const int seconds = static_cast<int>(date.TimeOfDay().TotalSeconds());
  // With blocks of 600 seconds and a `dayDuration` of 48, second 30000 falls in block 50, which
  // wraps to block 2.
  return BlockInRange(seconds / day->blockDuration() % day->dayDuration);
}

bool NTimeInterval::BlockInRange(int blockIndex) const {
  return std::ranges::any_of(intervals,
                             [&](const auto& element) { return element.HasBlockInRange(blockIndex); });
}

// Elements that overlap give their shared blocks more than once.
std::vector<int> NTimeInterval::GetAllBlocks() const {
  std::vector<int> blocks;
  for (const auto& element : intervals) std::ranges::copy(element.GetBlocks(), std::back_inserter(blocks));
  return blocks;
}

void NTimeInterval::SetBlockState(int blockIndex, bool state) {
  const auto listed = GetAllBlocks();
  // The set sorts the blocks and drops repeats, which the search for runs below relies on.
  std::set<int> blocks(listed.begin(), listed.end());
  blocks.erase(blockIndex);
  if (state) blocks.insert(blockIndex);
  intervals.clear();
  // `start` lives across the iterations, so the last block of a run still knows the first. Blocks
  // 1, 2 and 4 give 1-2 and 4-4; switching 3 on gives 1-4.
  for (int start = 0; const int block : blocks) {
    if (!blocks.contains(block - 1)) start = block;
    if (!blocks.contains(block + 1)) intervals.emplace_back(KVX_Framework::IntRange{start, block});
  }
}
