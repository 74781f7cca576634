/*
 * Measures frames of animated text up to the finished draw list, without painting. The labels join
 * a scene that has already started, and the rig times its frames after a warm-up, reporting them
 * as manual time.
 */
#include "engine/prelude.h"
#include "engine/text/text_effects.h"
#include "engine/text/text_style.h"
#include "engine/text/world_label.h"
#include "rig.h"

namespace bench {
namespace {

constexpr int kLabels = 12;

/// About 500 outlined letters, wrapped and shrunk to fit, with one word of each label waving.
void WavingLabelsListed(benchmark::State& state) {
  Rig rig("BenchTable", Rig::Output::Listed);
  for (int row = 0; row < kLabels; ++row) {
    const auto object = engine::SceneObject::Create("Label");
    // The rows run from -8 for the first to 7.4 for the twelfth.
    object->GetTransform().SetLocalPosition({0, 1.4F * row - 8, 0});
    const auto label = object->AddComponent<engine::WorldLabel>();
    object->AddComponent<engine::TextEffects>();
    label->text = "¡La <wave>pastelería</wave> de la abuela necesita mucho cariño!";
    label->style = engine::Assets::Load<engine::TextStyle>("Fonts/Outline");
    label->size = {6, 1};
    label->shrinkToFit = true;
  }
  rig.Measure(state);
}

BENCHMARK(WavingLabelsListed)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
