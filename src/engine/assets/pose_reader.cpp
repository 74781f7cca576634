/*
 * Reads where an object stands from its JSON, for plain and rectangle transforms. `WantsRect`
 * decides which kind the object is made with, and `ReadPose` then fills it, starting a rectangle
 * from a full stretch over its parent and changing only what is written.
 */
#include "engine/assets/pose_reader.h"

#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// Fractions of the parent from its bottom left corner: "top-left" is x 0, y 1 for both corners, a
// point, while "stretch" runs from 0, 0 to 1, 1.
struct NamedAnchor {
  std::string_view name;
  float minX, minY, maxX, maxY;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1, 0, 1},           {"top", 0.5, 1, 0.5, 1},
    {"top-right", 1, 1, 1, 1},          {"left", 0, 0.5, 0, 0.5},
    {"center", 0.5, 0.5, 0.5, 0.5},     {"right", 1, 0.5, 1, 0.5},
    {"bottom-left", 0, 0, 0, 0},        {"bottom", 0.5, 0, 0.5, 0},
    {"bottom-right", 1, 0, 1, 0},       {"stretch-top", 0, 1, 1, 1},
    {"stretch-middle", 0, 0.5, 1, 0.5}, {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-center", 0.5, 0, 0.5, 1},
    {"stretch-right", 1, 0, 1, 1},      {"stretch", 0, 0, 1, 1},
};

Vec4 ReadAnchors(const Reader& in) {
  if (!in.IsText()) return Read<Vec4>(in);
  for (const auto& [name, minX, minY, maxX, maxY] : kAnchors) {
    if (name == in.Text()) return {minX, minY, maxX, maxY};
  }
  in.Expected("an anchor such as \"top-left\" or \"stretch\"");
}

void ReadRect(const Reader& in, RectTransform& rect) {
  in.AllowOnly({"anchor", "pivot", "margins", "size", "position"});
  if (const auto anchor = in.Find("anchor")) {
    const Vec4 anchors = ReadAnchors(*anchor);
    rect.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  } else if (in.Find("size")) {
    // Without an anchor, a size is measured from the parent's centre point; under the default
    // stretch it would be added to the parent's size.
    rect.SetAnchors(Vec2(0.5), Vec2(0.5));
  }
  if (const auto pivot = in.Find("pivot")) rect.SetPivot(Read<Vec2>(*pivot));
  if (const auto margins = in.Find("margins")) {
    const auto sides = Read<Vec4>(*margins);
    // Margins are left, top, right, bottom: 10, 20, 30, 40 gives offsets 10, 40 at the bottom left
    // and -30, -20 at the top right.
    rect.SetOffsets({sides[0], sides[3]}, {-sides[2], -sides[1]});
  }
  if (const auto size = in.Find("size")) rect.SetSizeDelta(Read<Vec2>(*size));
  if (const auto position = in.Find("position")) rect.SetAnchoredPosition(Read<Vec2>(*position));
}

Vec3 ReadScale(const Reader& in) {
  Vec3 scale(in.IsNumber() ? Read<float>(in) : 1);
  if (!in.IsNumber()) ReadValue(in, scale);
  return scale;
}

}  // namespace

bool WantsRect(const Reader& in, Transform& parent) {
  // Under a rectangle, writing "position" without "rect" asks for a plain transform.
  return in.Find("rect") || (parent.AsRect() && !in.Find("position"));
}

void ReadPose(const Reader& in, Transform& transform) {
  if (RectTransform* rect = transform.AsRect()) {
    rect->SetAnchors(Vec2(0), Vec2(1));
    rect->SetSizeDelta(Vec2(0));
    if (const auto authored = in.Find("rect")) ReadRect(*authored, *rect);
  }
  if (const auto position = in.Find("position")) transform.SetLocalPosition(Read<Vec3>(*position));
  if (const auto rotation = in.Find("rotation")) {
    // A single number turns the object about z.
    transform.SetLocalEulerAngles(rotation->IsNumber() ? Vec3(0, 0, rotation->Number())
                                                       : Read<Vec3>(*rotation));
  }
  if (const auto scale = in.Find("scale")) transform.SetLocalScale(ReadScale(*scale));
}

}  // namespace engine
