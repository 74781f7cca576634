/*
 * Keeps an image in step with the selected sprite skin, drawing once at start and again on
 * SkinSelected.
 */
#include "pipkin/template/skins/sprite_skins.h"

#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/skins/skin_controller.h"

namespace Pipkin {

void SpriteSkinData::Describe(engine::Type<SpriteSkinData>& type) {
  type.Base<AbstractSkinData>().Field("sprite", &SpriteSkinData::sprite);
}

void SelectedSkinImage::OnStart() {
  SkinController::SkinSelected.Add(this, &SelectedSkinImage::Redraw);
  Redraw();
}

void SelectedSkinImage::Redraw() {
  const ISkinData* skin = SkinController::Instance()->GetSelectedSkin<SpriteSkinDatabase>();
  // With no selected skin the image keeps its sprite. The cast holds because SpriteSkinDatabase
  // stores SpriteSkinData.
  if (skin) GetComponent<engine::Image>()->sprite = static_cast<const SpriteSkinData*>(skin)->sprite;
}

}  // namespace Pipkin
