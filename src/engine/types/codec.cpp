/*
 * Reads vectors, rectangles, colours, references and integer map keys, and writes the first three
 * back as objects. Each geometric type lists its parts by name, and `ReadParts` and `WriteParts`
 * work through that list, so the names and their order are the format. Parts that the input leaves
 * out keep the value they had.
 */
#include "engine/types/codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/types/container_codecs.h"

namespace engine {
namespace {

template <class V>
using Parts = std::initializer_list<std::pair<std::string_view, V*>>;

/// Reads a list of at least `required` parts, or an object with any of them.
template <class V>
void ReadParts(const Reader& in, Parts<V> parts, std::size_t required) {
  // An object may leave out any member, and `required` does not count here: {"y": 2} sets y and
  // leaves x.
  if (in.IsObject()) {
    for (const auto& [name, part] : parts) {
      if (const auto member = in.Find(name)) Codec<V>::Read(*member, *part);
    }
    return;
  }
  // Whatever is not a list becomes an empty one, which the size check then turns down.
  const auto items = in.IsArray() ? in.Items() : std::vector<Reader>{};
  if (items.size() < required || items.size() > parts.size()) {
    // The loop below indexes `parts` by item, so it counts on this call not to return.
    in.Expected(fmt::format("a list of {} numbers", parts.size()));
  }
  for (std::size_t i = 0; i < items.size(); ++i) Codec<V>::Read(items[i], *parts.begin()[i].second);
}

template <class V>
void WriteParts(const Writer& out, std::initializer_list<std::pair<std::string_view, V>> parts) {
  out.BeginObject();
  for (const auto& [name, part] : parts) Codec<V>::Write(out.Member(name), part);
}

}  // namespace

void ReadValue(const Reader& in, Vec2& value) { ReadParts<float>(in, {{"x", &value.x}, {"y", &value.y}}, 2); }

// [3, 4] sets x and y and leaves z as it was.
void ReadValue(const Reader& in, Vec3& value) {
  ReadParts<float>(in, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}}, 2);
}

void ReadValue(const Reader& in, Vec4& value) {
  ReadParts<float>(in, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}, {"w", &value.w}}, 4);
}

void ReadValue(const Reader& in, Vec2Int& value) {
  ReadParts<int>(in, {{"x", &value.x}, {"y", &value.y}}, 2);
}

void ReadValue(const Reader& in, Rect& value) {
  ReadParts<float>(in, {{"x", &value.x}, {"y", &value.y}, {"width", &value.width}, {"height", &value.height}},
                   4);
}

void ReadValue(const Reader& in, Color& value) {
  if (!in.IsText()) {
    // Three numbers are enough; alpha then stays as it was.
    return ReadParts<float>(in, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}}, 3);
  }
  const auto color = Color::Parse(in.Text());
  if (!color) in.Expected("a colour such as \"#5b3a2e\"");
  value = *color;
}

void WriteValue(const Writer& out, Vec2 value) { WriteParts<float>(out, {{"x", value.x}, {"y", value.y}}); }

void WriteValue(const Writer& out, Vec3 value) {
  WriteParts<float>(out, {{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

void WriteValue(const Writer& out, Vec4 value) {
  WriteParts<float>(out, {{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

void WriteValue(const Writer& out, Vec2Int value) { WriteParts<int>(out, {{"x", value.x}, {"y", value.y}}); }

void WriteValue(const Writer& out, Rect value) {
  WriteParts<float>(out, {{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}});
}

void WriteValue(const Writer& out, Color value) {
  WriteParts<float>(out, {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

// Null gives an empty id, an object is made into an inline asset, and text is resolved; the last
// two are handed the type that the field calls for.
ObjectId ReadReference(const Reader& in, std::string_view cppName) {
  if (in.IsNull()) return {};
  const TypeInfo& wanted = RequireType(ContentName(cppName), in);
  if (in.IsObject()) return in.Resolver().MakeInline(wanted, in).Id();
  return in.Resolver().Resolve(in.Text(), wanted, in).Id();
}

std::int64_t ParseIntegerKey(std::string_view key, const Reader& place) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be used up: "12" gives 12, while "12a" stops at the a. `from_chars` also
  // takes no leading plus and reports a number too large for 64 bits.
  if (error != std::errc{} || end != key.data() + key.size())
    place.Fail("this is not a key of the map's type");
  return number;
}

}  // namespace engine
