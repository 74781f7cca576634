#pragma once

#include <array>
#include <map>
#include <string>

#include "narrative/activities/n_activity_controller.h"
#include "narrative/outfits/character_visual_configuration_data.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class GlimCharacter;
class NBackgroundActivityData;

/// A character built of layered sprites, who can enter, leave and be dressed. A renderer's name tells its
/// layer by holding "Skin", "Cloth", "Hair", "Sprite_", "Item_" or "FaceDeco_".
class NActorActivityController : public NActivityController {
 public:
  using Chunk = VisualConfigurationChunkData;
  using Outfit = engine::Ref<CharacterVisualConfigurationData>;
  /// By the names of their objects.
  using Renderers = std::map<std::string, engine::Ref<engine::SpriteRenderer>>;

  static void Describe(engine::Type<NActorActivityController>& type);

  engine::Ref<engine::Animator> transitionAnimator;
  /// Plays poses and expressions.
  engine::Ref<engine::Animator> characterAnimator;
  engine::Color characterNarrativeColor{1, 127 / 255.0F, 78 / 255.0F, 1};
  engine::Ref<GlimCharacter> character;

  engine::Vec3 OriginalScale() const { return originalScale_; }

  virtual void TriggerAnimation(const std::string& triggerName);
  /// Without an animator, entering shows the actor and any other state hides it.
  void DoFadeAnimation(std::string_view stateName, std::string_view eventName);

  /// The first outfit does this; renderers that are added later are not seen.
  virtual void SetUpRenderers();
  /// Does nothing when the character's catalogue has no such outfit.
  virtual void LoadConfigurationByName(const std::string& configName);
  Outfit GetConfigById(int configId) const;
  /// The extra objects of outfits pile up until `CleanRenderersChilds`.
  virtual void LoadVisualConfig(Outfit outfit);
  /// Only records it, under whichever it has of skin, cloth, hair and hair colour.
  virtual void EquipConfiguration(Outfit outfit);
  virtual Outfit GetEquipedConfigByLayer(BodyConfigMask layer) const;
  void CleanRenderersChilds();

 protected:
  void OnCreate() override;

  // Each gives the renderer that the chunk names some of the chunk's values.
  void SetRenderer(const Chunk& chunk, const Renderers& renderers);
  void SetHairRenderer(const Chunk& chunk, const Renderers& renderers);
  void SetHairColorRenderer(const Chunk& chunk, const Renderers& renderers);
  void SetSkinRenderer(const Chunk& chunk, const Renderers& renderers);
  void SetRendererSkinOffset(const Chunk& chunk, const Renderers& renderers);
  void SetSkinSprite(const Chunk& chunk, const Renderers& renderers);
  virtual void SetLayeredCloth(const Chunk& chunk, const Renderers& renderers);
  virtual void SetHat(const Chunk& chunk, const Renderers& renderers);
  virtual void SetItem(const Chunk& chunk, const Renderers& renderers);
  virtual void SetFaceDecoration(const Chunk& chunk, const Renderers& renderers);
  virtual void SetFaceDecoColor(const Chunk& chunk, const Renderers& renderers);
  virtual void SetLayeredClothPosition(const Chunk& chunk, const Renderers& renderers);
  virtual void SetLayeredClothSorting(const Chunk& chunk, const Renderers& renderers);
  virtual void SetLayeredClothSprite(const Chunk& chunk, const Renderers& renderers);
  virtual void ClothNaked(const Chunk& chunk, const Renderers& renderers);

 private:
  struct Category {
    std::string_view word;
    Renderers* renderers;
  };

  /// In the order in which they are searched.
  std::array<Category, 6> Categories();
  void Dress(const Chunk& chunk, BodyLayers influence);
  void DressInCloth(const Chunk& chunk, BodyLayers influence);
  void AddExtraObjects(const Chunk& chunk);

  Renderers skinRenderers_;
  Renderers clothRenderers_;
  Renderers hairRenderers_;
  Renderers spriteRenderers_;
  Renderers itemRenderers_;
  Renderers faceDecoRenderers_;
  bool renderersInitialized_ = false;
  std::map<BodyConfigMask, Outfit> equipedConfigurations_;
  engine::Vec3 originalScale_{1};
};

class NBackgroundActivityController final : public NActorActivityController {
 public:
  engine::Ref<NBackgroundActivityData> BackgroundData() const;
};
