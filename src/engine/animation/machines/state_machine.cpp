/*
 * Reads the layers of a state machine from authored data and turns the names in it into state
 * indexes and hashes, so that playing needs no text. Within a layer the states come first, because
 * transitions and behaviours are resolved against them. Mistakes are reported at the place in the
 * data where they stand.
 */
#include "engine/animation/machines/state_machine.h"

#include <algorithm>

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/machines/animation_name.h"
#include "engine/animation/machines/state_behaviour.h"

namespace engine {
namespace {

int RequireState(const AnimationLayer& layer, std::string_view name, const Reader& place) {
  const auto state = layer.FindState(AnimationName::Hash(name));
  // The line below relies on Expected not returning.
  if (!state) place.Expected("a state of this layer");
  return *state;
}

AnimationLayer::State ReadState(const std::string& name, const Reader& in) {
  const auto clip = Read<Ref<AnimationClip>>(in);
  if (!clip) in.Expected("a clip");
  // Only a clip written out in place takes the state's name; one that is referred to may serve
  // other states too.
  if (in.IsObject()) clip->SetName(name);
  return {name, AnimationName::Hash(name), clip};
}

const TypeInfo& ReadBehaviour(const Reader& in) {
  const TypeInfo& type = RequireType(in.Text(), in);
  // A trial instance is made and dropped at once, to reject a type of another kind while loading.
  // The type's constructor therefore runs here as well as for each animator.
  if (!type.New<StateBehaviour>()) in.Expected("a state behaviour");
  return type;
}

std::vector<AnimationLayer::Condition> ReadConditions(const Reader& in) {
  std::vector<AnimationLayer::Condition> conditions;
  for (const auto& [name, value] : in.Members()) {
    // A bool becomes 0 or 1, the same numbers that SetBool stores, so a single integer comparison
    // serves both kinds.
    conditions.push_back({AnimationName::Hash(name), value.IsBool() ? value.Bool() : Read<int>(value)});
  }
  return conditions;
}

AnimationLayer::Transition ReadTransition(const AnimationLayer& layer, const Reader& in) {
  in.AllowOnly({"from", "to", "trigger", "if", "exitTime", "fade"});
  AnimationLayer::Transition transition;
  transition.to = RequireState(layer, in.Member("to").Text(), in.Member("to"));
  if (const auto from = in.Find("from")) transition.from = RequireState(layer, from->Text(), *from);
  if (const auto trigger = in.Find("trigger")) transition.trigger = AnimationName::Hash(trigger->Text());
  if (const auto conditions = in.Find("if")) transition.conditions = ReadConditions(*conditions);
  // With nothing else to wait for, the transition would be due as soon as its state began, so it
  // waits for the end of the clip. An empty "if" counts as nothing. This must come before exitTime
  // is read, so that a written value wins, even 0.
  if (!transition.trigger && transition.conditions.empty()) transition.exitTime = 1;
  if (const auto exitTime = in.Find("exitTime")) transition.exitTime = Read<float>(*exitTime);
  if (const auto fade = in.Find("fade")) transition.fade = Read<float>(*fade);
  return transition;
}

AnimationLayer ReadLayer(std::string name, const Reader& in) {
  in.AllowOnly({"weight", "states", "transitions", "behaviours"});
  AnimationLayer layer{std::move(name)};
  if (const auto weight = in.Find("weight")) layer.weight = Read<float>(*weight);
  for (const auto& [state, clip] : in.Member("states").Members())
    layer.states.push_back(ReadState(state, clip));
  // A layer player enters state 0 straight away, so that state has to exist.
  if (layer.states.empty()) in.Expected("at least one state");
  if (const auto transitions = in.Find("transitions")) {
    for (const Reader& item : transitions->Items()) layer.transitions.push_back(ReadTransition(layer, item));
  }
  if (const auto behaviours = in.Find("behaviours")) {
    for (const auto& [state, type] : behaviours->Members()) {
      layer.states[RequireState(layer, state, type)].behaviour = &ReadBehaviour(type);
    }
  }
  return layer;
}

}  // namespace

std::optional<int> AnimationLayer::FindState(int hash) const {
  // Only hashes are compared. If two states share one, the earlier is found and the later cannot
  // be reached by name.
  const auto found = std::ranges::find(states, hash, &State::hash);
  return found == states.end() ? std::nullopt : std::optional<int>(found - states.begin());
}

void Codec<std::vector<AnimationLayer>>::Read(const Reader& in, std::vector<AnimationLayer>& layers) {
  // Reading again replaces the old layers instead of adding to them.
  layers.clear();
  for (const auto& [name, layer] : in.Members()) layers.push_back(ReadLayer(name, layer));
}

void StateMachine::Describe(Type<StateMachine>& type) { type.Field("layers", &StateMachine::layers); }

std::vector<Ref<AnimationClip>> StateMachine::Clips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const AnimationLayer& layer : layers) {
    for (const auto& state : layer.states) {
      // Searching the result itself keeps the order of first use: layers with clips A, B and B, C
      // give A, B, C.
      if (std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    }
  }
  return clips;
}

}  // namespace engine
