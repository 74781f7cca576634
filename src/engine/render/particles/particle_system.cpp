/*
 * Runs particle effects as scene components: a clock decides how many particles are due each step,
 * and the inherited swarm style decides how they look and move. Playing, stopping, clearing and
 * the test for life walk the object tree, while each system steps, emits and draws its own swarm.
 * The late step ages particles, emits new ones, and carries out the stop action once nothing in
 * the tree is alive.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>

#include "engine/core/rounding.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Visits the object's own systems before those below. An inactive child cuts off its whole branch,
// but the starting object's active state is not tested, and disabled components are visited too.
template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
  for (const auto& component : object.OwnedComponents()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (const auto& child : object.OwnedChildren()) {
    if (child->ActiveSelf()) ForEachSystem(*child, visit);
  }
}

void DescribeStyle(Type<ParticleSystem>& type) {
  type.Field("sprites", &ParticleStyle::sprites)
      .Field("colors", &ParticleStyle::colors)
      .Field("maxParticles", &ParticleStyle::maxParticles)
      .Field("space", &ParticleStyle::space)
      .Field("shape", &ParticleStyle::shape)
      .Field("shapeSize", &ParticleStyle::shapeSize)
      .Field("direction", &ParticleStyle::direction)
      .Field("speed", &ParticleStyle::speed)
      .Field("lifetime", &ParticleStyle::lifetime)
      .Field("size", &ParticleStyle::size)
      .Field("rotation", &ParticleStyle::rotation)
      .Field("spin", &ParticleStyle::spin)
      .Field("gravity", &ParticleStyle::gravity)
      .Field("drag", &ParticleStyle::drag)
      .Field("sizeOverLife", &ParticleStyle::sizeOverLife)
      .Field("colorOverLife", &ParticleStyle::colorOverLife);
}

}  // namespace

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
  type.Field("time", &Burst::time).Field("count", &Burst::count);
}

// `Stop` goes through a lambda because a member pointer carries no default argument; called this
// way, it lets living particles live out their time.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("rate", &ParticleSystem::rate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("unscaledTime", &ParticleSystem::unscaledTime)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Operation("Play", &ParticleSystem::Play)
      .Operation(
          "Stop", +[](ParticleSystem& self) { self.Stop(); });
  DescribeStyle(type);
}

void ParticleSystem::Play() {
  ForEachSystem(GetObject(), [](ParticleSystem& system) { system.BeginEmitting(); });
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  ForEachSystem(GetObject(), [](ParticleSystem& system) { system.emitting_ = false; });
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

// Emission and clock are untouched, so a system that is still emitting fills up again.
void ParticleSystem::Clear() {
  ForEachSystem(GetObject(), [](ParticleSystem& system) { system.swarm_.Clear(); });
}

bool ParticleSystem::IsAlive() const {
  bool alive = false;
  ForEachSystem(GetObject(), [&](const ParticleSystem& system) {
    // A disabled system may hold `emitting_` after `Play` yet is not counted, or it would keep the
    // effect alive without ever stepping.
    alive |= system.IsActiveAndEnabled() && (system.emitting_ || system.ParticleCount() > 0);
  });
  return alive;
}

void ParticleSystem::Draw(DrawList& list) {
  if (!GetTransform().AsRect()) DrawParticles(list, Color::White());
}

void ParticleSystem::DrawParticles(DrawList& list, Color tint) const {
  swarm_.Draw(*this, GetTransform().LocalToWorld(), tint, list);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) BeginEmitting();
}

void ParticleSystem::OnLateFrame() {
  const float seconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // Noted before the step, which may end the effect.
  hasRun_ |= IsAlive();
  // Stepping comes before emitting, so newborn particles are not aged in the frame of their birth.
  swarm_.Step(*this, seconds);
  if (emitting_ && seconds > 0) EmitFor(seconds);
  if (hasRun_ && !IsAlive()) Finish();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  swarm_.Clear();
  emitting_ = hasRun_ = false;
}

void ParticleSystem::BeginEmitting() {
  // A restart after `Stop` rewinds the clock but keeps particles still living.
  if (!std::exchange(emitting_, true)) clock_ = 0;
}

// Counting from the start, rather than frame by frame, loses no fraction of a particle and no burst.
void ParticleSystem::EmitFor(float seconds) {
  const double from = std::exchange(clock_, clock_ + seconds);
  const double to = loop ? clock_ : std::min(clock_, Period());
  // At a rate of 10 and steps of 0.25 seconds, the first gives 2 - 0 = 2 particles and the second
  // 5 - 2 = 3.
  const int steady = FloorToInt(to * rate) - FloorToInt(from * rate);
  // Bursts are counted up to `clock_`, not `to`: one due exactly at the period's end would
  // otherwise be missed, since a burst counts only once time has passed it.
  swarm_.Emit(*this, GetTransform().LocalToWorld(), steady + BurstsBefore(clock_) - BurstsBefore(from));
  // Equality keeps emitting for the same reason.
  emitting_ = loop || clock_ <= Period();
}

int ParticleSystem::BurstsBefore(double time) const {
  int count = 0;
  for (const Burst& burst : bursts) {
    if (time <= burst.time) continue;
    // With a period of 2 and a burst at 0.5, time 2.5 gives 1 round and 2.6 gives 2. A looping
    // period of zero counts each burst once, avoiding division by zero.
    count += burst.count * (loop && Period() > 0 ? CeilToInt((time - burst.time) / Period()) : 1);
  }
  return count;
}

double ParticleSystem::Period() const {
  float period = duration;
  for (const Burst& burst : bursts) period = std::max(period, burst.time);
  return period;
}

void ParticleSystem::Finish() {
  // Reset first, so the action happens once per run.
  hasRun_ = false;
  if (stopAction == ParticleStopAction::Deactivate) GetObject().SetActive(false);
  if (stopAction == ParticleStopAction::Destroy) Destroy(GetObject());
}

}  // namespace engine
