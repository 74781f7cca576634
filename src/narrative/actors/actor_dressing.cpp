/*
 * Puts a chunk, the look of one named body part, onto an actor's sprite renderers. `Dress` uses
 * the influence mask to choose the setters and the chunk's target name to choose the renderer
 * within a group. The setters differ mainly in the flags they hand to `Apply`, which writes those
 * values and leaves the others as they were. They fetch the renderer with `at`, so the name must
 * be known to the group; `Dress` and `DressInCloth` check that beforehand.
 */
#include "engine/core/strings.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "narrative/actors/n_actor_activity_controller.h"

using Actor = NActorActivityController;
using enum BodyConfigMask;

namespace {

/// The values of a chunk.
enum Value { kShown = 1, kPicture = 2, kOrder = 4, kColor = 8, kPose = 16, kScale = 32 };

// `values` is a sum of `Value` bits. For example `kShown | kColor` is 9: it sets whether the
// object is active and its color, but leaves picture, order, pose and scale alone.
void Apply(const Actor::Chunk& chunk, const Actor::Renderers& renderers, int values) {
  engine::SpriteRenderer& renderer = *renderers.at(chunk.targetObjectName);
  if (values & kShown) renderer.GetObject().SetActive(chunk.enabled);
  if (values & kPicture) renderer.sprite = chunk.sprite;
  if (values & kOrder) renderer.sortingOrder = chunk.sortingOrder;
  if (values & kColor) renderer.color = chunk.color.GetColor();
  if (values & kScale) renderer.GetTransform().SetLocalScale(chunk.localScale);
  if (values & kPose) {
    renderer.GetTransform().SetLocalPosition(chunk.positionOffSet);
    renderer.GetTransform().SetLocalEulerAngles(chunk.rotationOffset);
  }
}

}  // namespace

void Actor::Dress(const Chunk& chunk, BodyLayers influence) {
  const auto applies = [&](BodyConfigMask layer, const Renderers& renderers) {
    return influence.Has(layer) && renderers.contains(chunk.targetObjectName);
  };
  // `Sprite` counts only when it is the whole influence. Mixed with other layers it is ignored,
  // and the group `spriteRenderers_` is not touched.
  if (influence == Sprite && applies(Sprite, spriteRenderers_)) return SetRenderer(chunk, spriteRenderers_);
  // These tests do not exclude each other: several layers may write to the same renderer, and the
  // later one wins. `Hair` alone keeps the old color for a chunk without a sprite, but `Hair` with
  // `HairColor` writes the color after all.
  if (applies(Hair, hairRenderers_)) SetRenderer(chunk, hairRenderers_);
  if (applies(HairWithoutColor, hairRenderers_)) SetHairRenderer(chunk, hairRenderers_);
  if (applies(HairColor, hairRenderers_)) SetHairColorRenderer(chunk, hairRenderers_);
  if (applies(Skin, skinRenderers_)) SetSkinRenderer(chunk, skinRenderers_);
  if (applies(SkinMovable, skinRenderers_)) SetRendererSkinOffset(chunk, skinRenderers_);
  if (applies(SkinSprite, skinRenderers_)) SetSkinSprite(chunk, skinRenderers_);
  if (applies(Item, itemRenderers_)) SetItem(chunk, itemRenderers_);
  if (applies(FaceDeco, faceDecoRenderers_)) SetFaceDecoration(chunk, faceDecoRenderers_);
  if (applies(FaceDecoColor, faceDecoRenderers_)) SetFaceDecoColor(chunk, faceDecoRenderers_);
  // A name in the face decoration group never reaches the clothes, even when the influence holds
  // no face decoration layer.
  if (!faceDecoRenderers_.contains(chunk.targetObjectName)) DressInCloth(chunk, influence);
}

