/*
 * Keeps a set of particles, from birth in `Emit` through motion in `Step` to quads in `Draw`.
 * Random choices are made once, at birth, and stored in the particle, while the style is passed in
 * anew each time, so changes to its drag, gravity or curves reach living particles too. Offsets
 * are kept in the emitter's units and scaled only when drawn.
 */
#include "engine/render/particles/particle_swarm.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprites/sprite.h"

namespace engine {
namespace {

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// Turns `vector` as far as `heading` is turned from the x axis.
Vec2 Turned(Vec2 vector, Vec2 heading) { return vector.x * heading + vector.y * Vec2(-heading.y, heading.x); }

}  // namespace

// Each takes its direction from its own slice of the range, so that a burst is never lopsided.
void ParticleSwarm::Emit(const ParticleStyle& style, const Mat4& emitter, int count) {
  // Goes negative when the style's limit has dropped below the present count; the loop then adds
  // nothing.
  count = std::min(count, style.maxParticles - Count());
  for (int slice = 0; slice < count; ++slice) {
    // With 4 particles over 0 to 360 degrees, slice 1 and a random 0.5 give 1.5 / 4 of the range,
    // or 135.
    const float direction = Lerp(style.direction.min, style.direction.max, (slice + random_.Value()) / count);
    particles_.push_back(MakeParticle(style, emitter, direction));
  }
}

template <class V>
V ParticleSwarm::PickOne(const std::vector<V>& choices, V otherwise) {
  return choices.empty() ? otherwise : choices[random_.Range(0, static_cast<int>(choices.size()))];
}

Vec2 ParticleSwarm::PickPlace(const ParticleStyle& style, Vec2 heading) {
  switch (style.shape) {
    case EmitterShape::Disc:
      // Area grows with the square of the radius, so the root spreads particles evenly instead of
      // crowding the middle: 0.25 lands at half the radius. The size is measured across, hence the
      // halving.
      return heading * std::sqrt(random_.Value()) * style.shapeSize / 2.0F;
    case EmitterShape::Ring:
      return heading * style.shapeSize / 2.0F;
    case EmitterShape::Box:
      return (Vec2{random_.Value(), random_.Value()} - 0.5F) * style.shapeSize;
    default:
      return Vec2(0);
  }
}

ParticleSwarm::Particle ParticleSwarm::MakeParticle(const ParticleStyle& style, const Mat4& emitter,
                                                    float direction) {
  // Only the emitter's turn is taken here, from its x axis. It is fixed at birth, so turning the
  // emitter later does not bend the paths of particles already out.
  const Vec2 turn = Heading(glm::degrees(std::atan2(emitter[0].y, emitter[0].x)));
  const Vec2 heading = Heading(direction);
  // The lifetime has a floor, because drawing divides the age by it.
  return {.birthplace = emitter[3],
          .offset = Turned(PickPlace(style, heading), turn),
          .velocity = Turned(heading, turn) * Pick(style.speed),
          .rotation = Pick(style.rotation),
          .spin = Pick(style.spin),
          .size = Pick(style.size),
          .lifetime = std::max(Pick(style.lifetime), 1e-3F),
          .color = PickOne(style.colors, Color::White()),
          .sprite = PickOne(style.sprites, {})};
}

void ParticleSwarm::Step(const ParticleStyle& style, float seconds) {
  // Exponential, so that two half steps keep the same share of speed as one whole step.
  const float keptSpeed = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    const Vec2 before = particle.velocity;
    particle.velocity = (before - Vec2(0, style.gravity * seconds)) * keptSpeed;
    // Moves by the mean of the old and new velocity: slowing from 4 to 2 over half a second covers
    // 1.5.
    particle.offset += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSwarm::Draw(const ParticleStyle& style, const Mat4& emitter, Color tint, DrawList& list) const {
  const Vec3 origin = emitter[3];
  const float scale = glm::length(Vec3(emitter[0]));
  // A scale of zero would show nothing, and `home` below divides by it.
  if (particles_.empty() || scale == 0) return;
  // Leaves out the emitter's rotation, which the offsets already hold from birth.
  list.SetTransform(glm::scale(glm::translate(Mat4(1), origin), Vec3(scale)));
  for (const Particle& particle : particles_) {
    // Undoes the list's transform, so the birthplace stays put while the emitter moves: birthplace
    // 10, origin 4 and scale 2 give 3, drawn at 4 + 3 * 2 = 10. In other spaces the particle
    // follows the emitter.
    const Vec3 home = style.space == ParticleSpace::World ? (particle.birthplace - origin) / scale : Vec3(0);
    DrawParticle(style, particle, home + Vec3(particle.offset, 0), tint, list);
  }
}

void ParticleSwarm::DrawParticle(const ParticleStyle& style, const Particle& particle, Vec3 center,
                                 Color tint, DrawList& list) {
  const Sprite* sprite = particle.sprite.Get();
  const Vec2 artSize = sprite ? sprite->Size() : Vec2(1);
  const float longerSide = std::max(artSize.x, artSize.y);
  const float life = particle.age / particle.lifetime;
  // Dividing by the longer side makes the particle's size that side's length: a 64 by 32 sprite at
  // size 2 is drawn 2 by 1, before the curve.
  const Vec2 size = artSize / longerSide * particle.size * style.sizeOverLife.Evaluate(life);
  const Color32 color = Color32::From(particle.color * style.colorOverLife.Evaluate(life) * tint);
  const Vec2 turn = Heading(particle.rotation);
  const auto corner = [&](float u, float v) {
    return Vertex{center + Vec3(Turned(Vec2(u - 0.5F, v - 0.5F) * size, turn), 0), {u, v}, color};
  };
  const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  // All ask for the sharpness of the largest, so that the sprite is rasterised once.
  list.AddQuads(sprite ? sprite->Art() : nullptr, Vec2(style.size.max / longerSide), corners);
}

}  // namespace engine
