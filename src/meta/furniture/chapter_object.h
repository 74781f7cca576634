#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/streaming.h"

namespace engine {
class Sprite;
}

/// The parts that a piece of furniture may be drawn in.
enum class SpriteIds { Main, SubSprite_1, SubSprite_2, SubSprite_3, SubSprite_4, SubSprite_5, SubSprite_6 };

struct IndexedSpriteReference {
  static void Describe(engine::Type<IndexedSpriteReference>& type);

  /// For messages.
  std::string idName;
  SpriteIds id = SpriteIds::Main;
  engine::AssetReference sprite;

  bool IsValid() const { return sprite.IsSet(); }
};

/// One piece of furniture: its id, its picture in the store, and how its place looks before and after.
class ChapterObject : public engine::Asset {
 public:
  /// Gets none when the sprite could not be loaded.
  using OnSprite = engine::Callback<engine::Ref<engine::Sprite>>;

  static void Describe(engine::Type<ChapterObject>& type);

  std::string ObjectID;
  engine::AssetReference ObjectSprite;
  std::vector<IndexedSpriteReference> UnlockedSprites;
  std::vector<IndexedSpriteReference> LockedSprites;

  /// The store's icon. It is loaded once for all who ask, and kept.
  void LoadAsset(OnSprite onLoaded);
  engine::Ref<engine::Sprite> GetLoadedAsset() const { return icon_; }
  bool IsLoaded() const { return bool(icon_); }

  // Each starts a load that the caller must release; one that is released early never answers.
  // For a part that the look lacks they answer at once, and give null.
  engine::AssetHandle LoadUnlockedSprite(SpriteIds indexSprite, OnSprite onLoaded);
  engine::AssetHandle LoadLockedSprite(SpriteIds indexSprite, OnSprite onLoaded);

 private:
  void OnIconLoaded();
  engine::AssetHandle LoadPart(std::string_view logPrefix, const std::vector<IndexedSpriteReference>& look,
                               SpriteIds id, OnSprite onLoaded);

  engine::Ref<engine::Sprite> icon_;
  /// Set only while the icon is on its way.
  engine::AssetHandle iconLoad_;
  engine::Event<engine::Ref<engine::Sprite>> waitingForIcon_;
};

class ChapterObjectsData : public engine::Asset {
 public:
  static void Describe(engine::Type<ChapterObjectsData>& type);

  std::vector<engine::Ref<ChapterObject>> ChapterObjects;
  int MaxObjectsInStore = 4;

  /// Hands over the icon of each object with that id. A failure is logged, and not handed over.
  void GetChapterObjectSprite(const std::string& objectID, ChapterObject::OnSprite onLoaded);
};
