#pragma once

#include <vector>

#include "engine/assets/streaming.h"
#include "engine/scene/system.h"

namespace engine {

/// Finishes streamed loads at the start of the frame after they were asked for.
class AssetStreamer final : public System {
 public:
  /// The load fails with `errorIfEmpty` when there are no paths.
  AssetHandle Begin(std::vector<std::string> paths, std::string errorIfEmpty);
  static void Complete(AssetLoad& load);

 private:
  void BeginFrame() override;

  std::vector<AssetHandle> pending_;
};

}  // namespace engine
