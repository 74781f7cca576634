#pragma once

#include "engine/scene/component.h"
#include "pipkin/template/skins/skin_database.h"

namespace engine {
class Sprite;
}

namespace Pipkin {

/// The plainest kind of skin: a picture.
struct SpriteSkinData final : AbstractSkinData {
  static void Describe(engine::Type<SpriteSkinData>& type);

  engine::Ref<engine::Sprite> sprite;
};

class SpriteSkinDatabase final : public GenericSkinDatabase<SpriteSkinData> {};

/// Shows the selected picture on the image of its object.
class SelectedSkinImage final : public engine::Component {
  void OnStart() override;
  void Redraw();
};

}  // namespace Pipkin
