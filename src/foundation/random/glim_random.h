#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/per_world.h"
#include "foundation/random/subtractive_generator.h"

namespace engine {
template <class T>
class Type;
}

namespace Glimmerbark {

/// Named random streams that can be replayed after a restart.
class GlimRandom {
 public:
  class Block;

  /// Null for a key that has none.
  static std::shared_ptr<Block> GetBlock(const std::string& key);
  /// Replaces the block of the same key.
  static void SetBlock(std::shared_ptr<Block> block);

 private:
  // Each block keeps its stream in the save of the world that runs.
  static inline engine::PerWorld<std::map<std::string, std::shared_ptr<Block>>> blocks_;
};

/// One stream. Its seed and its count of draws are saved, and it takes a new seed once its period is over on
/// the game clock. A new block starts at its seed's first draw: `SetSeedStep` continues a saved stream.
class GlimRandom::Block {
 public:
  using PeriodFromDate = std::function<engine::TimeSpan(engine::DateTime lastRegeneration)>;

  // `reached` tells whether the period was over, and so a new seed was taken.
  Block(std::string key, engine::TimeSpan period, bool& reached, bool checkForRegenerationEveryStep = false);
  Block(std::string key, const PeriodFromDate& period, bool& reached,
        bool checkForRegenerationEveryStep = false);
  Block(std::string key, engine::DateTime nextRegeneration, bool& reached,
        bool checkForRegenerationEveryStep = false);

  // Every write stores the whole record.
  int Seed() const { return savedData_.seed; }
  void SetSeed(int seed);
  int LastStep() const { return savedData_.lastStep; }
  void SetLastStep(int step);
  engine::DateTime LastRegenerationDate() const;
  void SetLastRegenerationDate(engine::DateTime date);

  /// Zero also when the clock has been set back to before the last regeneration.
  engine::TimeSpan LeftTimeForRegeneration() const;

  /// Puts the stream where it stood after that many draws.
  void SetSeedStep(int step);

  // The draws of `SubtractiveGenerator`. `Range` never gives `max`, unless that is `min`.
  int Next() { return Step().Next(); }
  int Next(int maxValue) { return Step().Next(maxValue); }
  double Value() { return Step().NextDouble(); }
  int Range(int min, int max);

  std::string Key;
  engine::TimeSpan TimeBetweenRegeneration;
  bool CheckForRegenerationEveryStep = false;

 private:
  struct SavedData {
    static void Describe(engine::Type<SavedData>& type);
    static SavedData Load(const std::string& key);

    std::string key;
    int seed = 0;
    int lastStep = 0;
    std::string lastRegenerationDate = engine::DateTime::MinValue().ToString();
  };

  void Initialize(engine::TimeSpan period, bool& reached, bool checkEveryStep);
  /// Whether it took a new seed.
  bool CheckForRegeneration();
  /// Counts a draw, and gives the generator to make it with.
  SubtractiveGenerator& Step();
  void Store() const;

  SubtractiveGenerator randomGenerator_;
  SavedData savedData_ = SavedData::Load(Key);
};

}  // namespace Glimmerbark
