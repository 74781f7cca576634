/*
 * Measures frames full of animation through `Rig`: a scene of cats and particles, engine
 * sequences, and puzzle tweens. Each case fills its scene first and then hands the benchmark's
 * state to the rig.
 */
#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "rig.h"

namespace bench {
namespace {

constexpr int kTweens = 300;
constexpr int kCats = 20;

engine::Ref<engine::Transform> NewTransform() { return engine::SceneObject::Create("Moved")->GetTransform(); }

/// Cats with seven tracks each, among some hundred particles.
void CatsAndParticles(benchmark::State& state) {
  Rig rig("AnimationGallery", Rig::Output::Listed);
  // The scene brings one cat of its own, so counting from 1 adds 19 copies and makes 20.
  for (int count = 1; count < kCats; ++count) engine::Instantiate(engine::FindObject("Cat"));
  rig.Measure(state);
}

void LoopingSequences(benchmark::State& state) {
  using engine::Tweens;
  Rig rig("Empty", Rig::Output::Listed);
  for (int count = 0; count < kTweens; ++count) {
    const auto moved = NewTransform();
    // Endless loops keep all 300 sequences at work however long the measurement runs.
    Tweens::NewSequence(moved)
        .Append(Tweens::Move(moved, {1, 2, 0}, 0.2F))
        .Append(Tweens::Scale(moved, 2, 0.2F))
        .SetLoops(engine::Tween::kForever);
  }
  rig.Measure(state);
}

void PuzzleTweens(benchmark::State& state) {
  Rig rig("Empty", Rig::Output::Listed);
  engine::SceneObject::Create("Host")->AddComponent<Pipkin::Tween>()->Init(kTweens, 0, 0);
  for (int count = 0; count < kTweens; ++count) {
    // The huge duration keeps these tweens from finishing while they are measured.
    Pipkin::DOMove(NewTransform(), {1, 2, 0}, 1e6F)->SetEasing(Pipkin::Ease::Type::BackOut);
  }
  rig.Measure(state);
}

// With manual time, the benchmark reports the durations it is given, not the wall time of the
// whole function.
BENCHMARK(CatsAndParticles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoopingSequences)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PuzzleTweens)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
