/*
 * Makes avatars react to the game with animations, an expression bubble and sounds. Enabled
 * avatars stand in a shared table under their identifier, and the static PlayAnimation uses it to
 * reach one from anywhere. On enabling, an avatar also maps its animator's clips to keys made of
 * alias and layer, which the other PlayAnimation looks up. The game's events go through the On
 * methods, which combine these parts.
 */
#include "meta/scenery/avatar_emotion_controller.h"

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/machines/animator.h"
#include "engine/prelude.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

using namespace engine;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

// The layer is part of the key, so one alias can stand for different clips on different layers:
// "Happy" on the head layer becomes "Happy_HeadLayer".
std::string KeyOf(const std::string& alias, AnimationLayerType layer) {
  return alias + "_" + EnumName(layer);
}

}  // namespace

void AnimationAlias::Describe(Type<AnimationAlias>& type) {
  type.Field("originalName", &AnimationAlias::originalName)
      .Field("alias", &AnimationAlias::alias)
      .Field("layerType", &AnimationAlias::layerType);
}

void AvatarEmotionController::Describe(Type<AvatarEmotionController>& type) {
  type.Field("avatarIdentifier", &AvatarEmotionController::avatarIdentifier)
      .Field("animatorHolder", &AvatarEmotionController::animatorHolder)
      .Field("aliasMappings", &AvatarEmotionController::aliasMappings)
      .Field("_ExpressionsObject", &AvatarEmotionController::ExpressionsObject)
      .Field("ExpressionCooldown", &AvatarEmotionController::ExpressionCooldown);
}

// Pairs with OnDisable, so an avatar can be reached by its identifier just while it is enabled,
// and its clips are read anew each time.
void AvatarEmotionController::OnEnable() {
  Register();
  RefreshAnimations();
}

void AvatarEmotionController::OnStart() {
  VantorCustom_DockBehavior::MatchCombined.Add(this, &AvatarEmotionController::OnMatchCombined);
  CustomManagers::VantorCustom_LevelController::OnTileSubmited.Add(this,
                                                                   &AvatarEmotionController::OnTileSubmitted);
  Game::OnLevelFailedEvent.Add(this, &AvatarEmotionController::OnLevelFailed);
  Game::OnLevelCompletedEvent.Add(this, &AvatarEmotionController::OnLevelCompleted);
}

void AvatarEmotionController::OnDisable() {
  Unregister();
  expression_.Stop();
  // The stopped routine no longer gets to hide the bubble, so it is hidden here.
  if (ExpressionsObject) ExpressionsObject->SetActive(false);
}

void AvatarEmotionController::Register() {
  // The object's name is written into the field itself, so Unregister later erases the same key
  // even if the object has been renamed since.
  if (avatarIdentifier.empty()) avatarIdentifier = Name();
  // Enabled avatars need different identifiers: a second one with the same identifier takes over
  // the first one's entry.
  controllers_[avatarIdentifier] = this;
}

void AvatarEmotionController::Unregister() { controllers_.erase(avatarIdentifier); }

void AvatarEmotionController::RefreshAnimations() {
  animator_ = animatorHolder ? animatorHolder->GetComponent<Animator>() : GetComponent<Animator>();
  animations_.clear();
  // The table of clips stays empty then, so PlayAnimation stops at its lookup and never reaches
  // the missing animator.
  if (!animator_) return;
  for (const Ref<AnimationClip> clip : animator_->Clips()) {
    // Good until the next MappingOf call, which may grow the list and move its entries. It must
    // not be kept beyond this pass.
    AnimationAlias& mapping = MappingOf(clip->Name());
    if (mapping.alias.empty()) mapping.alias = mapping.originalName;
    animations_.emplace(KeyOf(mapping.alias, mapping.layerType), clip);
  }
}

// A clip that nobody has mapped gets an entry made from its own name, so it can be played under
// that name. This adds to aliasMappings, and the new entry shows up in GetAnimationAliases too.
AnimationAlias& AvatarEmotionController::MappingOf(const std::string& clipName) {
  const auto found = std::ranges::find(aliasMappings, clipName, &AnimationAlias::originalName);
  return found != aliasMappings.end() ? *found
                                      : aliasMappings.emplace_back(AnimationAlias{clipName, clipName});
}

