#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/machines/animation_name.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class LayerPlayer;
class StateMachine;

struct AnimatorStateInfo {
  std::string_view name;
  int shortNameHash = 0;
  /// Seconds, at speed 1.
  float length = 0;
  /// 1 at the end of the clip. It keeps growing, whether the clip loops or not.
  float normalizedTime = 0;
  bool loop = false;
};

/// Plays a state machine on its object and those below it. Disabling it freezes the frame; deactivating its
/// object takes it back to its first states. Without a machine it does nothing.
class Animator final : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  static void Describe(Type<Animator>& type);
  static constexpr int StringToHash(std::string_view name) { return AnimationName::Hash(name); }

  Animator();
  ~Animator() override;

  /// Read once, on first use.
  Ref<StateMachine> machine;
  /// 0 or more.
  float speed = 1;
  bool unscaledTime = false;
  /// Also keeps states, weights and parameters while the object is inactive.
  bool keepStateOnDisable = false;

  /// Goes to a state at once, in the first layer that has it. Without a start time, a state that is already
  /// playing goes on. An unknown state is a warning.
  void Play(AnimationName state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
  void CrossFade(AnimationName state, float seconds, int layer = kAnyLayer);
  /// Empty for a layer that there is not.
  AnimatorStateInfo CurrentState(int layer = 0);
  /// Whether the state that plays now loops, or has played through once: a screen that its animator opens is
  /// whole then.
  bool HasPlayedThrough(int layer = 0);
  /// Whether it is running, with a clip that loops or has not yet reached its end.
  bool IsPlaying();

  /// A trigger stays set until a transition uses it.
  void SetTrigger(AnimationName name) { SetInteger(name, 1); }
  void ResetTrigger(AnimationName name) { SetInteger(name, 0); }
  void SetBool(AnimationName name, bool value) { SetInteger(name, value); }
  bool GetBool(AnimationName name) const { return GetInteger(name) != 0; }
  void SetInteger(AnimationName name, int value);
  int GetInteger(AnimationName name) const;

  /// -1 when there is no such layer. The weight of a layer that there is not stays 0.
  int LayerIndex(std::string_view name);
  float LayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  /// Each has a `Name()` and a `length`.
  std::vector<Ref<AnimationClip>> Clips() const;

  /// This animator's own instances of a `StateBehaviour`.
  template <class T>
  std::vector<Ref<T>> GetBehaviours() {
    return SceneObject::RefsFrom<T>(FindBehaviours(&CastTo<T>));
  }

 private:
  friend class AnimatorSystem;
  struct Player;

  void OnEnable() override;
  void OnDisable() override;

  std::vector<LayerPlayer>& Layers();
  LayerPlayer* FindLayer(int index);
  LayerPlayer* LayerWithState(AnimationName state, int layer);
  void Enter(AnimationName state, int layer, std::optional<float> normalizedTime, float fadeSeconds);
  std::vector<ObjectId> FindBehaviours(Caster cast);
  void Advance();
  void ShowPose();

  std::unique_ptr<Player> player_;
  bool listed_ = false;
  /// It was enabled or told to play after its pose was last shown.
  bool poseIsStale_ = false;
};

}  // namespace engine
