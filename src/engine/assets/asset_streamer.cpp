#include "engine/assets/asset_streamer.h"

#include "engine/assets/asset_library.h"

namespace engine {
namespace {

/// Art that takes longer than this to make is shown when it is ready, rather than hold back the load.
constexpr int kFramesToWaitForArt = 10;

}  // namespace

AssetHandle AssetStreamer::Begin(std::vector<std::string> paths, std::string errorIfEmpty) {
  const auto& load = pending_.emplace_back(Pending{std::make_shared<AssetLoad>()}).load;
  if (paths.empty()) load->error_ = std::move(errorIfEmpty);
  load->paths_ = std::move(paths);
  return load;
}

void AssetStreamer::Complete(AssetLoad& load) {
  if (load.IsDone()) return;
  Read(load);
  if (load.released_ && load.error_.empty()) load.error_ = "The load was released before it was done";
  load.Finish();
}

void AssetStreamer::Read(AssetLoad& load) {
  if (std::exchange(load.read_, true)) return;
  if (load.released_) load.error_ = "The load was released before it was done";
  for (std::size_t i = 0; i < load.paths_.size() && load.error_.empty(); ++i) {
    Guarded({}, [&] { load.held_.push_back(GetSystem<AssetLibrary>().Hold(load.paths_[i])); });
    if (load.held_.size() == i) load.error_ = load.paths_[i] + " could not be read";
  }
}

void AssetStreamer::BeginFrame() {
  std::vector<Pending> waiting;
  // Finishing calls back into the game, which may stream more: those wait for the next frame.
  for (Pending& pending : std::exchange(pending_, {})) {
    if (pending.load->IsDone()) continue;
    if (!pending.load->read_) {
      pending.artBefore = art_.started ? art_.started() : 0;
      Read(*pending.load);
    }
    if (WaitsForArt(pending)) {
      waiting.push_back(std::move(pending));
    } else {
      Complete(*pending.load);
    }
  }
  pending_.insert(pending_.begin(), std::make_move_iterator(waiting.begin()),
                  std::make_move_iterator(waiting.end()));
}

bool AssetStreamer::WaitsForArt(Pending& pending) const {
  if (!art_.isMakingAfter || pending.load->released_) return false;
  return pending.framesWaited++ < kFramesToWaitForArt && art_.isMakingAfter(pending.artBefore);
}

}  // namespace engine
