#pragma once

#include <vector>

#include "engine/render/drawing/renderer.h"
#include "engine/render/particles/particle_swarm.h"

namespace engine {

enum class ParticleStopAction { None, Deactivate, Destroy };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// Emits and shows particles. They are born in the late step, so an effect may be played first and placed
/// afterwards. On a rectangle it is shown by a `ParticleGraphic` beside it. Deactivating it clears it.
///
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the systems on the active objects below this one.
class ParticleSystem final : public Renderer, public ParticleStyle {
 public:
  struct Burst {
    static void Describe(Type<Burst>& type);

    float time = 0;
    int count = 0;
  };

  static void Describe(Type<ParticleSystem>& type);

  bool playOnEnable = true;
  /// Seconds of emitting; at least until the last burst. Bursts come again in each loop.
  float duration = 0;
  bool loop = false;
  /// Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  bool unscaledTime = false;
  /// What happens to the object once the effect has run and is no longer alive.
  ParticleStopAction stopAction = ParticleStopAction::None;

  /// Starts emitting from the beginning, unless it is emitting already.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear();
  /// Whether anything is being emitted, or any particle is left.
  bool IsAlive() const;

  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return swarm_.Count(); }

  void Draw(DrawList& list) override;
  void DrawParticles(DrawList& list, Color tint) const;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void BeginEmitting();
  void EmitFor(float seconds);
  int BurstsBefore(double time) const;
  double Period() const;
  void Finish();

  ParticleSwarm swarm_{Serial()};
  bool emitting_ = false;
  /// An effect that is stopped before its first step has not run, and is spared the stop action.
  bool hasRun_ = false;
  double clock_ = 0;
};

}  // namespace engine
