/*
 * Measures frames with 300 sprites on a table, either wandering or with the time scale at zero.
 * The sprites join a scene that has already started, and the rig's warm-up runs with them in
 * place. The benchmarks use manual time because Rig::Measure sets the seconds itself.
 */
#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "rig.h"

namespace bench {
namespace {

constexpr int kSprites = 300;

class Wanderer final : public engine::Component {
 public:
  float phase = 0;

 private:
  void OnFrame() override {
    const float angle = phase + float(engine::Time::Now());
    // Stays within 4.5 units sideways and 9 up and down; the depth depends on the phase alone.
    GetTransform().SetLocalPosition(
        {4.5F * std::sin(angle), 9 * std::cos(angle * 0.7F + phase), std::sin(phase)});
  }
};

/// The game's tile pictures wandering over a table cloth.
void MeasureTable(benchmark::State& state, Rig::Output output, float timeScale = 1) {
  Rig rig("BenchTable", output);
  const auto pictures = engine::Assets::LoadAll<engine::Sprite>("tiles");
  for (int index = 0; index < kSprites; ++index) {
    const auto object = engine::SceneObject::Create("Tile");
    object->AddComponent<engine::SpriteRenderer>()->sprite = pictures[index % pictures.size()];
    // Neighbours are one radian apart, so that the sprites do not move as one.
    object->AddComponent<Wanderer>()->phase = float(index);
  }
  engine::Time::SetTimeScale(timeScale);
  rig.Measure(state);
}

void MovingSpritesListed(benchmark::State& state) { MeasureTable(state, Rig::Output::Listed); }
void MovingSpritesPainted(benchmark::State& state) { MeasureTable(state, Rig::Output::Painted); }
void StillSprites(benchmark::State& state) { MeasureTable(state, Rig::Output::Painted, 0); }

BENCHMARK(MovingSpritesListed)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MovingSpritesPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(StillSprites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
