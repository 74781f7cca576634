#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace Flowkit {

class SayDialog;

/// Someone who speaks. It is only data, so a template will do.
class Character : public engine::Component {
 public:
  static void Describe(engine::Type<Character>& type);

  /// Shown translated when it is the key of a text.
  std::string nameText;
  engine::Color nameColor = engine::Color::White();
  std::vector<engine::Ref<engine::Sprite>> portraits;
  /// The dialog that it speaks in; none is the default one.
  engine::Ref<SayDialog> setSayDialog;

  /// The first one whose name ends so, or none.
  engine::Ref<engine::Sprite> FindPortrait(std::string_view suffix) const;
};

}  // namespace Flowkit