void Actor::DressInCloth(const Chunk& chunk, BodyLayers influence) {
  if (!clothRenderers_.contains(chunk.targetObjectName)) return;
  // A hat goes before `Naked`, and both end the work. With `ClothHat` set, a chunk whose name
  // lacks "_hat_" therefore changes nothing. Plain cloth carries on to the layered cases below.
  if (influence.Has(Cloth)) {
    if (influence.Has(ClothHat)) return SetHat(chunk, clothRenderers_);
    if (influence.Has(Naked)) return ClothNaked(chunk, clothRenderers_);
    SetRenderer(chunk, clothRenderers_);
  }
  // Already covers position, picture and order, so the three narrower cases are skipped.
  if (influence.Has(LayeredCloth)) return SetLayeredCloth(chunk, clothRenderers_);
  if (influence.Has(ClothLayeredPositionOnly)) SetLayeredClothPosition(chunk, clothRenderers_);
  if (influence.Has(ClothLayeredSpriteOnly)) SetLayeredClothSprite(chunk, clothRenderers_);
  if (influence.Has(ClothLayeredSortingOnly)) SetLayeredClothSorting(chunk, clothRenderers_);
}

void Actor::SetRenderer(const Chunk& chunk, const Renderers& renderers) {
  // A chunk without a sprite clears the picture but keeps the renderer's color. The flags come to
  // 23 without a sprite and 31 with one.
  Apply(chunk, renderers, kShown | kPicture | kOrder | kPose | (chunk.sprite ? kColor : 0));
}

void Actor::SetHairRenderer(const Chunk& chunk, const Renderers& renderers) {
  // Leaves out color and order, so a new hairstyle keeps the tint it had.
  Apply(chunk, renderers, kShown | kPicture | kPose);
}

void Actor::SetHairColorRenderer(const Chunk& chunk, const Renderers& renderers) {
  Apply(chunk, renderers, kColor);
}

void Actor::SetSkinRenderer(const Chunk& chunk, const Renderers& renderers) {
  Apply(chunk, renderers, kShown | kColor);
}

void Actor::SetRendererSkinOffset(const Chunk& chunk, const Renderers& renderers) {
  Apply(chunk, renderers, kPose);
}

void Actor::SetSkinSprite(const Chunk& chunk, const Renderers& renderers) {
  Apply(chunk, renderers, kPicture);
}

void Actor::SetLayeredCloth(const Chunk& chunk, const Renderers& renderers) {
  // Without a sprite the layer stays as it is, whereas `SetRenderer` alone would clear its
  // picture.
  if (chunk.sprite) SetRenderer(chunk, renderers);
}

void Actor::SetHat(const Chunk& chunk, const Renderers& renderers) {
  if (!engine::Contains(chunk.targetObjectName, "_hat_")) return;
  // Writes the scale too, which `SetRenderer` does not, and leaves the color alone.
  Apply(chunk, renderers, kShown | kPicture | kOrder | kPose | kScale);
}

void Actor::SetItem(const Chunk& chunk, const Renderers& renderers) {
  // Without `kShown` an item that is switched off stays off, even though it gets a new picture.
  // The same holds for `SetFaceDecoration`.
  Apply(chunk, renderers, kPicture | kOrder | kPose | kScale);
}

void Actor::SetFaceDecoration(const Chunk& chunk, const Renderers& renderers) {
  Apply(chunk, renderers, kPicture | kOrder | kPose);
}

void Actor::SetFaceDecoColor(const Chunk& chunk, const Renderers& renderers) {
  Apply(chunk, renderers, kColor);
}

void Actor::SetLayeredClothPosition(const Chunk& chunk, const Renderers& renderers) {
  if (chunk.sprite) Apply(chunk, renderers, kPose);
}

void Actor::SetLayeredClothSorting(const Chunk& chunk, const Renderers& renderers) {
  if (chunk.sprite) Apply(chunk, renderers, kOrder);
}

void Actor::SetLayeredClothSprite(const Chunk& chunk, const Renderers& renderers) {
  if (chunk.sprite) Apply(chunk, renderers, kPicture);
}

void Actor::ClothNaked(const Chunk& chunk, const Renderers& renderers) {
  // Takes away just the picture. The object stays active and keeps its order and pose.
  renderers.at(chunk.targetObjectName)->sprite = nullptr;
}
