/*
 * Loads the pictures of furniture when they are asked for. The store icon is kept on its object,
 * so callers who come during the load wait in a list and later ones are answered at once. The
 * parts of the locked and unlocked looks are found by id and streamed for each request, and the
 * caller gets the handle. A search by object id goes through the same icon path.
 */
#include "meta/furniture/chapter_object.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"

using engine::AssetHandle;
using engine::Ref;
using engine::Sprite;

void IndexedSpriteReference::Describe(engine::Type<IndexedSpriteReference>& type) {
  type.Field("idName", &IndexedSpriteReference::idName)
      .Field("id", &IndexedSpriteReference::id)
      .Field("sprite", &IndexedSpriteReference::sprite);
}

void ChapterObject::Describe(engine::Type<ChapterObject>& type) {
  type.Field("ObjectID", &ChapterObject::ObjectID)
      .Field("ObjectSprite", &ChapterObject::ObjectSprite)
      .Field("UnlockedSprites", &ChapterObject::UnlockedSprites)
      .Field("LockedSprites", &ChapterObject::LockedSprites);
}

void ChapterObject::LoadAsset(OnSprite onLoaded) {
  if (IsLoaded()) return onLoaded(icon_);
  // The caller joins the list before the load starts, so it is served even if the load should
  // finish at once.
  waitingForIcon_.Add(std::move(onLoaded));
  if (iconLoad_) return;
  iconLoad_ = ObjectSprite.Stream();
  iconLoad_->WhenDone({this, &ChapterObject::OnIconLoaded});
}

void ChapterObject::OnIconLoaded() {
  // Emptying iconLoad_ lets a later LoadAsset try again after a failure, since icon_ is then still
  // null.
  icon_ = std::exchange(iconLoad_, nullptr)->Result<Sprite>();
  if (!icon_) engine::LogError("Error al cargar el asset.");
  // The list is taken out before it is run, so a callback that asks again after a failure joins a
  // fresh list.
  std::exchange(waitingForIcon_, {}).Invoke(icon_);
}

AssetHandle ChapterObject::LoadUnlockedSprite(SpriteIds indexSprite, OnSprite onLoaded) {
  return LoadPart("LoadUnlockedSprite", UnlockedSprites, indexSprite, std::move(onLoaded));
}

AssetHandle ChapterObject::LoadLockedSprite(SpriteIds indexSprite, OnSprite onLoaded) {
  return LoadPart("LoadLockedSprite", LockedSprites, indexSprite, std::move(onLoaded));
}

// The load's callback keeps logPrefix as a view, so its text must outlive the load; both callers
// pass literals.
AssetHandle ChapterObject::LoadPart(std::string_view logPrefix,
                                    const std::vector<IndexedSpriteReference>& look, SpriteIds id,
                                    OnSprite onLoaded) {
  const auto part = std::ranges::find(look, id, &IndexedSpriteReference::id);
  if (part == look.end() || !part->IsValid()) {
    engine::LogWarning("{}, invalid or not found sprite reference: {}", logPrefix, engine::EnumName(id));
    // This runs before the method returns, so the caller's callback cannot count on having a
    // handle yet.
    onLoaded(nullptr);
    return nullptr;
  }
  AssetHandle handle = part->sprite.Stream();
  handle->WhenDone(
      {this, [load = handle.get(), logPrefix, name = part->idName, onLoaded = std::move(onLoaded)] {
         if (load->IsReleased()) return;
         const auto sprite = load->Result<Sprite>();
         if (!sprite) engine::LogError("{}, error loading sprite: {}", logPrefix, name);
         onLoaded(sprite);
       }});
  return handle;
}

void ChapterObjectsData::Describe(engine::Type<ChapterObjectsData>& type) {
  type.Field("ChapterObjects", &ChapterObjectsData::ChapterObjects)
      .Field("MaxObjectsInStore", &ChapterObjectsData::MaxObjectsInStore);
}

void ChapterObjectsData::GetChapterObjectSprite(const std::string& objectID,
                                                ChapterObject::OnSprite onLoaded) {
  const auto passOn = [onLoaded = std::move(onLoaded)](Ref<Sprite> icon) {
    icon ? onLoaded(icon) : engine::LogError("No se pudo cargar el sprite.");
  };
  // This tells whether the id exists, not whether an icon loaded; passOn logs a failed load. The
  // loop does not stop at a match, so two objects with one id can answer twice.
  bool found = false;
  for (const auto object : ChapterObjects) {
    if (object->ObjectID != objectID) continue;
    found = true;
    object->LoadAsset({this, passOn});
  }
  if (!found) engine::LogError("ChapterObject with ID {} not found.", objectID);
}
