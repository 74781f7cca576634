/*
 * Runs particles, floating texts, bounces and a breaking object over simulated time, checking
 * their state midway and the moment they report their end. Controllers are spawned from JSON and
 * Init must run before the static PlayParticle and SpawnFloatingText calls, which hand out pooled
 * instances. One CallCounter receives the completion callbacks, so no ending, one ending and
 * repeated endings can be told apart. Waits add up within a test and are placed around the times
 * given in its JSON.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/canvas_group.h"
#include "pipkin/effects/bounces/bounce.h"
#include "pipkin/effects/bounces/fractured_explosion.h"
#include "pipkin/effects/floating_texts/floating_text_controller.h"
#include "pipkin/effects/floating_texts/floating_text_kinds.h"
#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/pipkin_sandbox.h"
#include "pipkin/pools/pool.h"

namespace Pipkin {
namespace {

using engine::Ref;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the three effects a scene object to act on and lets JSON fill in their settings by field
// name.
struct Effects : engine::Component {
  static void Describe(engine::Type<Effects>& type) {
    type.Field("simple", &Effects::simple)
        .Field("juicy", &Effects::juicy)
        .Field("explosion", &Effects::explosion);
  }

  SimpleBounce simple;
  JuicyBounce juicy;
  FracturedExplosion explosion;
};

struct PipkinEffects : testing::Test {
  // Puff emits for 1 second and its particles live 0.5, so a run lasts about 1.5 seconds. The
  // template itself is inactive, so it is not seen playing beside its copies.
  Ref<ParticlesController> SpawnParticles() {
    const auto controller = game.Spawn<ParticlesController>(R"({"ParticlesController": {"particles": [
        {"particleName": "Slot Highlight", "particleTemplate": "effects/slot_highlight"},
        {"particleName": "Puff", "particleTemplate": "#Puff"}]},
      "children": [{"name": "Puff", "active": false, "ParticleSystem": {"rate": 20, "duration": 1, "lifetime": 0.5}}]})");
    controller->Init();
    return controller;
  }

  /// Its one kind, "Text", is `object`.
  Ref<FloatingTextBaseBehavior> SpawnText(const std::string& object) {
    // The argument is pasted in after the active member, so it must be a list of JSON members
    // without outer braces.
    game.Spawn<FloatingTextController>(R"({"FloatingTextController": {"floatingTextCases": [
        {"name": "Text", "floatingTextBehavior": "#Text"}]}, "children": [{"name": "Text", "active": false, )" +
                                       object + "}]}")
        ->Init();
    // The final 2 multiplies the scale that the kind sets for itself. The callback is attached
    // after spawning and so catches an ending that comes later.
    const auto text = FloatingTextController::SpawnFloatingText("Text", "+1", {1, 2, 0}, {1, 0, 0, 0}, 2);
    text->OnAnimationCompleted = done.Callback();
    return text;
  }

  test::PipkinSandbox game;
  test::CallCounter done;
};

TEST_F(PipkinEffects, ADelayedParticleRunsOutAndIsUsedAgain) {
  SpawnParticles();
  const auto puff = ParticlesController::PlayParticle("Puff", 0.5F)->SetOnDisabled(done.Callback());
  // The delay of 0.5 has not passed yet. Emission then runs to 1.5 and the last particles to about
  // 2, so at 1.8 the effect is alive and at 2.3 it has ended.
  game.Wait(0.4);
  EXPECT_FALSE(puff->ParticleSystem()->IsAlive());
  game.Wait(1.4);
  EXPECT_TRUE(puff->ParticleSystem()->IsAlive());
  EXPECT_EQ(done.calls, 0);
  game.Wait(0.5);
  EXPECT_EQ(done.calls, 1);
  // Playing by hash finds the same entry as playing by name, and the finished particle system is
  // handed out again.
  EXPECT_EQ(ParticlesController::PlayParticle(NameHash("Puff"))->ParticleSystem(), puff->ParticleSystem());
}

TEST_F(PipkinEffects, AParticleThatIsCutShortStopsButStaysTaken) {
  SpawnParticles();
  const auto timed =
      ParticlesController::PlayParticle("Puff")->SetDuration(0.2F)->SetOnDisabled(done.Callback());
  // Both particles share one counter, which stands at 1 at the end, so only one of the two endings
  // was reported.
  ParticlesController::PlayParticle("Puff")->SetOnDisabled(done.Callback())->ForceDisable();
  game.Wait(0.4);
  EXPECT_FALSE(timed->ParticleSystem()->IsEmitting());
  game.Wait(2);
  // Emission stopped long ago, yet the object is still active and so has not been put away.
  EXPECT_TRUE(timed->ParticleSystem()->GetObject().ActiveSelf());
  EXPECT_EQ(done.calls, 1);
}

TEST_F(PipkinEffects, MatchesLeakNoHighlights) {
  SpawnParticles();
  for (int match = 0; match < 10; ++match) {
    // So short that the watch never sees it end.
    ParticlesController::PlayParticle("Slot Highlight")->SetDuration(0.1F);
    game.Wait(1);
  }
  // The pool still offers its first object, e0, after ten rounds. If the highlights had stayed
  // taken, a later one would come back.
  EXPECT_EQ(PoolManager::GetPoolByName("Particle_Slot Highlight")->GetPooledObject()->Name(),
            "Particle_Slot Highlight e0");
}

TEST_F(PipkinEffects, TheRegistryRefusesBadEntriesAndGoesWithItsController) {
  const auto controller = SpawnParticles();
  // A name that is already registered gives -1 and an error, and playing an unknown name gives
  // null and an error.
  EXPECT_EQ(ParticlesController::RegisterParticle("Puff", controller->GetObject()), -1);
  EXPECT_EQ(ParticlesController::PlayParticle("Smoke"), nullptr);
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre(HasSubstr("Puff already register!"), HasSubstr("Smoke is missing!")));
  // This particle is still waiting out its delay when the controller is destroyed. The two seconds
  // that follow give the pending start time to come due with its pool gone.
  ParticlesController::PlayParticle("Puff", 1);
  engine::DestroyImmediate(controller->GetObject());
  game.Wait(2);
  EXPECT_FALSE(ParticlesController::HasParticle("Puff"));
  EXPECT_FALSE(PoolManager::HasPool("Particle_Puff"));
}

TEST_F(PipkinEffects, ATextRisesAndReturnsToItsPool) {
  const auto text = SpawnText(R"("scale": 0.5, "WorldLabel": {}, "FloatingTextBehavior":
      {"textRef": "#", "offset": [0, 3], "time": 1, "scaleTime": 0.2, "scaleAnimationCurve": "OutBack"})");
  game.Wait(0.5);
  // Halfway through its 1 second the text has covered half of the offset of 3, from a starting
  // height of 2.
  EXPECT_NEAR(text->GetTransform().Position().y, 3.5, 0.1);
  // The template's 0.5 times the spawn scale of 2 gives 1. Scaling takes 0.2 seconds, so any
  // overshoot of the curve is over by now.
  EXPECT_EQ(text->GetTransform().LocalScale().x, 1);
  game.Wait(0.6);
  EXPECT_EQ(done.calls, 1);
  // The finished text went back to its pool, so the next spawn returns the same object.
  EXPECT_EQ(FloatingTextController::SpawnFloatingText(NameHash("Text"), Vec3(0)), text);
  EXPECT_FALSE(FloatingTextController::SpawnFloatingText("Other", Vec3(0)));
}

TEST_F(PipkinEffects, AHitTextSettlesThenLingers) {
  const auto text = SpawnText(R"("WorldLabel": {}, "FloatingTextHitBehavior":
      {"floatingText": "#", "delay": 0.2, "time": 0.3, "scaleTime": 0.3, "disableDelay": 0.5, "startScale": 1.5})");
  // The remainder folds the angle into -180 to 180, so a tilt stored as 342 degrees is measured as
  // 18.
  const auto tilt = [&] { return std::abs(std::remainder(text->GetTransform().LocalEulerAngles().z, 360)); };
  EXPECT_NEAR(tilt(), 18, 0.01);
  // The start scale of 1.5 times the spawn scale of 2.
  EXPECT_EQ(text->GetTransform().LocalScale().x, 3);
  // The delay of 0.2 and the 0.3 of movement are over at 0.5, and lingering for another 0.5 ends
  // at 1. So the text is settled but unfinished at 0.8, and finished at 1.1.
  game.Wait(0.8);
  EXPECT_NEAR(tilt(), 0, 0.01);
  EXPECT_EQ(done.calls, 0);
  game.Wait(0.3);
  EXPECT_EQ(done.calls, 1);
}

TEST_F(PipkinEffects, AnUpgradeTextKeepsToItsTargetWhileItFades) {
  const auto text = SpawnText(
      R"("FloatingTextUpgradesBehavior": {"containerTransform": "#Box", "containerCanvasGroup": "#Box",
      "floatingText": "#Box", "time": 1, "fadeTime": 1}, "children": [{"name": "Box", "CanvasGroup": {}, "WorldLabel": {}}])");
  // The offset is added to the target's place: (5, 5) and (0, 1) give (5, 6), where the text stays
  // instead of at its spawn point.
  text.As<FloatingTextUpgradesBehavior>()->FixToTarget(game.Spawn(R"({"position": [5, 5]})")->GetTransform(),
                                                       {0, 1, 0});
  game.Wait(0.5);
  EXPECT_EQ(text->GetTransform().Position(), Vec3(5, 6, 0));
  EXPECT_NEAR(text->GetComponentInChildren<engine::CanvasGroup>()->alpha, 0.5, 0.05);
  game.Wait(0.6);
  EXPECT_FALSE(text->GetObject().ActiveSelf());
}

TEST_F(PipkinEffects, ABounceRestartsAndEndsWithItsOwner) {
  const auto effects = game.Spawn<Effects>(R"({"Effects": {"simple":
      {"bounceDuration": 1, "bounceScaleX": [[0, 1], [0.5, 2], [1, 1]]}}})");
  engine::Transform& target = effects->GetTransform();
  effects->simple.Init(target);
  effects->simple.Bounce(done.Callback());
  game.Wait(0.3);
  // Restarted at 0.3, the bounce is 0.5 seconds in at the next check and so at its peak of 2.
  // Without the restart it would be 0.8 in and shrinking.
  effects->simple.Bounce(done.Callback());
  game.Wait(0.5);
  EXPECT_NEAR(target.LocalScale().x, 2, 0.01);
  game.Wait(0.6);
  // The bounce that was cut off by the restart doesn't report, so one call is counted for two
  // starts.
  EXPECT_EQ(done.calls, 1);
  effects->simple.Bounce(done.Callback());
  // The owner is destroyed in mid-bounce, which ends the bounce without its callback.
  engine::Destroy(effects);
  game.Wait(2);
  EXPECT_EQ(done.calls, 1);
}

TEST_F(PipkinEffects, AJuicyBounceDeepensUpToItsLimit) {
  // Three further bounces deepen the effect to 1.15 when the limit of 2 leaves room, and stop at
  // 1.1 when that is the limit.
  for (const auto& [limit, depth] : {std::pair(2.0F, 1.15F), std::pair(1.1F, 1.1F)}) {
    const auto effects = game.Spawn<Effects>(R"({"Effects": {"juicy":
        {"bounceDuration": 1, "bounceScaleX": 2, "bounceScaleY": [[0, 1], [0.5, 0.5], [1, 1]]}}})");
    JuicyBounce& bounce = effects->juicy;
    bounce.maxBounceDepth = limit;
    bounce.Init(effects->GetTransform());
    bounce.Bounce();
    game.Wait(0.75);
    // At 0.75 the squash is on its way back. 0.25 is the matching point on the way in, so a new
    // bounce can join there without a jump.
    EXPECT_NEAR(bounce.GetStartBounceTime(), 0.25, 0.02);
    for (int again = 0; again < 3; ++again) bounce.Bounce();
    game.Wait(1.1);
    // Depth is an exponent on the curve's value: 2 to the power 1.15 is about 2.22. The x curve is
    // a constant 2, so the depth can still be read after the bounce has ended.
    EXPECT_NEAR(effects->GetTransform().LocalScale().x, std::pow(2, depth), 1e-4);
    bounce.BounceTween(0);
    // Plain 2 is what a depth of 1 gives, so the deepening is gone once the bounce is over.
    EXPECT_EQ(effects->GetTransform().LocalScale().x, 2);
  }
}

TEST_F(PipkinEffects, AnExplosionThrowsItsPiecesOnceAndCanBeUndoneMidway) {
  const auto effects = game.Spawn<Effects>(
      R"({"Effects": {"explosion": {"solidObject": "#Solid", "fracturedObject": "#Pieces"}},
      "children": [{"name": "Solid"}, {"name": "Pieces", "children": [{"position": [1, 0], "RigidBody": {}}]}]})");
  const auto piece = effects->GetTransform().Find("Pieces")->Child(0);
  effects->explosion.Init();
  effects->explosion.Explode(done.Callback());
  // The second call must change nothing: pushed twice, the piece would be well past 5 after 0.4
  // seconds.
  effects->explosion.Explode(done.Callback());
  game.Wait(0.4);
  EXPECT_NEAR(piece->Position().x, 5, 0.3);
  effects->explosion.Restore();
  // A further second shows that nothing from the interrupted explosion moves or shrinks the piece
  // after Restore, and that its callback doesn't come late.
  game.Wait(1);
  EXPECT_EQ(piece->LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(piece->LocalScale(), Vec3(1));
  EXPECT_EQ(done.calls, 0);
}

}  // namespace
}  // namespace Pipkin
