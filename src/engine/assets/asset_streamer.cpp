#include "engine/assets/asset_streamer.h"

#include "engine/assets/asset_library.h"

namespace engine {

AssetHandle AssetStreamer::Begin(std::vector<std::string> paths, std::string errorIfEmpty) {
  const auto& load = pending_.emplace_back(std::make_shared<AssetLoad>());
  if (paths.empty()) load->error_ = std::move(errorIfEmpty);
  load->paths_ = std::move(paths);
  return load;
}

void AssetStreamer::Complete(AssetLoad& load) {
  if (load.IsDone()) return;
  if (load.released_) load.error_ = "The load was released before it was done";
  for (std::size_t i = 0; i < load.paths_.size() && load.error_.empty(); ++i) {
    Guarded({}, [&] { load.held_.push_back(GetSystem<AssetLibrary>().Hold(load.paths_[i])); });
    if (load.held_.size() == i) load.error_ = load.paths_[i] + " could not be read";
  }
  load.Finish();
}

void AssetStreamer::BeginFrame() {
  for (const auto& load : std::exchange(pending_, {})) Complete(*load);
}

}  // namespace engine
