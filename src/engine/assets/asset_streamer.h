#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/streaming.h"
#include "engine/scene/system.h"

namespace engine {

/// Reads streamed loads at the start of the frame after they were asked for, and finishes them then. A load
/// whose assets started art being made ahead waits for that art, a few frames at most, so that what it brings
/// shows whole when it arrives instead of holding up the frame that first draws it.
class AssetStreamer final : public System {
 public:
  /// How the streamer learns of art made ahead: a count of the drawings started so far, and whether any
  /// after a count are still being made. Without it, or while time is simulated, no load waits.
  struct ArtWatch {
    std::function<std::uint64_t()> started;
    std::function<bool(std::uint64_t)> isMakingAfter;
  };

  explicit AssetStreamer(ArtWatch art = {}) : art_(std::move(art)) {}

  /// The load fails with `errorIfEmpty` when there are no paths.
  AssetHandle Begin(std::vector<std::string> paths, std::string errorIfEmpty);
  /// Reads the load if it is not yet, and finishes it, inside the call.
  static void Complete(AssetLoad& load);

 private:
  struct Pending {
    AssetHandle load;
    std::uint64_t artBefore = 0;
    int framesWaited = 0;
  };

  static void Read(AssetLoad& load);
  void BeginFrame() override;
  bool WaitsForArt(Pending& pending) const;

  ArtWatch art_;
  std::vector<Pending> pending_;
};

}  // namespace engine
