#include "rig.h"

namespace bench {
namespace {

/// Every control laid out and listed, and the picture found unchanged.
void StillGallery(benchmark::State& state) { Rig("UiGallery", Rig::Output::Painted).Measure(state); }

BENCHMARK(StillGallery)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
