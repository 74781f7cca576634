#pragma once

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/host/headless/headless_host.h"

namespace bench {

/// The engine in a scene of the benchmarks' or the tests' content, with a stopwatch on its frames.
class Rig {
 public:
  enum class Output {
    None,     ///< As in a headless run.
    Listed,   ///< A whole frame up to the finished draw list.
    Painted,  ///< Also the atlas and the calls into GL. A software driver shades the vertices inside them.
  };

  Rig(const std::string& scene, Output output);
  /// With only `extraContent` laid over the game's, and not yet started.
  Rig(Output output, const std::vector<std::filesystem::path>& extraContent);
  ~Rig();

  void Start(const std::string& scene) { game_->Start(scene); }
  engine::Engine& Game() { return *game_; }
  void RunFrame();

  /// Times frames once they are steady. Waiting for the picture to be finished is the GPU's time, not ours.
  void Measure(benchmark::State& state);

 private:
  struct WatchedDisplay final : engine::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsVisible() const override { return visible; }
    void Present() override { ++pictures; }
    /// Nothing is ever swapped, so the framebuffer keeps what was painted, as a window that keeps its
    /// picture.
    bool KeepsPicture() const override { return true; }

    bool visible = false;
    int pictures = 0;
  };

  struct WatchedHost final : engine::HeadlessHost {
    using HeadlessHost::HeadlessHost;
    WatchedDisplay& GetDisplay() override { return display; }
    /// A painted run keeps a window's pace, so the game treats its time as real.
    bool RunsInRealTime() const override { return display.visible; }

    WatchedDisplay display{{540, 960}};
  };

  Output output_;
  WatchedHost host_;
  std::unique_ptr<engine::Engine> game_;
};

}  // namespace bench