// The text is meant for reading, as "Happy (HeadLayer)", and is not the key that PlayAnimation
// looks up.
std::vector<std::string> AvatarEmotionController::GetAnimationAliases() const {
  std::vector<std::string> aliases;
  for (const AnimationAlias& mapping : aliasMappings)
    aliases.push_back(fmt::format("{} ({})", mapping.alias, EnumName(mapping.layerType)));
  return aliases;
}

void AvatarEmotionController::PlayAnimation(const std::string& avatarID, const std::string& animationAlias,
                                            AnimationLayerType layerType) {
  const auto found = controllers_.find(avatarID);
  // An unknown avatar costs a warning and nothing more, so events may come while it is disabled.
  if (found == controllers_.end()) return LogWarning("No se encontró el avatar con ID '{}'", avatarID);
  found->second->PlayAnimation(animationAlias, layerType);
}

void AvatarEmotionController::PlayAnimation(const std::string& animationAlias, AnimationLayerType layerType) {
  const std::string layerName = EnumName(layerType);
  const auto found = animations_.find(KeyOf(animationAlias, layerType));
  if (found == animations_.end()) {
    return LogWarning("No se encontró la animación con alias '{}' para la capa {} en {}", animationAlias,
                      layerName, avatarIdentifier);
  }
  const AnimationClip& clip = *found->second;
  // The enumerator's name serves as the layer's name in the animator, so the two have to be
  // spelled alike.
  const int layer = animator_->LayerIndex(layerName);
  // The animator is asked for the clip's own name. The alias matters just for the lookup above.
  animator_->Play(clip.Name(), layer);
  Log("[{0}] Se reprodució la animación '{1}' (alias de {2}) en la capa {3}", avatarIdentifier,
      animationAlias, clip.Name(), layerName);
  // Other layers keep the weight they have. The head layer is raised to 1 and goes back to 0 after
  // the clip's length, so that it covers the layers below just for that time.
  if (layerType != AnimationLayerType::HeadLayer) return;
  animator_->SetLayerWeight(layer, 1);
  StartRoutine(ResetHeadWeight(layer, clip.length));
}

Routine AvatarEmotionController::ResetHeadWeight(int layer, float seconds) {
  co_await Seconds{seconds};
  animator_->SetLayerWeight(layer, 0);
  Log("Se reseteó el weight de la capa HeadLayer a 0.");
}

// An expression that comes while the avatar is inactive or on cooldown is dropped, not queued. The
// handle is kept for OnDisable to stop.
void AvatarEmotionController::PlayExpression(bool success) {
  if (IsActiveAndEnabled() && !IsOnCooldown()) expression_ = StartRoutine(ShowExpression(success));
}

Routine AvatarEmotionController::ShowExpression(bool success) {
  ExpressionsObject->SetActive(true);
  const auto bubble = ExpressionsObject->GetComponent<Animator>();
  bubble->Play(success ? ExpressionSuccessKey : ExpressionFailKey);
  // The bubble stays up through the cooldown as well: a state of 1.2 s with a cooldown of 0.5 s
  // hides it after 1.7 s. The length is read after Play, since it belongs to the state that is
  // current then.
  co_await Seconds{bubble->CurrentState().length + ExpressionCooldown};
  ExpressionsObject->SetActive(false);
}

void AvatarEmotionController::OnMatchCombined() {
  // Goes through the shared table by a fixed identifier, so the animation lands on the avatar
  // registered under it, whereas the bubble is this component's own.
  PlayAnimation(AvatarIdentifierKey, HappyStateKey, AnimationLayerType::HeadLayer);
  PlayExpression(true);
}

void AvatarEmotionController::OnTileSubmitted() {
  // Runs for each submitted tile, but the avatar gets nervous just while the dock is almost full.
  if (!VantorCustom_DockBehavior::Instance()->IsAlmostFull()) return;
  PlayAnimation(AvatarIdentifierKey, NervouStateKey, AnimationLayerType::HeadLayer);
  PlayExpression(false);
}

void AvatarEmotionController::OnLevelFailed() {
  PlayAnimation(AvatarIdentifierKey, SadStateKey, AnimationLayerType::HeadLayer);
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::ZiriFail);
  PlayExpression(false);
}

// A win brings a sound alone, with no animation or bubble from here.
void AvatarEmotionController::OnLevelCompleted() {
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::ZiriSuccess);
}
