/*
 * Draws numbers from keyed streams whose seed and draw count are kept in the preferences, so that
 * a sequence can be rebuilt later. A constructor loads the key's record, works out the period,
 * takes a new seed if that period has run out, and builds the generator from the seed that then
 * stands. Draws pass through Step, which counts them and stores the record before the generator
 * runs.
 */
#include "foundation/random/glim_random.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "foundation/clock/n_time_manager.h"

using engine::DateTime;
using engine::TimeSpan;

namespace Glimmerbark {
namespace {

using TimeManager::NTimeManager;

std::string PreferenceKey(const std::string& key) { return "RandomBlock_" + key; }

int NineDigitSeed() { return engine::Random::Range(100'000'000, 1'000'000'000); }

}  // namespace

std::shared_ptr<GlimRandom::Block> GlimRandom::GetBlock(const std::string& key) {
  return blocks_->contains(key) ? blocks_->at(key) : nullptr;
}

// The swap leaves the replaced block, or null for a new key, in the parameter, which lets go of it
// on return. The block must not be null, as its key is read first.
void GlimRandom::SetBlock(std::shared_ptr<Block> block) { (*blocks_)[block->Key].swap(block); }

void GlimRandom::Block::SavedData::Describe(engine::Type<SavedData>& type) {
  type.Field("seed", &SavedData::seed)
      .Field("lastStep", &SavedData::lastStep)
      .Field("lastRegenerationDate", &SavedData::lastRegenerationDate);
}

GlimRandom::Block::SavedData GlimRandom::Block::SavedData::Load(const std::string& key) {
  const std::string text = engine::Preferences::GetString(PreferenceKey(key));
  // A parse that throws leaves these defaults in place. Their earliest date makes
  // LeftTimeForRegeneration give zero, so the constructor takes a new seed.
  SavedData data;
  try {
    if (!text.empty()) data = engine::FromJson<SavedData>(text);
  } catch (const engine::JsonError& fault) {
    engine::LogWarning("The random stream {} starts afresh: {}", key, fault.what());
  }
  // The key is not a described field, so it is filled in here; Store names the preference by it.
  data.key = key;
  return data;
}

GlimRandom::Block::Block(std::string key, TimeSpan period, bool& reached, bool checkForRegenerationEveryStep)
    : Key(std::move(key)) {
  Initialize(period, reached, checkForRegenerationEveryStep);
}

GlimRandom::Block::Block(std::string key, const PeriodFromDate& period, bool& reached,
                         bool checkForRegenerationEveryStep)
    : Key(std::move(key)) {
  Initialize(period(LastRegenerationDate()), reached, checkForRegenerationEveryStep);
}

GlimRandom::Block::Block(std::string key, DateTime nextRegeneration, bool& reached,
                         bool checkForRegenerationEveryStep)
    : Key(std::move(key)) {
  // The period is counted from the saved date: last on day 10 and next on day 17 give 7 days. If
  // day 18 brings a new seed, the same 7 days then run from day 18.
  Initialize(nextRegeneration - LastRegenerationDate(), reached, checkForRegenerationEveryStep);
}

void GlimRandom::Block::SetSeed(int seed) {
  savedData_.seed = seed;
  Store();
}

void GlimRandom::Block::SetLastStep(int step) {
  savedData_.lastStep = step;
  Store();
}

DateTime GlimRandom::Block::LastRegenerationDate() const {
  return DateTime::TryParse(savedData_.lastRegenerationDate).value_or(DateTime::MinValue());
}

void GlimRandom::Block::SetLastRegenerationDate(DateTime date) {
  savedData_.lastRegenerationDate = date.ToString();
  Store();
}

TimeSpan GlimRandom::Block::LeftTimeForRegeneration() const {
  const DateTime last = LastRegenerationDate();
  const DateTime now = NTimeManager::CurrentTime();
  if (last == DateTime::MinValue() || last > now) return TimeSpan::Zero();
  // With a period of 24 hours, 20 hours gone leave 4, and 30 hours gone leave zero rather than
  // minus 6.
  return std::max(TimeSpan::Zero(), TimeBetweenRegeneration - (now - last));
}

// The generator only moves forward, so the earlier draws are made again and dropped. Next counts
// them, hence the reset to 0 first: a step of 3 ends with a count of 3, unless a new seed is taken
// on the way.
void GlimRandom::Block::SetSeedStep(int step) {
  SetLastStep(0);
  randomGenerator_ = SubtractiveGenerator(Seed());
  for (int i = 0; i < step; ++i) Next();
}

int GlimRandom::Block::Range(int min, int max) {
  // The width is taken in 64 bits because it may not fit an int: -2000000000 to 2000000000 is
  // 4000000000, which is refused before a draw is counted.
  const std::int64_t width = std::int64_t{max} - min;
  if (width < 0 || width > INT32_MAX) throw std::invalid_argument("Not a range to draw from");
  return min + Next(int(width));
}

void GlimRandom::Block::Initialize(TimeSpan period, bool& reached, bool checkEveryStep) {
  TimeBetweenRegeneration = period;
  CheckForRegenerationEveryStep = checkEveryStep;
  reached = CheckForRegeneration();
  randomGenerator_ = SubtractiveGenerator(Seed());
}

bool GlimRandom::Block::CheckForRegeneration() {
  if (LeftTimeForRegeneration() != TimeSpan::Zero()) return false;
  savedData_ = {savedData_.key, NineDigitSeed(), 0, NTimeManager::CurrentTime().ToString()};
  Store();
  return true;
}

SubtractiveGenerator& GlimRandom::Block::Step() {
  // The draw that meets a new seed is that seed's first, so that the saved record still replays.
  if (CheckForRegenerationEveryStep && CheckForRegeneration())
    randomGenerator_ = SubtractiveGenerator(Seed());
  SetLastStep(LastStep() + 1);
  return randomGenerator_;
}

void GlimRandom::Block::Store() const {
  engine::Preferences::SetString(PreferenceKey(savedData_.key), engine::ToJson(savedData_));
}

}  // namespace Glimmerbark
