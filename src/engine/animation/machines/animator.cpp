/*
 * Runs the layers of a machine and shows their combined result on the object and those below it.
 * Play and CrossFade both end in Enter, which switches the state of one layer; Advance then moves
 * all layers on and ShowPose mixes them into a single Pose. Layer players and the pose are made on
 * first use, so code here goes through Layers and FindLayer where the players must exist.
 */
#include "engine/animation/machines/animator.h"

#include <algorithm>
#include <unordered_map>

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/clips/pose.h"
#include "engine/animation/machines/animator_system.h"
#include "engine/animation/machines/layer_player.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace engine {

struct Animator::Player {
  std::vector<LayerPlayer> layers;
  /// By the hash of their names. Bools and triggers are 0 or 1, and what was never set is 0.
  std::unordered_map<int, int> parameters;
  /// Bound as late as can be, so that children made in the create and start steps are found.
  std::optional<Pose> pose;
};

Animator::Animator() : player_(std::make_unique<Player>()) {}
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
  type.Field("machine", &Animator::machine)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
      .Operation(
          "Play", +[](Animator& self, const std::string& state) { self.Play(state); })
      .Operation(
          "SetTrigger", +[](Animator& self, const std::string& name) { self.SetTrigger(name); });
}

void Animator::Play(AnimationName state, int layer, std::optional<float> normalizedTime) {
  Enter(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(AnimationName state, float seconds, int layer) { Enter(state, layer, {}, seconds); }

void Animator::Enter(AnimationName state, int layer, std::optional<float> normalizedTime, float fadeSeconds) {
  LayerPlayer* player = LayerWithState(state, layer);
  if (!player) {
    const auto name = state.text.empty() ? std::to_string(state.hash) : std::string(state.text);
    return LogWarning("{}: there is no state \"{}\" to play", LogName(), name);
  }
  // LayerWithState returns only a layer that has the state, so the result can be used unchecked.
  const int index = *player->Layer().FindState(state.hash);
  // Playing the current state again leaves it running. An explicit time, even 0, restarts it
  // there.
  if (index == player->StateIndex() && !normalizedTime) return;
  // A negative start is raised to 0, while one above 1 is passed on.
  player->Enter(index, std::max(normalizedTime.value_or(0), 0.0F), fadeSeconds);
  poseIsStale_ = true;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
  const LayerPlayer* player = FindLayer(layer);
  if (!player) return {};
  const auto& state = player->Layer().states[player->StateIndex()];
  return {state.name, state.hash, state.clip->length, player->NormalizedTime(), state.clip->loop};
}

bool Animator::HasPlayedThrough(int layer) {
  const AnimatorStateInfo state = CurrentState(layer);
  // A loop counts as played through from the start, so that nobody waits for an end that does not
  // come.
  return state.loop || state.normalizedTime >= 1;
}

bool Animator::IsPlaying() {
  // One layer that loops or has not reached its end is enough.
  return IsActiveAndEnabled() && std::ranges::any_of(Layers(), [](const LayerPlayer& layer) {
           return layer.Clip().loop || layer.NormalizedTime() < 1;
         });
}

void Animator::SetInteger(AnimationName name, int value) { player_->parameters[name.hash] = value; }

int Animator::GetInteger(AnimationName name) const {
  // A lookup with find adds no entry for a name that was never set.
  const auto found = player_->parameters.find(name.hash);
  return found == player_->parameters.end() ? 0 : found->second;
}

int Animator::LayerIndex(std::string_view name) {
  // FindLayer returns null past the last layer, which ends the loop; without a machine that
  // happens at once.
  for (int index = 0; FindLayer(index); ++index) {
    if (FindLayer(index)->Layer().name == name) return index;
  }
  return -1;
}

float Animator::LayerWeight(int layer) { return FindLayer(layer) ? FindLayer(layer)->weight : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
  // An index without a layer is ignored.
  if (LayerPlayer* player = FindLayer(layer)) player->weight = Clamp01(weight);
}

std::vector<Ref<AnimationClip>> Animator::Clips() const {
  return machine ? machine->Clips() : std::vector<Ref<AnimationClip>>{};
}

void Animator::OnEnable() {
  poseIsStale_ = true;
  GetSystem<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
  // Only an object that became inactive loses its state and parameters. Switching off just this
  // component keeps both.
  if (keepStateOnDisable || GetObject().ActiveInHierarchy()) return;
  for (LayerPlayer& layer : player_->layers) layer.Reset();
  player_->parameters.clear();
}

std::vector<LayerPlayer>& Animator::Layers() {
  // Without a machine the list stays empty and the next call tries again. Once filled it is kept,
  // so a machine assigned later does not replace these players.
  if (player_->layers.empty() && machine) {
    for (const AnimationLayer& layer : machine->layers) player_->layers.emplace_back(layer);
  }
  return player_->layers;
}

LayerPlayer* Animator::FindLayer(int index) {
  return index >= 0 && index < std::ssize(Layers()) ? &Layers()[index] : nullptr;
}

LayerPlayer* Animator::LayerWithState(AnimationName state, int layer) {
  for (LayerPlayer& player : Layers()) {
    // With kAnyLayer the first layer that has the state wins; otherwise only the layer at the
    // given index can match.
    const bool wanted = layer == kAnyLayer || &player == FindLayer(layer);
    if (wanted && player.Layer().FindState(state.hash)) return &player;
  }
  return nullptr;
}

std::vector<ObjectId> Animator::FindBehaviours(Caster cast) {
  std::vector<ObjectId> found;
  for (const LayerPlayer& layer : Layers()) {
    for (const auto& behaviour : layer.Behaviours()) {
      // Empty entries are skipped, and the cast decides whether a behaviour is of the wanted type.
      if (behaviour && cast(*behaviour)) found.push_back(behaviour->Id());
    }
  }
  return found;
}

void Animator::Advance() {
  // A negative speed counts as 0, so time never runs backwards.
  const float seconds =
      (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(speed, 0.0F);
  for (LayerPlayer& layer : Layers()) layer.Advance(seconds, *this);
  // Asked after the layers have advanced, so an animator that is off by then leaves the objects
  // alone.
  if (IsActiveAndEnabled()) ShowPose();
}

void Animator::ShowPose() {
  poseIsStale_ = false;
  if (Layers().empty()) return;
  if (!player_->pose) {
    player_->pose.emplace();
    // All clips of the machine are bound before the first mix, because Pose::Mix looks up the
    // binding of its clip and throws without one.
    for (const auto& clip : Clips()) player_->pose->Bind(*clip, GetObject());
  }
  // In the order of the machine, so each layer is laid over the ones before it. Nothing reaches
  // the objects until Apply.
  for (const LayerPlayer& layer : Layers()) layer.MixInto(*player_->pose);
  player_->pose->Apply();
}

}  // namespace engine
