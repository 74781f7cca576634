/*
 * Tells the engine's type description which fields the view structs have and under which names.
 * View holds lists of the other two, so the three descriptions together give the shape of one
 * answer. A member added to a struct needs an entry here as well, or the description lacks it.
 */
#include "drive/view.h"

namespace drive {

void ButtonView::Describe(engine::Type<ButtonView>& type) {
  type.Field("name", &ButtonView::name)
      .Field("text", &ButtonView::text)
      .Field("x", &ButtonView::x)
      .Field("y", &ButtonView::y);
}

void TileView::Describe(engine::Type<TileView>& type) {
  type.Field("kind", &TileView::kind)
      .Field("layer", &TileView::layer)
      .Field("free", &TileView::free)
      .Field("underInterface", &TileView::underInterface)
      .Field("effect", &TileView::effect)
      .Field("x", &TileView::x)
      .Field("y", &TileView::y);
}

void View::Describe(engine::Type<View>& type) {
  type.Field("scene", &View::scene)
      .Field("windows", &View::windows)
      .Field("popups", &View::popups)
      .Field("dialogue", &View::dialogue)
      .Field("texts", &View::texts)
      .Field("buttons", &View::buttons)
      .Field("tiles", &View::tiles)
      .Field("dock", &View::dock);
}

}  // namespace drive
