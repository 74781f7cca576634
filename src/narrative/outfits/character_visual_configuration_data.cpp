/*
 * Describes the parts of an outfit field by field, and builds the extra decorations in the scene.
 * The descriptions nest as the data does: an outfit holds chunks, a chunk holds extra objects, and
 * both of these hold colours. Only Create touches the scene; the rest gives the engine names for
 * members and flags.
 */
#include "narrative/outfits/character_visual_configuration_data.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/transform.h"

// The unnamed parameter carries no value that is read; its type picks the overload. A new flag
// needs an entry here as well as in the enum, as nothing ties the two lists together.
std::vector<engine::EnumMember<BodyConfigMask>> ListMembers(BodyConfigMask) {
  using enum BodyConfigMask;
  return {{Hair, "Hair"},
          {Skin, "Skin"},
          {Cloth, "Cloth"},
          {SkinMovable, "SkinMovable"},
          {HairColor, "HairColor"},
          {Sprite, "Sprite"},
          {SkinSprite, "SkinSprite"},
          {HairWithoutColor, "HairWithoutColor"},
          {LayeredCloth, "LayeredCloth"},
          {ClothLayeredPositionOnly, "ClothLayeredPositionOnly"},
          {ClothLayeredSpriteOnly, "ClothLayeredSpriteOnly"},
          {ClothLayeredSortingOnly, "ClothLayeredSortingOnly"},
          {ClothHat, "ClothHat"},
          {Naked, "Naked"},
          {Item, "Item"},
          {FaceDeco, "FaceDeco"},
          {FaceDecoColor, "FaceDecoColor"}};
}

void SerializableColor::Describe(engine::Type<SerializableColor>& type) {
  using Self = SerializableColor;
  // The colour is described as four separate numbers, and not as an `engine::Color`.
  type.Field("R", &Self::R).Field("G", &Self::G).Field("B", &Self::B).Field("A", &Self::A);
}

void VisualConfigurationExtraObject::Describe(engine::Type<VisualConfigurationExtraObject>& type) {
  using Self = VisualConfigurationExtraObject;
  type.Field("sprite", &Self::sprite)
      .Field("sortingOrder", &Self::sortingOrder)
      .Field("positionOffSet", &Self::positionOffSet)
      .Field("rotationOffset", &Self::rotationOffset)
      .Field("localScale", &Self::localScale)
      .Field("color", &Self::color);
}

// Each call adds another object under the parent and hands back no reference to it, so calling
// twice leaves two decorations with the same name.
void VisualConfigurationExtraObject::Create(engine::Transform& parent) const {
  const auto renderer =
      engine::SceneObject::Create("Extra_NewRenderer", parent)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = sortingOrder;
  renderer->color = color.GetColor();
  // The position is set in the world, after the parenting, so the parent's place is not added:
  // with the parent at x = 5 and an offset of 2, the decoration stands at x = 2. It still follows
  // the parent when that moves later.
  renderer->GetTransform().SetPosition(positionOffSet);
  renderer->GetTransform().SetEulerAngles(rotationOffset);
  // Unlike the two values above, the scale is relative to the parent.
  renderer->GetTransform().SetLocalScale(localScale);
}

void VisualConfigurationChunkData::Describe(engine::Type<VisualConfigurationChunkData>& type) {
  using Self = VisualConfigurationChunkData;
  // The quoted names are separate from the C++ ones, so renaming a member does not by itself
  // change the described name.
  type.Field("targetObjectName", &Self::targetObjectName)
      .Field("sprite", &Self::sprite)
      .Field("color", &Self::color)
      .Field("enabled", &Self::enabled)
      .Field("sortingOrder", &Self::sortingOrder)
      .Field("positionOffSet", &Self::positionOffSet)
      .Field("rotationOffset", &Self::rotationOffset)
      .Field("localScale", &Self::localScale)
      .Field("extraObjects", &Self::extraObjects);
}

void CharacterVisualConfigurationData::Describe(engine::Type<CharacterVisualConfigurationData>& type) {
  using Self = CharacterVisualConfigurationData;
  type.Field("id", &Self::id)
      .Field("influence", &Self::influence)
      .Field("configurationName", &Self::configurationName)
      .Field("uniqueId", &Self::uniqueId)
      .Field("tag", &Self::tag)
      .Field("configurationChunks", &Self::configurationChunks);
}
