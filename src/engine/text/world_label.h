#pragma once

#include "engine/render/drawing/renderer.h"
#include "engine/text/any_label.h"

namespace engine {

/// Text in the world. Like a sprite's art, it has 100 of its own units to a unit of the world.
class WorldLabel : public Renderer, public AnyLabel {
 public:
  static void Describe(Type<WorldLabel>& type);

  Color color = Color::White();
  /// The box, in world units, with the object in its middle. Without one, the text is aligned on the object.
  Vec2 size;

  Color& TextColor() override { return color; }
  Component& AsComponent() override { return *this; }

  void Draw(DrawList& list) override;

 private:
  Rect TextBox() const override;
};

}  // namespace engine
