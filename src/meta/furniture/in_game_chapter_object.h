#pragma once

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "meta/furniture/chapter_object.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

/// How a piece of furniture pops into its place: it grows to `FinalScale`, then settles at 1.
class InGameObjectConfiguration : public engine::Asset {
 public:
  static void Describe(engine::Type<InGameObjectConfiguration>& type);

  float FirstTimeScaling = 0;
  float FinalTimeScaling = 0;
  float FinalScale = 1;
  engine::Color InitialColor = engine::Color::White();
  engine::Color FinalColor = engine::Color::White();
  engine::Ref<engine::SceneObject> StarParticlePrefab;
  engine::Ease Ease = engine::Ease::OutQuad;
};

/// Shows one part of a piece of furniture.
struct IndexedSpriteRenderer {
  static void Describe(engine::Type<IndexedSpriteRenderer>& type);

  std::string indexName;
  SpriteIds indexSprite = SpriteIds::Main;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The holds on the sprite that shows, and on the one that is to replace it.
  engine::AssetHandle loadedSprite;
  engine::AssetHandle comingSprite;
};

enum class InGameChapterObjState { NotInitialized, Locked, Unlocked };

/// The place of one piece of furniture in the shop. It holds its sprites only while it is enabled.
class InGameChapterObject : public engine::Component {
 public:
  static void Describe(engine::Type<InGameChapterObject>& type);

  engine::Ref<ChapterObject> chapterObject;
  /// The pieces that its waiting look would cover. While one of them is bought and this one is not, the
  /// waiting look hides, so that nothing bought is covered by a piece still to come.
  std::vector<engine::Ref<ChapterObject>> waitingLookCovers;

  InGameChapterObjState State() const { return state_; }
  /// Loads that state's look, without the purchase animation.
  void SetState(InGameChapterObjState state);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnDataLoaded();
  void OnObjectPurchased(const std::string& objectID);
  void LoadPart(IndexedSpriteRenderer& part);
  bool CoversAPurchase() const;
  void ShowOrHideParts();
  void PlayPurchaseAnimation();
  void FinishPurchaseAnimation();

  InGameChapterObjState state_ = InGameChapterObjState::NotInitialized;
  std::vector<IndexedSpriteRenderer> indexedSpriteRenderers_;
  engine::Ref<InGameObjectConfiguration> configuration_;
  /// Its material carries the reveal. The object's own, unless one is given.
  engine::Ref<engine::SpriteRenderer> renderer_;
  engine::Ref<engine::Material> material_;
  float startTransition_ = 0;
};
