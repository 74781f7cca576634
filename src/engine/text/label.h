#pragma once

#include "engine/text/any_label.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Text on a canvas, set in its object's rectangle. It lets taps through unless `raycastTarget` is set.
class Label : public Graphic, public AnyLabel {
 public:
  static void Describe(Type<Label>& type);

  Label() { raycastTarget = false; }

  Color& TextColor() override { return color; }
  Component& AsComponent() override { return *this; }

  void Draw(DrawList& list, Color tint) override { DrawText(list, tint); }
  float PreferredWidth() override { return PreferredSize().x; }
  float PreferredHeight() override { return PreferredSize(TextBox().width).y; }
  std::string ShownText() override;

 private:
  Rect TextBox() const override { return Rectangle().GetRect(); }
};

}  // namespace engine
