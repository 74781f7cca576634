/*
 * Spawns particle systems from JSON in a sandbox, steps its time, and checks how many particles
 * live, where they are drawn and when the stop action fires. State is set between steps, so the
 * order of moving, stopping and running frames is part of what each test checks.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/particles/particle_system.h"
#include "support/sandbox.h"

namespace engine {
namespace {

class Particles : public testing::Test {
 protected:
  Ref<ParticleSystem> Make(std::string_view fields, std::string_view rest = {}) {
    // Doubled braces come out as single ones. The rest lands after the component's closing brace,
    // so it has to begin with a comma.
    return sandbox.Spawn<ParticleSystem>(
        fmt::format(R"({{"name": "Puff", "ParticleSystem": {{{}}}{}}})", fields, rest));
  }

  /// Around all that the system draws.
  static Rect Drawn(ParticleSystem& system) {
    DrawList list;
    list.Reset({100, 100});
    list.BeginView({glm::ortho(-50.0F, 50.0F, -50.0F, 50.0F)});
    system.Draw(list);
    // Inside out at first, so the first vertex replaces both corners; the result means something
    // only if a particle was drawn.
    Vec2 min(1e9F), max(-1e9F);
    for (const Vertex& vertex : list.Vertices()) {
      min = glm::min(min, Vec2(vertex.position));
      max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
  }

  test::Sandbox sandbox;
};

TEST_F(Particles, RatesBurstsLoopsAndTheCapGiveTheirCounts) {
  // Counts after 2.25 seconds, with a lifetime of 9 so that none has died. A rate of 10 gives 22
  // whole particles; the looping bursts fire at 0, 0.5, 1, 1.5 and 2, giving 2 + 10 + 2 + 10 + 2 =
  // 26.
  const std::pair<const char*, int> cases[] = {
      {R"("duration": 1, "rate": 7)", 7},
      {R"("loop": true, "rate": 10)", 22},
      {R"("bursts": [{"count": 3}, {"time": 0.5, "count": 4}])", 7},
      {R"("loop": true, "duration": 1, "bursts": [{"count": 2}, {"time": 0.5, "count": 10}])", 26},
      {R"("maxParticles": 5, "bursts": [{"count": 50}])", 5},
      {R"("playOnEnable": false, "loop": true, "rate": 10)", 0}};
  for (const auto& [fields, count] : cases) {
    const auto system = Make(std::string(R"("lifetime": 9, )") + fields);
    sandbox.RunSeconds(2.25);
    EXPECT_EQ(system->ParticleCount(), count) << fields;
  }
}

TEST_F(Particles, FlyAndFallFacingTheViewerWhereverTheEffectIsPlacedAfterPlaying) {
  for (const bool inWorld : {false, true}) {
    const auto system =
        Make(R"("bursts": [{"count": 1}], "lifetime": 2, "direction": 0, "speed": 3, "gravity": 4,
                                "size": 2, "sizeOverLife": [[0, 0], [1, 1, "Linear"]])");
    system->space = inWorld ? ParticleSpace::World : ParticleSpace::Local;
    system->GetTransform().SetPosition({10, 0, 0});
    system->GetTransform().SetEulerAngles({-90, 0, 0});
    // The particle is born in this frame, at x = 10; only in local space does it follow the move
    // to 20. One second adds 3 to x and 4 / 2 = 2 of fall, and at half its life the size of 2 is
    // halved.
    sandbox.RunFrames();
    system->GetTransform().SetPosition({20, 0, 0});
    sandbox.RunSeconds(1);
    const Rect drawn = Drawn(*system);
    EXPECT_NEAR(drawn.Center().x, inWorld ? 13 : 23, 1e-3);
    EXPECT_NEAR(drawn.Center().y, -2, 1e-3);
    EXPECT_NEAR(drawn.height, 1, 1e-3);
  }
}

TEST_F(Particles, TheStopActionWaitsForTheLastParticleOfTheChildren) {
  const auto system =
      Make(R"("stopAction": "Deactivate")",
           R"(, "children": [{"name": "Sparks", "ParticleSystem": {"loop": true, "rate": 60}}])");
  for (int use = 0; use < 2; ++use) {
    system->GetObject().SetActive(true);
    sandbox.RunSeconds(2);
    // Stopping the parent stops the sparks too; those already born live on past 0.9 seconds and
    // are gone by 1.1.
    system->Stop();
    sandbox.RunSeconds(0.9);
    EXPECT_TRUE(system->IsAlive());
    sandbox.RunSeconds(0.2);
    EXPECT_FALSE(system->GetObject().ActiveSelf());
  }
}

TEST_F(Particles, AnEffectHeldBackBeforeItsFirstStepIsSparedTheStopAction) {
  const auto system = Make(R"("stopAction": "Destroy", "bursts": [{"count": 5}])");
  // Nothing has been emitted yet, so the object must outlast the next second for Play to work.
  system->Stop();
  sandbox.RunSeconds(1);
  system->Play();
  sandbox.RunFrames();
  EXPECT_EQ(system->ParticleCount(), 5);
  system->Stop(ParticleStopBehavior::StopEmittingAndClear);
  sandbox.RunFrames();
  EXPECT_FALSE(system);
}

TEST_F(Particles, LeaveTheGamesRandomNumbersAlone) {
  Random::Seed(3);
  const float expected = Random::Value();
  Random::Seed(3);
  // The range of speeds calls for random numbers, which must not advance the shared sequence.
  Make(R"("bursts": [{"count": 5}], "speed": [1, 2])");
  sandbox.RunFrames(2);
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
