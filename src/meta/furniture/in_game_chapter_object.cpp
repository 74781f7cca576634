/*
 * Keeps a piece of furniture in the look that matches the saved record. Enabling it leads, at once
 * or when the save has loaded, to SetState, which starts a sprite load for each part and then
 * decides whether the parts show. After that, the piece's own purchase changes the state and plays
 * the pop, while another's only repeats the decision to show or hide. Disabling drops the
 * subscriptions and the sprite holds, so the next enable starts afresh.
 */
#include "meta/furniture/in_game_chapter_object.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/render/materials/material.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "meta/furniture/chapters_object_controller.h"

using engine::Tweens;
using Inventory = ChaptersObjectController;

namespace {

constexpr const char* kTransitionValue = "_TransitionValue";

// The handle is cleared as its hold is given up, so a repeated call finds null and does nothing.
void Release(engine::AssetHandle& handle) {
  if (handle) std::exchange(handle, nullptr)->Release();
}

}  // namespace

void InGameObjectConfiguration::Describe(engine::Type<InGameObjectConfiguration>& type) {
  type.Field("FirstTimeScaling", &InGameObjectConfiguration::FirstTimeScaling)
      .Field("FinalTimeScaling", &InGameObjectConfiguration::FinalTimeScaling)
      .Field("FinalScale", &InGameObjectConfiguration::FinalScale)
      .Field("InitialColor", &InGameObjectConfiguration::InitialColor)
      .Field("FinalColor", &InGameObjectConfiguration::FinalColor)
      .Field("StarParticlePrefab", &InGameObjectConfiguration::StarParticlePrefab)
      .Field("Ease", &InGameObjectConfiguration::Ease);
}

void IndexedSpriteRenderer::Describe(engine::Type<IndexedSpriteRenderer>& type) {
  type.Field("indexName", &IndexedSpriteRenderer::indexName)
      .Field("indexSprite", &IndexedSpriteRenderer::indexSprite)
      .Field("spriteRenderer", &IndexedSpriteRenderer::spriteRenderer);
}

void InGameChapterObject::Describe(engine::Type<InGameChapterObject>& type) {
  type.Field("chapterObject", &InGameChapterObject::chapterObject)
      .Field("waitingLookCovers", &InGameChapterObject::waitingLookCovers)
      .Field("indexedSpriteRenderers", &InGameChapterObject::indexedSpriteRenderers_)
      .Field("configuration", &InGameChapterObject::configuration_)
      .Field("renderer", &InGameChapterObject::renderer_);
}

void InGameChapterObject::OnEnable() {
  // OnDisable has given up the sprites, so the old state must be forgotten too. Otherwise SetState
  // would find the state unchanged and load nothing.
  state_ = InGameChapterObjState::NotInitialized;
  if (Inventory::Instance && Inventory::Instance->IsDataLoaded()) return OnDataLoaded();
  Inventory::OnDataLoaded.Add(this, &InGameChapterObject::OnDataLoaded);
}

void InGameChapterObject::OnStart() {
  if (!renderer_) renderer_ = GetComponent<engine::SpriteRenderer>();
  material_ = renderer_->OwnMaterial();
  // Read before the purchase animation moves the value, so that FinishPurchaseAnimation can put it
  // back.
  startTransition_ = material_->GetFloat(kTransitionValue);
}

void InGameChapterObject::OnDisable() {
  for (auto& part : indexedSpriteRenderers_) {
    Release(part.comingSprite);
    Release(part.loadedSprite);
  }
  Inventory::OnDataLoaded.RemoveAllOf(this);
  Inventory::OnObjectPurchased.RemoveAllOf(this);
}

void InGameChapterObject::OnDataLoaded() {
  Inventory::OnDataLoaded.RemoveAllOf(this);
  Inventory::OnObjectPurchased.Add(this, &InGameChapterObject::OnObjectPurchased);
  const bool owned = Inventory::Instance->IsObjectPurchased(*chapterObject);
  SetState(owned ? InGameChapterObjState::Unlocked : InGameChapterObjState::Locked);
}

