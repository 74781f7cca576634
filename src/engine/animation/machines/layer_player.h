#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/machines/state_behaviour.h"
#include "engine/animation/machines/state_machine.h"

namespace engine {

class Pose;

/// Where one animator is in one layer of its state machine.
class LayerPlayer {
 public:
  explicit LayerPlayer(const AnimationLayer& layer);

  float weight;

  const AnimationLayer& Layer() const { return *layer_; }
  int StateIndex() const { return current_.state; }
  const AnimationClip& Clip() const { return ClipOf(current_); }
  /// 1 at the end of the clip; it keeps growing afterwards.
  float NormalizedTime() const;
  bool IsFading() const { return faded_ < fadeSeconds_; }
  /// One for each state; null where the state has none.
  const std::vector<std::unique_ptr<StateBehaviour>>& Behaviours() const { return behaviours_; }

  void Enter(int state, float normalizedTime, float fadeSeconds);
  /// Back to how it was made, without telling any behaviour.
  void Reset();

  /// Sends the clip's events, takes the first transition that is due, and tells the behaviours.
  void Advance(float seconds, Animator& animator);
  void MixInto(Pose& pose) const;

 private:
  struct Playback {
    int state = 0;
    double time = 0;
    /// Tells one stay in a state from the next.
    unsigned visit = 0;
  };

  const AnimationClip& ClipOf(const Playback& playback) const;
  void SendEvents(double from, double to, Animator& animator) const;
  bool IsDue(const AnimationLayer::Transition& transition, const Animator& animator) const;
  void TakeTransition(Animator& animator);
  void TellBehaviours(Animator& animator);
  void Tell(int state, void (StateBehaviour::*step)(Animator&), Animator& animator) const;

  const AnimationLayer* layer_;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
  Playback current_;
  Playback fadingOut_;
  float fadeSeconds_ = 0;
  float faded_ = 0;
  /// Events up to this time have been sent.
  double sentUntil_ = 0;
  /// The stay that the behaviours last heard of.
  std::optional<Playback> told_;
};

}  // namespace engine
