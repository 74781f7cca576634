#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/core/random_generator.h"
#include "engine/render/particles/particle_range.h"

namespace engine {

class DrawList;
class Sprite;

/// Where particles are born, around the emitter.
enum class EmitterShape { Point, Disc, Ring, Box };

/// Whether living particles move along with their emitter, or are left behind.
enum class ParticleSpace { Local, World };

/// How particles are born, move and look. Lengths are in the emitter's own units, angles in degrees.
struct ParticleStyle {
  /// Each particle takes one of these sprites and one of these colours.
  std::vector<Ref<Sprite>> sprites;
  std::vector<Color> colors;
  int maxParticles = 300;
  ParticleSpace space = ParticleSpace::Local;

  EmitterShape shape = EmitterShape::Point;
  Vec2 shapeSize{1, 1};
  /// 0 is right and 90 up. On a disc or ring it is also where a particle is born, so it flies outwards.
  ParticleRange direction{0, 360};
  ParticleRange speed;
  ParticleRange lifetime{1, 1};
  /// Of the sprite's longer side.
  ParticleRange size{1, 1};
  ParticleRange rotation;
  ParticleRange spin;

  /// Downwards on the screen, however the emitter is turned.
  float gravity = 0;
  /// The speed falls to about a third in 1 / `drag` seconds.
  float drag = 0;
  /// Both multiply, and run from birth at 0 to death at 1.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;
};

/// The living particles of one emitter. They are flat and face the viewer: of the emitter's rotation only the
/// turn about z counts.
class ParticleSwarm {
 public:
  explicit ParticleSwarm(std::uint64_t seed) : random_(seed) {}

  int Count() const { return static_cast<int>(particles_.size()); }
  void Clear() { particles_.clear(); }

  /// Adds as many of `count` as `maxParticles` leaves room for.
  void Emit(const ParticleStyle& style, const Mat4& emitter, int count);
  void Step(const ParticleStyle& style, float seconds);
  /// Replaces the list's transform.
  void Draw(const ParticleStyle& style, const Mat4& emitter, Color tint, DrawList& list) const;

 private:
  struct Particle {
    /// Where in the world the emitter was; `offset` leads on from there.
    Vec3 birthplace;
    Vec2 offset;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float lifetime;
    Color color;
    Ref<Sprite> sprite;
    float age = 0;
  };

  float Pick(ParticleRange range) { return random_.Range(range.min, range.max); }
  template <class V>
  V PickOne(const std::vector<V>& choices, V otherwise);
  Vec2 PickPlace(const ParticleStyle& style, Vec2 heading);
  Particle MakeParticle(const ParticleStyle& style, const Mat4& emitter, float direction);
  static void DrawParticle(const ParticleStyle& style, const Particle& particle, Vec3 center, Color tint,
                           DrawList& list);

  std::vector<Particle> particles_;
  RandomGenerator random_;
};

}  // namespace engine
