#pragma once

#include <optional>

#include "engine/core/ref.h"

namespace Pipkin {

/// All that the map knows of the game.
class MapLinker {
 public:
  struct IProgress {
    virtual ~IProgress() = default;
    /// The level controller's `MaxReachedLevelIndex`.
    virtual int ReachedLevel() const = 0;
    /// How many levels the database has; none when the game has infinite levels.
    virtual std::optional<int> LevelLimit() const = 0;
  };

  // Handles, which read as none once their world has gone.
  /// Set by the game before it shows the map.
  static inline engine::Ref<IProgress> progress;

  static int MaxLevelReached() { return progress->ReachedLevel(); }
  static bool HasLevel(int index) { return index < progress->LevelLimit().value_or(index + 1); }
};

}  // namespace Pipkin
