#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Canvas;
class DrawList;
class Material;

/// What a rectangle shows on a canvas, and what catches the pointer there. An object has at most one.
/// By itself it draws nothing, which makes an invisible area that takes taps.
class Graphic : public UiComponent {
 public:
  static void Describe(Type<Graphic>& type);

  Graphic() : UiComponent(Role::Graphic) {}

  Color color = Color::White();
  /// Whether it catches the pointer, however transparent it is.
  bool raycastTarget = true;
  /// How far beyond its rectangle it catches the pointer.
  float raycastPadding = 0;
  /// None is the plain sprite material.
  Ref<Material> material;

  /// The nearest canvas at or above it.
  Ref<Canvas> GetCanvas() const;

  /// Adds its shapes in the local units of `Rectangle().GetRect()`; the list's transform and material are
  /// set. `tint` is what groups and controls above impose: multiply every colour by it, `color` included.
  virtual void Draw(DrawList& /*list*/, Color /*tint*/) {}

  /// The size that layout gives it when it can. The height is that for the rectangle's present width. Both
  /// may be asked every frame.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight() { return 0; }

  /// Whether the pointer at this local point is on it.
  virtual bool Covers(Vec2 local) const;

  /// The words that a player reads on it, without tags.
  virtual std::string ShownText() { return {}; }
};

}  // namespace engine
