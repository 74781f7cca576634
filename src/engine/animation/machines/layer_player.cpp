/*
 * Turns elapsed seconds into clip events, state changes, behaviour calls and weighted poses for
 * one layer. Enter only switches the playback and starts the fade; the next Advance notices the
 * new visit number and tells the behaviours. Events and behaviours may change the state or stop
 * the animator, so the steps check for both as they go.
 */
#include "engine/animation/machines/layer_player.h"

#include <algorithm>

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/clips/pose.h"
#include "engine/animation/machines/animator.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Lets an event at the very moment where playing starts count as still to come.
constexpr double kJustBefore = 1e-4;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationLayer& layer) : layer_(&layer) {
  for (const auto& state : layer.states) {
    behaviours_.push_back(state.behaviour ? state.behaviour->New<StateBehaviour>() : nullptr);
  }
  Reset();
}

const AnimationClip& LayerPlayer::ClipOf(const Playback& playback) const {
  return *layer_->states[playback.state].clip;
}

float LayerPlayer::NormalizedTime() const { return static_cast<float>(current_.time / Clip().length); }

void LayerPlayer::Enter(int state, float normalizedTime, float fadeSeconds) {
  fadingOut_ = current_;
  // The visit number grows even when the same state is entered again, which makes that a new stay.
  // The state has to be set before the next line, because Clip() looks it up.
  current_ = {state, 0, current_.visit + 1};
  current_.time = normalizedTime * Clip().length;
  sentUntil_ = current_.time - kJustBefore;
  fadeSeconds_ = fadeSeconds;
  faded_ = 0;
}

void LayerPlayer::Reset() {
  weight = layer_->weight;
  // Forgetting the last stay means that no exit is sent for it; the next Advance sends only an
  // enter.
  told_.reset();
  Enter(0, 0, 0);
}

void LayerPlayer::Advance(float seconds, Animator& animator) {
  // The state may have been changed since the last frame, so its behaviours hear of it before its
  // time moves on.
  TellBehaviours(animator);
  if (!animator.IsActiveAndEnabled()) return;
  current_.time += seconds;
  fadingOut_.time += seconds;
  faded_ += seconds;
  // The mark moves before the events go out, since an event that enters another state sets a new
  // mark that must not be overwritten. It also moves at weight 0, so events passed then are
  // dropped, not saved up.
  const double from = std::exchange(sentUntil_, current_.time);
  if (weight > 0) SendEvents(from, current_.time, animator);
  if (animator.IsActiveAndEnabled()) TakeTransition(animator);
  TellBehaviours(animator);
}

// An event that plays another state or stops the animator cancels those behind it.
void LayerPlayer::SendEvents(double from, double to, Animator& animator) const {
  const AnimationClip& clip = Clip();
  const unsigned visit = current_.visit;
  // With a looping clip of 2 seconds, going from 3.5 to 4.5 starts at loop 1: an event at 1.8 is
  // sent for 3.8, and one at 0.2 for 4.2. The lower bound of 0 is for a start just before time 0,
  // which would give loop -1.
  const double firstLoop = clip.loop ? std::max(std::floor(from / clip.length), 0.0) : 0;
  for (double start = firstLoop * clip.length; Time::Reached(to, start); start += clip.length) {
    for (const AnimationEvent& event : clip.events) {
      if (Time::Reached(from, start + event.time) || !Time::Reached(to, start + event.time)) continue;
      event.Send(animator.GetObject());
      if (current_.visit != visit || !animator.IsActiveAndEnabled()) return;
    }
    if (!clip.loop) return;
  }
}

bool LayerPlayer::IsDue(const AnimationLayer::Transition& transition, const Animator& animator) const {
  // From any state, only a trigger restarts the present one: a condition would do so in every frame.
  const bool leadsOn = transition.trigger || transition.to != current_.state;
  if (transition.from ? *transition.from != current_.state : !leadsOn) return false;
  if (transition.trigger && !animator.GetBool(*transition.trigger)) return false;
  const auto holds = [&](const auto& wanted) {
    return animator.GetInteger(wanted.parameter) == wanted.value;
  };
  return std::ranges::all_of(transition.conditions, holds) &&
         Time::Reached(current_.time, transition.exitTime * Clip().length);
}

void LayerPlayer::TakeTransition(Animator& animator) {
  // The authored order is the priority: the first one due wins, and only its trigger is used up.
  for (const auto& transition : layer_->transitions) {
    if (!IsDue(transition, animator)) continue;
    if (transition.trigger) animator.ResetTrigger(*transition.trigger);
    return Enter(transition.to, 0, transition.fade);
  }
}

void LayerPlayer::TellBehaviours(Animator& animator) {
  if (!animator.IsActiveAndEnabled() || (told_ && told_->visit == current_.visit)) return;
  // The old stay is forgotten before its exit is told. If that call stops the animator, the enter
  // waits for a later Advance and the exit is not repeated.
  if (const auto left = std::exchange(told_, std::nullopt)) {
    Tell(left->state, &StateBehaviour::OnStateExit, animator);
    if (!animator.IsActiveAndEnabled()) return;
  }
  // Noted before the call, so that a state entered from inside OnStateEnter is seen as a new stay.
  told_ = current_;
  Tell(current_.state, &StateBehaviour::OnStateEnter, animator);
}

void LayerPlayer::Tell(int state, void (StateBehaviour::*step)(Animator&), Animator& animator) const {
  if (const auto& behaviour = behaviours_[state])
    Guarded(animator.Id(), [&] { (*behaviour.*step)(animator); });
}

void LayerPlayer::MixInto(Pose& pose) const {
  // At 0.2 seconds into a fade of 0.5 the share is 0.4, so a layer of weight 0.5 gives 0.3 to the
  // old clip and 0.2 to the new one. A fade of 0 never counts as fading, which avoids dividing by
  // it.
  const float share = IsFading() ? faded_ / fadeSeconds_ : 1;
  pose.BeginLayer();
  pose.Mix(ClipOf(fadingOut_), ClipOf(fadingOut_).MomentAfter(fadingOut_.time), weight * (1 - share));
  pose.Mix(Clip(), Clip().MomentAfter(current_.time), weight * share);
}

}  // namespace engine
