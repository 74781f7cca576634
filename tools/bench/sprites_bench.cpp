#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "allocations.h"
#include "app/game.h"
#include "engine/host/headless/headless_host.h"
#include "engine/prelude.h"
#include "engine/render/render_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"

namespace bench {
namespace {

constexpr int kSprites = 300;
constexpr double kFrame = 1.0 / 60;

class Wanderer final : public engine::Component {
 public:
  float phase = 0;

 private:
  void OnFrame() override {
    const float angle = phase + float(engine::Time::Now());
    GetTransform().SetLocalPosition(
        {4.5F * std::sin(angle), 9 * std::cos(angle * 0.7F + phase), std::sin(phase)});
  }
};

struct WatchedDisplay final : engine::OffscreenDisplay {
  using OffscreenDisplay::OffscreenDisplay;
  bool IsVisible() const override { return visible; }
  void Present() override { ++pictures; }

  bool visible = false;
  int pictures = 0;
};

struct WatchedHost final : engine::HeadlessHost {
  using HeadlessHost::HeadlessHost;
  WatchedDisplay& GetDisplay() override { return display; }

  WatchedDisplay display{{540, 960}};
};

/// The engine with the game's tile pictures wandering over a table cloth.
class Table {
 public:
  explicit Table(bool visible) {
    host_.display.visible = visible;
    game_->Start("BenchTable");
    const auto pictures = engine::Assets::LoadAll<engine::Sprite>("tiles");
    for (int index = 0; index < kSprites; ++index) {
      const auto object = engine::SceneObject::Create("Tile");
      object->AddComponent<engine::SpriteRenderer>()->sprite = pictures[index % pictures.size()];
      object->AddComponent<Wanderer>()->phase = float(index);
    }
  }
  ~Table() { std::filesystem::remove_all(Options().dataFolder); }

  /// Times frames once they are steady. Waiting for the picture to be finished is the GPU's time, not ours.
  template <class AfterFrame>
  void Measure(benchmark::State& state, AfterFrame afterFrame) {
    for (int frame = 0; frame < 60; ++frame) game_->RunFrame(kFrame), afterFrame();
    host_.display.pictures = 0;
    const std::int64_t before = Allocations();
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      game_->RunFrame(kFrame);
      afterFrame();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (host_.display.visible) glFinish();
    }
    const double allocations = double(Allocations() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["pictures"] = {double(host_.display.pictures), benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = engine::GetSystem<engine::RenderSystem>().DrawCalls();
  }

 private:
  static engine::HeadlessOptions Options() {
    engine::HeadlessOptions options;
    options.dataFolder =
        std::filesystem::temp_directory_path() / fmt::format("puddlewhisk-bench-{}", getpid());
    return options;
  }

  WatchedHost host_{Options()};
  std::unique_ptr<engine::Engine> game_ = app::MakeGame(host_, {BENCH_CONTENT});
};

/// A whole frame up to the finished draw list.
void MovingSpritesListed(benchmark::State& state) {
  Table(false).Measure(state, [] { engine::GetSystem<engine::RenderSystem>().Compose(); });
}

/// The same, with the atlas and the calls into the GL driver. A software driver shades the vertices inside
/// them.
void MovingSpritesPainted(benchmark::State& state) {
  Table(true).Measure(state, [] {});
}

void StillSprites(benchmark::State& state) {
  Table table(true);
  engine::Time::SetTimeScale(0);
  table.Measure(state, [] {});
}

BENCHMARK(MovingSpritesListed)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MovingSpritesPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(StillSprites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
