/*
 * Sorts an actor's child sprite renderers into six maps by words in their names, then uses those
 * maps to dress the actor. An outfit, found by name in the character's catalogue or passed in
 * directly, is recorded for the body layers it influences, then applied chunk by chunk along with
 * its extra objects. The maps are the shared state: loading an outfit fills them if needed, and
 * cleaning up extra objects walks them.
 */
#include "narrative/actors/n_actor_activity_controller.h"

#include "engine/animation/machines/animator.h"
#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "narrative/actors/glim_actor_say.h"
#include "narrative/actors/n_actor_activity_data.h"
#include "narrative/outfits/actor_visual_configuration.h"

using engine::SpriteRenderer;
using Actor = NActorActivityController;

void Actor::Describe(engine::Type<Actor>& type) {
  type.Base<NActivityController>()
      .Field("transitionAnimator", &Actor::transitionAnimator)
      .Field("characterAnimator", &Actor::characterAnimator)
      .Field("characterNarrativeColor", &Actor::characterNarrativeColor)
      .Field("character", &Actor::character)
      .Operation("TriggerAnimation", &Actor::TriggerAnimation)
      .Operation("LoadConfigurationByName", &Actor::LoadConfigurationByName)
      .Operation("CleanRenderersChilds", &Actor::CleanRenderersChilds);
}

void Actor::OnCreate() {
  NActivityController::OnCreate();
  // `OriginalScale` reports the scale as it stands here; later scaling of the transform does not
  // change it.
  originalScale_ = GetTransform().LocalScale();
  if (characterAnimator) characterAnimator->keepStateOnDisable = true;
  if (!transitionAnimator) transitionAnimator = GetComponent<engine::Animator>();
}

void Actor::TriggerAnimation(const std::string& triggerName) {
  if (characterAnimator) characterAnimator->SetTrigger(triggerName);
}

void Actor::DoFadeAnimation(std::string_view stateName, std::string_view /*eventName*/) {
  characterAnimator ? characterAnimator->Play(stateName)
                    : GetObject().SetActive(stateName == GlimActorSay::ActorEnter);
}

std::array<Actor::Category, 6> Actor::Categories() {
  return {{{"Skin", &skinRenderers_},
           {"Cloth", &clothRenderers_},
           {"Hair", &hairRenderers_},
           {"Sprite_", &spriteRenderers_},
           {"Item_", &itemRenderers_},
           {"FaceDeco_", &faceDecoRenderers_}}};
}

void Actor::SetUpRenderers() {
  for (const Category& category : Categories()) category.renderers->clear();
  for (const auto renderer : GetComponentsInChildren<SpriteRenderer>(engine::Inactive::Include)) {
    // Categories are tried in order, so a name that holds two of the words goes to the earlier
    // one. A taken name falls through to the next match: of two renderers called "HairCloth", the
    // first lands in cloth and the second in hair. A third would be left out.
    for (const auto& [word, renderers] : Categories()) {
      if (engine::Contains(renderer->Name(), word) &&
          renderers->try_emplace(renderer->Name(), renderer).second)
        break;
    }
  }
  renderersInitialized_ = true;
}

void Actor::LoadConfigurationByName(const std::string& configName) {
  const auto catalogue = ActorConfigurationHelper::GetConfigurationForActor(character);
  if (const auto outfit = catalogue ? catalogue->GetDataByName(configName) : nullptr)
    LoadVisualConfig(outfit);
}

Actor::Outfit Actor::GetConfigById(int configId) const {
  const auto catalogue = ActorConfigurationHelper::GetConfigurationForActor(character);
  return catalogue ? catalogue->GetDataById(configId) : nullptr;
}

void Actor::LoadVisualConfig(Outfit outfit) {
  // This comes before the null check, so even a null outfit leaves the renderer maps filled.
  if (!renderersInitialized_) SetUpRenderers();
  if (!outfit) return;
  EquipConfiguration(outfit);
  for (const Chunk& chunk : outfit->configurationChunks) {
    Dress(chunk, outfit->influence);
    AddExtraObjects(chunk);
  }
}

void Actor::EquipConfiguration(Outfit outfit) {
  using enum BodyConfigMask;
  // Layers that the outfit does not influence keep the outfit recorded earlier, so skin and hair
  // may come from different outfits.
  for (const BodyConfigMask layer : {Skin, Cloth, Hair, HairColor}) {
    if (outfit->influence.Has(layer)) equipedConfigurations_[layer] = outfit;
  }
}

Actor::Outfit Actor::GetEquipedConfigByLayer(BodyConfigMask layer) const {
  return equipedConfigurations_.contains(layer) ? equipedConfigurations_.at(layer) : nullptr;
}

void Actor::AddExtraObjects(const Chunk& chunk) {
  // The return below stops at the first category that holds the target, because one name can be in
  // two maps and the extras would otherwise be created twice. An unknown target gets none.
  for (const auto& [word, renderers] : Categories()) {
    if (!renderers->contains(chunk.targetObjectName)) continue;
    for (const auto& extra : chunk.extraObjects)
      extra.Create(renderers->at(chunk.targetObjectName)->GetTransform());
    return;
  }
}

// Looks only at direct children of renderers in the maps, so it does nothing before
// `SetUpRenderers` has run.
void Actor::CleanRenderersChilds() {
  for (const Category& category : Categories()) {
    for (const auto& [name, renderer] : *category.renderers) {
      for (const auto child : renderer->GetTransform().Children()) {
        if (engine::Contains(child->Name(), "Extra_")) engine::Destroy(child->GetObject());
      }
    }
  }
}

engine::Ref<NBackgroundActivityData> NBackgroundActivityController::BackgroundData() const {
  return data.As<NBackgroundActivityData>();
}
