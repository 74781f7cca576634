/*
 * Adds a clear image as a child of the button, sized from `rectTransform` and `scaleMutiplier`.
 * OnCreate() settles which rect is measured and then calls Create(), which is also offered as an
 * operation of the type. DrawGizmos() only draws and needs `rectTransform` to be set.
 */
#include "foundation/kvx/scene/button_resizer.h"

#include "engine/render/lines/debug_lines.h"
#include "engine/ui/graphics/image.h"

namespace KVX_Framework {

using engine::Vec2;
using engine::Vec3;

void ButtonResizer::Describe(engine::Type<ButtonResizer>& type) {
  type.Field("scaleMutiplier", &ButtonResizer::scaleMutiplier)
      .Field("rectTransform", &ButtonResizer::rectTransform)
      .Operation("Create", &ButtonResizer::Create);
}

void ButtonResizer::OnCreate() {
  // A rect chosen beforehand is kept. This has to come before Create(), which reads the size
  // through it.
  if (!rectTransform) rectTransform = GetRectTransform();
  Create();
}

void ButtonResizer::Create() {
  const auto area = engine::SceneObject::CreateRect("ResizedButton", GetTransform());
  engine::RectTransform& rect = *area->GetTransform().AsRect();
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetSizeDelta(rectTransform->SizeDelta() * scaleMutiplier * 0.5F);
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
}

void ButtonResizer::DrawGizmos() const {
  auto corners = rectTransform->WorldCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the centre.
  const Vec2 center = (corners[0] + corners[2]) / 2.0F;
  for (Vec3& corner : corners) corner = Vec3(center, 0) + (corner - Vec3(center, 0)) * scaleMutiplier;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The remainder joins the last corner to the first, which closes the outline.
    engine::DebugLines::Draw(corners[i], corners[(i + 1) % corners.size()], {0, 1, 0, 1});
  }
}

}  // namespace KVX_Framework
