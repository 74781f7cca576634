#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class AnimationClip;

/// One layer of a state machine, as it is authored. It starts in its first state.
struct AnimationLayer {
  struct State {
    std::string name;
    int hash = 0;
    Ref<AnimationClip> clip;
    const TypeInfo* behaviour = nullptr;
  };

  /// A bool is 0 or 1.
  struct Condition {
    int parameter = 0;
    int value = 0;
  };

  struct Transition {
    /// Without it, from any state.
    std::optional<int> from;
    int to = 0;
    std::optional<int> trigger;
    std::vector<Condition> conditions;
    /// How much of its clip the state must have played first: 1 is all of it.
    float exitTime = 0;
    float fade = 0;
  };

  std::string name;
  float weight = 1;
  std::vector<State> states;
  std::vector<Transition> transitions;

  std::optional<int> FindState(int hash) const;
};

template <>
struct Codec<std::vector<AnimationLayer>> : PlainCodec<std::vector<AnimationLayer>> {
  static void Read(const Reader& in, std::vector<AnimationLayer>& layers);
  static void Write(const Writer& out, const std::vector<AnimationLayer>&) { out.Null(); }
};

/// What an `Animator` can play, and when. Later layers are laid over earlier ones.
class StateMachine final : public Asset {
 public:
  static void Describe(Type<StateMachine>& type);

  std::vector<AnimationLayer> layers;

  /// Each once, in the order of the layers and their states. One written inside a state has that state's
  /// name.
  std::vector<Ref<AnimationClip>> Clips() const;
};

}  // namespace engine
