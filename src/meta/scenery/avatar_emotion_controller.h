#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

/// Each is named like its layer of the avatar's animator.
enum class AnimationLayerType { BodyLayer, HeadLayer };

/// The name by which the game asks for a clip.
struct AnimationAlias {
  static void Describe(engine::Type<AnimationAlias>& type);

  std::string originalName;
  std::string alias;
  AnimationLayerType layerType = AnimationLayerType::BodyLayer;
};

/// Makes the cook feel the level: her head, a bubble and a cry answer triples, a tight dock, a loss and a
/// win.
class AvatarEmotionController : public engine::Component {
 public:
  static constexpr const char* HappyStateKey = "Happy";
  static constexpr const char* SadStateKey = "Sad";
  static constexpr const char* NervouStateKey = "Nervous";
  static constexpr const char* AvatarIdentifierKey = "avatar1";
  static constexpr const char* ExpressionSuccessKey = "Expression_Circle_Anim_Yeahh";
  static constexpr const char* ExpressionFailKey = "Expression_Circle_Anim_Ooops";

  static void Describe(engine::Type<AvatarEmotionController>& type);

  /// The object's name serves when it is empty.
  std::string avatarIdentifier = AvatarIdentifierKey;
  /// Optional: whose animator to drive, instead of its own.
  engine::Ref<engine::SceneObject> animatorHolder;
  /// A clip that is not listed is added under its own name, on the body's layer.
  std::vector<AnimationAlias> aliasMappings;
  /// The bubble, with an animator of its own.
  engine::Ref<engine::SceneObject> ExpressionsObject;
  /// Seconds from the end of one bubble until the next may show.
  float ExpressionCooldown = 1;

  /// On the avatar that is registered under that id.
  static void PlayAnimation(const std::string& avatarID, const std::string& animationAlias,
                            AnimationLayerType layerType);
  /// The head's layer shows for the length of the clip.
  void PlayAnimation(const std::string& animationAlias, AnimationLayerType layerType);
  /// Dropped while `IsOnCooldown`.
  void PlayExpression(bool success);
  bool IsOnCooldown() const { return expression_.IsRunning(); }

  void Register();
  void Unregister();
  void RefreshAnimations();
  /// As "Happy (HeadLayer)", for authors.
  std::vector<std::string> GetAnimationAliases() const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnMatchCombined();
  void OnTileSubmitted();
  void OnLevelFailed();
  void OnLevelCompleted();

  AnimationAlias& MappingOf(const std::string& clipName);
  engine::Routine ResetHeadWeight(int layer, float seconds);
  engine::Routine ShowExpression(bool success);

  // Each controller leaves it once disabled, as every one is when its world ends.
  static inline std::map<std::string, engine::Ref<AvatarEmotionController>> controllers_;
  engine::Ref<engine::Animator> animator_;
  /// By alias and layer: "Happy_HeadLayer".
  std::map<std::string, engine::Ref<engine::AnimationClip>> animations_;
  engine::RoutineHandle expression_;
};
