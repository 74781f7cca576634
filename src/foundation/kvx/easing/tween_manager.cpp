/*
 * Keeps the tweens in one map by unique id, shared by the static functions and the component that
 * steps them. Create adds or replaces an entry, and the stop, pause and resume calls act on a list
 * picked from the map. OnFrame first drops what has stopped and then updates the rest, so a tween
 * that finishes stays in the map until a later frame's sweep.
 */
#include "foundation/kvx/easing/tween_manager.h"

#include <map>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/prelude.h"

namespace KVX_Framework {
namespace {

using Tweens = std::vector<std::shared_ptr<Tween>>;

engine::Ref<engine::SceneObject> root;
std::map<std::string, std::shared_ptr<Tween>> tweens;
// The frame last stepped, shared by all instances of the component.
int lastFrame = -1;

/// A copy, so that callbacks may create and replace tweens.
template <class Test>
Tweens TweensWhere(Test test) {
  Tweens found;
  for (const auto& [uniqueId, tween] : tweens) {
    if (test(tween->CurrentConfig())) found.push_back(tween);
  }
  return found;
}

Tweens TweensOf(const std::string& id) {
  return TweensWhere([&id](const Tween::Config& config) { return config.Id == id; });
}

Tweens TweensOf(TweenManager::Owner owner) {
  return TweensWhere([owner](const Tween::Config& config) { return config.Owner == owner; });
}

// The shared pointers in `chosen` keep a tween alive during its call even if a callback replaces
// it in the map.
template <class... Args>
void Tell(const Tweens& chosen, void (Tween::*method)(Args...), Args... args) {
  for (const auto& tween : chosen) (*tween.*method)(args...);
}

}  // namespace

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Tween::Ease easeFunction,
                                            Tween::Listener update, Tween::Listener finish) {
  // The tweens live outside the object, so making a new root leaves existing entries in place.
  if (!root) {
    root = engine::SceneObject::Create("TweenManager");
    root->AddComponent<TweenManager>();
    engine::KeepAcrossScenes(root);
  }
  // A new unique id gets an empty pointer here, which is how the next line tells it from a
  // replacement. The map copies the key, so moving `config` afterwards does no harm to it.
  auto& entry = tweens[config.UniqueId];
  // Callers may still hold the old tween; stopping it makes their later Update or Resume calls do
  // nothing.
  if (entry) entry->Stop(Tween::StopAction::DoNothing);
  entry = std::make_shared<Tween>(std::move(config), std::move(easeFunction), std::move(update),
                                  std::move(finish));
  return entry;
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, const engine::Curve& curve,
                                            Tween::Listener update, Tween::Listener finish) {
  // The lambda holds its own copy of the curve, so the tween does not depend on the caller's.
  const auto ease = [curve](float progress) { return curve.Evaluate(progress); };
  return Create(std::move(config), Tween::Ease(ease), std::move(update), std::move(finish));
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Easings::All ease, Tween::Listener update,
                                            Tween::Listener finish) {
  // `at` throws `std::out_of_range` for a number that is no member, before any existing tween is
  // stopped.
  return Create(std::move(config), Tween::Ease(Easings::Functions().at(ease)), std::move(update),
                std::move(finish));
}

std::shared_ptr<Tween> TweenManager::Delay(Owner owner, const std::string& id, float time,
                                           bool useUnscaledTime, Tween::Listener finish) {
  // A tween from 0 to 1 that nobody listens to until it finishes. A second delay with the same
  // owner and id replaces the first, so the wait starts over.
  return Create({owner, id, 0, 1, time, useUnscaledTime}, Easings::All::Linear, {}, std::move(finish));
}

// Finish and update listeners can run inside this call, depending on `stopAction`.
void TweenManager::StopTween(const std::string& id, Tween::StopAction stopAction) {
  Tell(TweensOf(id), &Tween::Stop, stopAction);
}
void TweenManager::StopTween(Owner owner, Tween::StopAction stopAction) {
  Tell(TweensOf(owner), &Tween::Stop, stopAction);
}
void TweenManager::PauseTween(const std::string& id) { Tell(TweensOf(id), &Tween::Pause); }
void TweenManager::PauseTween(Owner owner) { Tell(TweensOf(owner), &Tween::Pause); }
void TweenManager::ResumeTween(const std::string& id) { Tell(TweensOf(id), &Tween::Resume); }
void TweenManager::ResumeTween(Owner owner) { Tell(TweensOf(owner), &Tween::Resume); }

void TweenManager::OnFrame() {
  using engine::Time;
  // `exchange` returns the frame stepped before, so a second component in the same frame leaves
  // without adding time twice.
  if (std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount()) return;
  // Sweeping comes before the loop because nothing may be erased during it: `at` below relies on
  // every listed id still being in the map.
  std::erase_if(tweens,
                [](const auto& entry) { return entry.second->CurrentState() == Tween::State::Stopped; });
  // Tweens that callbacks add under new ids are not in this list and get their first step in a
  // later frame.
  for (const auto& listed : TweensWhere([](const Tween::Config&) { return true; })) {
    // An earlier callback may have put another tween under this id.
    const auto tween = tweens.at(listed->CurrentConfig().UniqueId);
    // A replacement made before its turn is stepped in this same frame. Paused and stopped tweens
    // are passed in as well, and Update ignores them.
    tween->Update(tween->CurrentConfig().UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
}

}  // namespace KVX_Framework