void InGameChapterObject::OnObjectPurchased(const std::string& objectID) {
  if (objectID != chapterObject->ObjectID) return ShowOrHideParts();
  SetState(InGameChapterObjState::Unlocked);
  // There is no material until OnStart has run; a purchase before that changes the look without
  // the pop.
  if (material_) PlayPurchaseAnimation();
}

void InGameChapterObject::SetState(InGameChapterObjState state) {
  using enum InGameChapterObjState;
  // The new state is stored before any loading because LoadPart and CoversAPurchase read it. A
  // repeated state loads nothing.
  if (std::exchange(state_, state) == state || state == NotInitialized) return;
  if (state != Locked && state != Unlocked) {
    return engine::LogError("Unknown chapter object state: {}", engine::EnumName(state));
  }
  if (indexedSpriteRenderers_.empty()) {
    engine::LogError("No sprite renderers assigned to InGameChapterObject: {}", chapterObject->ObjectID);
  }
  for (auto& part : indexedSpriteRenderers_) LoadPart(part);
  ShowOrHideParts();
}

void InGameChapterObject::LoadPart(IndexedSpriteRenderer& part) {
  // A load still pending for the previous state loses its hold here, while the sprite on show
  // keeps its own until the new one arrives.
  Release(part.comingSprite);
  const ChapterObject::OnSprite show{this, [&part](engine::Ref<engine::Sprite> sprite) {
                                       // After this release loadedSprite is null, so the swap
                                       // hands it the new hold and leaves comingSprite empty.
                                       Release(part.loadedSprite);
                                       std::swap(part.loadedSprite, part.comingSprite);
                                       part.spriteRenderer->sprite = sprite;
                                     }};
  part.comingSprite = state_ == InGameChapterObjState::Unlocked
                          ? chapterObject->LoadUnlockedSprite(part.indexSprite, show)
                          : chapterObject->LoadLockedSprite(part.indexSprite, show);
}

bool InGameChapterObject::CoversAPurchase() const {
  // While this piece is Locked and a covered piece is bought, the parts hide; once this piece is
  // bought too, the state test fails and they show again. With an empty list they stay shown.
  return state_ == InGameChapterObjState::Locked && std::ranges::any_of(waitingLookCovers, [](auto piece) {
           return Inventory::Instance->IsObjectPurchased(*piece);
         });
}

void InGameChapterObject::ShowOrHideParts() {
  const bool shown = !CoversAPurchase();
  for (const auto& part : indexedSpriteRenderers_) part.spriteRenderer->SetEnabled(shown);
}

void InGameChapterObject::PlayPurchaseAnimation() {
  const InGameObjectConfiguration& pop = *configuration_;
  GetTransform().SetLocalScale(engine::Vec3(0));
  material_->SetColor("_SolidColor", pop.InitialColor);
  // With a FinalScale of 1.2 and times of 0.3 and 0.1, the scale grows from 0 to 1.2 in 0.3 while
  // the transition runs to 1, then settles at 1 in 0.1, and the callback follows.
  Tweens::NewSequence(this)
      .Append(Tweens::Scale(GetTransform(), pop.FinalScale, pop.FirstTimeScaling).SetEase(pop.Ease))
      .Join(Tweens::MaterialFloat(material_, kTransitionValue, 1, pop.FirstTimeScaling))
      .Append(Tweens::Scale(GetTransform(), 1, pop.FinalTimeScaling).SetEase(pop.Ease))
      .AppendCallback({this, &InGameChapterObject::FinishPurchaseAnimation});
}

void InGameChapterObject::FinishPurchaseAnimation() {
  engine::Instantiate(configuration_->StarParticlePrefab, GetTransform().Position(),
                      engine::Quat(1, 0, 0, 0));
  material_->SetFloat(kTransitionValue, startTransition_);
}
