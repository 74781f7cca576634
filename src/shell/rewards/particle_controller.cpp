/*
 * Sends sprites flying to a target and calls back as they arrive. The spawn methods pack their
 * arguments into a `Flight` for `Launch`; a bunch goes there through a routine that counts down
 * its entry in `bunches_`. `TakeParticle` reuses an idle sprite or makes one, and `AnimationEnd`
 * leads back to `EnqueueParticle`, which refills the pool. When the object is switched off,
 * flights are landed and waiting bunches are used up, so that their callbacks still come.
 */
#include "shell/rewards/particle_controller.h"

#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/graphics/image.h"
#include "shell/rewards/curved_animation.h"

namespace Glimmerbark::Particles {

using namespace engine;

void ParticleController::Describe(Type<ParticleController>& type) {
  type.Field("prefab", &ParticleController::prefab)
      .Field("CanvasRect", &ParticleController::CanvasRect)
      .Field("ParticleTargets", &ParticleController::ParticleTargets);
}

void ParticleController::SpawnParticle(Vec3 origin, Ref<Sprite> iSprite, Target target, Action endCallBack,
                                       Ref<RectTransform> particleParent) {
  Launch({origin, iSprite, target, particleParent}, std::move(endCallBack));
}

void ParticleController::SpawnParticleOnLayer(Vec3 origin, Ref<Sprite> iSprite, Target target,
                                              Action endCallBack, bool customLayer,
                                              std::string customLayerName) {
  Launch({origin, iSprite, target, nullptr, customLayer, std::move(customLayerName)}, std::move(endCallBack));
}

void ParticleController::SpawnBunch(int steps, Vec3 ImagePosition, Ref<Sprite> iSprite, Target target,
                                    float delay, Action endCallback, Action intervalCallback,
                                    Action spawnCallback) {
  TrySpawnBunchOnLayer(steps, ImagePosition, iSprite, target, delay, std::move(endCallback),
                       std::move(intervalCallback), std::move(spawnCallback));
}

void ParticleController::SpawnBunchOnRect(int steps, Vec3 ImagePosition, Ref<Sprite> iSprite,
                                          Ref<Transform> target, Ref<RectTransform> parentRect, float delay,
                                          Action endCallback, Action intervalCallback, Action spawnCallback) {
  bunches_.push_back(
      {steps, delay, std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback)});
  // The routine keeps this iterator across its waits. In a `std::list` it stays valid while other
  // bunches are added or erased.
  StartRoutine(LaunchBunch({ImagePosition, iSprite, target, parentRect}, std::prev(bunches_.end())));
}

void ParticleController::TrySpawnBunchOnLayer(int steps, Vec3 ImagePosition, Ref<Sprite> iSprite,
                                              Target target, float delay, Action endCallback,
                                              Action intervalCallback, Action spawnCallback, bool customLayer,
                                              std::string customLayerName) {
  bunches_.push_back(
      {steps, delay, std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback)});
  StartRoutine(LaunchBunch({ImagePosition, iSprite, target, nullptr, customLayer, std::move(customLayerName)},
                           std::prev(bunches_.end())));
}

void ParticleController::OnDisable() {
  // If just this component was disabled and its object is still active, nothing is landed early.
  if (GetObject().ActiveInHierarchy()) return;
  // Copied: an arrival may launch another sprite.
  for (const auto particle : std::vector(particles_)) {
    if (particle) particle->Land();
  }
  // The routines that launched the bunches ended with the object.
  for (auto bunches = std::exchange(bunches_, {}); auto& bunch : bunches) {
    while (bunch.steps > 0) LaunchNext(nullptr, bunch);
  }
}

Routine ParticleController::LaunchBunch(Flight flight, std::list<Bunch>::iterator bunch) {
  // With 3 steps and a delay of 0.1, the sprites leave at 0, 0.1 and 0.2 seconds, and the entry
  // goes at about 0.3, since the last launch is followed by a wait too. A count of 0 or less
  // launches nothing and calls nothing back.
  while (bunch->steps > 0) {
    LaunchNext(&flight, *bunch);
    co_await Seconds{bunch->delay};
  }
  bunches_.erase(bunch);
}

void ParticleController::LaunchNext(const Flight* flight, Bunch& bunch) {
  // Counted down before the choice, so that the sprite which brings the count to 0 gets
  // `endCallback`: of 3 sprites, two get `intervalCallback` and the third `endCallback`. The
  // callback is copied, as the bunch needs it again.
  Action onArrival = --bunch.steps == 0 ? bunch.endCallback : bunch.intervalCallback;
  flight ? Launch(*flight, std::move(onArrival)) : onArrival();
  // Where nothing flies, the arrival has already been called back by now, so it comes before
  // `spawnCallback`.
  bunch.spawnCallback();
}

void ParticleController::Launch(const Flight& flight, Action onArrival) {
  const auto destination = DestinationOf(flight.target);
  if (!destination) return onArrival();  // Nothing flies, but what the sprite brings must still come.
  const auto particle = TakeParticle(flight.parent ? flight.parent : CanvasRect);
  // Set before the flight starts, because a hidden sprite arrives at once and would otherwise miss
  // this callback.
  particle->endCall = std::move(onArrival);
  if (flight.sprite) particle->mRenderer()->sprite = flight.sprite;
  particle->PlayOnLayer(flight.origin, *destination, flight.customLayer, flight.customLayerName);
}

std::optional<Vec3> ParticleController::DestinationOf(const Target& target) const {
  // The position is read once, at launch, so a target that moves later does not bend the flight.
  if (const auto* transform = std::get_if<Ref<Transform>>(&target)) return (*transform)->Position();
  const auto holder = CanvasRect->Parent();
  if (holder && !holder->GetObject().ActiveInHierarchy()) return std::nullopt;
  // `at` throws for an index past the end, so the list needs an entry for each enumerator in use,
  // in their order: `gems` reads entry 1.
  return ParticleTargets.at(std::size_t(std::get<eParticleTarget>(target)))->Position();
}

Ref<CurvedAnimation> ParticleController::TakeParticle(Ref<RectTransform> parent) {
  // An idle sprite is returned without being moved under `parent`, which counts just for a new
  // one.
  while (!currencyPool_.empty()) {
    const auto idle = currencyPool_.front();
    currencyPool_.pop_front();
    if (idle) return idle;  // One that was made under another parent may have gone with it.
  }
  const auto made = Instantiate(prefab, parent);
  made->GetTransform().SetLocalScale(Vec3(1));
  // Added once, when the sprite is made. Adding it again on reuse would put the sprite into the
  // pool more than once per flight.
  made->AnimationEnd.Add(this, &ParticleController::EnqueueParticle);
  particles_.push_back(made);
  return made;
}

void ParticleController::EnqueueParticle(Ref<CurvedAnimation> particle) {
  particle->GetObject().SetActive(false);
  currencyPool_.push_back(particle);
}

Vec3 ParticleController::transformWorldToCanvas(Ref<Transform> WorldObject) const {
  // Goes from the world to the screen through the main camera, and from there to a point in the
  // canvas's rectangle. If that second step finds no point, the result is the zero vector.
  const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(WorldObject->Position());
  return ScreenPointToWorldPointInRectangle(*CanvasRect, onScreen, nullptr).value_or(Vec3(0));
}

}  // namespace Glimmerbark::Particles
