/*
 * Holds the data of one outfit as a tree: the outfit has chunks, each aimed at a renderer by name,
 * and a chunk may carry extra objects to be created beside its own sprite. One set of flags on the
 * outfit covers all its chunks. Apart from creating an extra object, the types only store values.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/types/flags.h"

namespace engine {
// Declaring these names is enough for the references and parameters below.
class Sprite;
class Transform;
}  // namespace engine

/// What an outfit changes of an actor.
enum class BodyConfigMask {
  // Each value is a bit of its own, so they can be joined: Hair with Cloth is 1 + 4 = 5.
  Hair = 1,
  Skin = 2,
  Cloth = 4,
  SkinMovable = 8,
  HairColor = 16,
  Sprite = 32,
  SkinSprite = 64,
  HairWithoutColor = 128,
  LayeredCloth = 256,
  ClothLayeredPositionOnly = 512,
  ClothLayeredSpriteOnly = 1024,
  ClothLayeredSortingOnly = 2048,
  ClothHat = 4096,
  Naked = 8192,
  Item = 16384,
  FaceDeco = 32768,
  // The next free bit is 131072.
  FaceDecoColor = 65536,
};
using BodyLayers = engine::Flags<BodyConfigMask>;

std::vector<engine::EnumMember<BodyConfigMask>> ListMembers(BodyConfigMask);

struct SerializableColor {
  static void Describe(engine::Type<SerializableColor>& type);

  // Not explicit, so an `engine::Color` converts by itself; with no argument the colour is white,
  // which is what the structs below start with.
  SerializableColor(engine::Color color = engine::Color::White())
      : R(color.r), G(color.g), B(color.b), A(color.a) {}
  engine::Color GetColor() const { return {R, G, B, A}; }

  float R, G, B, A;
};

/// A decoration that an outfit hangs on a renderer. Its position and rotation are in the world.
struct VisualConfigurationExtraObject {
  static void Describe(engine::Type<VisualConfigurationExtraObject>& type);

  engine::Ref<engine::Sprite> sprite;
  int sortingOrder = 0;
  engine::Vec3 positionOffSet{0};
  engine::Vec3 rotationOffset{0};
  // Starts at one, since a scale of zero would leave nothing to see.
  engine::Vec3 localScale{1};
  SerializableColor color;

  void Create(engine::Transform& parent) const;
};

/// What an outfit has for one renderer. The outfit's influence decides which of these count.
struct VisualConfigurationChunkData {
  static void Describe(engine::Type<VisualConfigurationChunkData>& type);

  std::string targetObjectName;
  engine::Ref<engine::Sprite> sprite;
  SerializableColor color;
  // Off unless the data says otherwise.
  bool enabled = false;
  int sortingOrder = 0;
  engine::Vec3 positionOffSet{0};
  engine::Vec3 rotationOffset{0};
  engine::Vec3 localScale{1};
  std::vector<VisualConfigurationExtraObject> extraObjects;
};

/// One outfit.
class CharacterVisualConfigurationData final : public engine::Asset {
 public:
  using Chunks = std::vector<VisualConfigurationChunkData>;

  static void Describe(engine::Type<CharacterVisualConfigurationData>& type);

  CharacterVisualConfigurationData() = default;
  // Leaves `influence`, `uniqueId` and `tag` at their defaults; a caller that needs them sets them
  // afterwards.
  CharacterVisualConfigurationData(int id, std::string name, Chunks chunks)
      : id(id), configurationName(std::move(name)), configurationChunks(std::move(chunks)) {}

  int id = 0;
  BodyLayers influence;
  std::string configurationName;
  std::string uniqueId;
  std::string tag;
  Chunks configurationChunks;
};
