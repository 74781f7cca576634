/*
 * Runs the engine headless in a temporary data folder, on a simulated clock that moves a sixtieth
 * of a second per frame. A measured run first lets a second's worth of frames pass, then gives the
 * benchmark the real time that each further frame took. Allocations and pictures are counted from
 * after that warm-up.
 */
#include "rig.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include "allocations.h"
#include "app/game.h"
#include "engine/render/render_system.h"

namespace bench {
namespace {

engine::HeadlessOptions Options() {
  engine::HeadlessOptions options;
  // The process id keeps apart runs that share the temporary folder, forked children included.
  options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("puddlewhisk-bench-{}", getpid());
  // So that one build can be measured with other settings, as with frames painted whole.
  if (const char* json = std::getenv("PUDDLEWHISK_BENCH_SETTINGS")) options.settings = engine::Settings(json);
  return options;
}

}  // namespace

Rig::Rig(const std::string& scene, Output output) : Rig(output, {TEST_CONTENT, BENCH_CONTENT}) {
  Start(scene);
}

Rig::Rig(Output output, const std::vector<std::filesystem::path>& extraContent)
    : output_(output), host_(Options()), game_(app::MakeGame(host_, extraContent)) {
  host_.display.visible = output == Output::Painted;
}

Rig::~Rig() {
  // Left to the members' own destruction, the game would outlive its data folder.
  game_.reset();
  std::filesystem::remove_all(host_.DataFolder());
}

void Rig::RunFrame() {
  host_.GetClock().Advance(engine::TimeSpan(engine::TimeSpan::kTicksPerSecond / 60));
  game_->RunFrame(1.0 / 60);
  if (output_ == Output::Listed) engine::GetSystem<engine::RenderSystem>().Compose();
}

void Rig::Measure(benchmark::State& state) {
  for (int frame = 0; frame < 60; ++frame) RunFrame();
  host_.display.pictures = 0;
  const std::int64_t before = Allocations();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RunFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (host_.display.visible) glFinish();
  }
  const double allocations = double(Allocations() - before);
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  state.counters["pictures"] = {double(host_.display.pictures), benchmark::Counter::kAvgIterations};
  // Read once after the loop, so this is no average as the two above are.
  state.counters["draw calls"] = engine::GetSystem<engine::RenderSystem>().DrawCalls();
}

}  // namespace bench
