#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/rect.h"
#include "engine/types/reader.h"
#include "engine/types/type_info.h"
#include "engine/types/writer.h"

namespace engine {

/// How a field of type `V` is read, written and copied. To support another type, specialise this beside that
/// type:
///
///     static void Read(const Reader& in, V& value);
///     static void Write(const Writer& out, const V& value);
///     static void Copy(const V& from, V& to, const Remap& remap);   // or derive from `PlainCodec<V>`
template <class V>
struct Codec;

/// For values that hold no reference.
template <class V>
struct PlainCodec {
  static void Copy(const V& from, V& to, const Remap&) { to = from; }
};

template <class V>
V Read(const Reader& in) {
  V value{};
  Codec<V>::Read(in, value);
  return value;
}

template <class V>
inline constexpr ValueType kValueType{
    [] { return std::shared_ptr<void>(new V{}); },
    [](const Reader& in, void* value) { Codec<V>::Read(in, *static_cast<V*>(value)); },
    [](const Writer& out, const void* value) { Codec<V>::Write(out, *static_cast<const V*>(value)); },
    [](const void* from, void* to, const Remap& remap) {
      Codec<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), remap);
    }};

/// The field as a `V`, or null when it has another type.
template <class V>
V* FieldAs(BoundField field) {
  return field.type == &kValueType<V> ? static_cast<V*>(field.value) : nullptr;
}

template <>
struct Codec<bool> : PlainCodec<bool> {
  static void Read(const Reader& in, bool& value) { value = in.Bool(); }
  static void Write(const Writer& out, bool value) { out.Bool(value); }
};

template <std::integral V>
struct Codec<V> : PlainCodec<V> {
  static void Read(const Reader& in, V& value) {
    const std::int64_t number = in.Integer();
    value = static_cast<V>(number);
    if (static_cast<std::int64_t>(value) != number) in.Expected("a number that fits its field");
  }
  static void Write(const Writer& out, V value) { out.Integer(static_cast<std::int64_t>(value)); }
};

template <std::floating_point V>
struct Codec<V> : PlainCodec<V> {
  static void Read(const Reader& in, V& value) { value = static_cast<V>(in.Number()); }
  static void Write(const Writer& out, V value) { out.Number(value); }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
  static void Read(const Reader& in, std::string& value) { value = in.Text(); }
  static void Write(const Writer& out, const std::string& value) { out.Text(value); }
};

/// Read by name or by number; written as the number.
template <class V>
requires std::is_enum_v<V>
struct Codec<V> : PlainCodec<V> {
  static void Read(const Reader& in, V& value) {
    const auto member = in.IsText() ? ParseEnum<V>(in.Text()) : static_cast<V>(in.Integer());
    if (!member) in.Expected("a member of " + ContentName(TypeName<V>()));
    value = *member;
  }
  static void Write(const Writer& out, V value) { out.Integer(static_cast<std::int64_t>(value)); }
};

// A vector is read from [x, y] or {"x": , "y": }, where a `Vec3` may leave out z; a rectangle from
// [x, y, width, height]; a colour from "#rrggbb" or "#rrggbbaa". All are written as objects.
void ReadValue(const Reader& in, Vec2& value);
void ReadValue(const Reader& in, Vec3& value);
void ReadValue(const Reader& in, Vec4& value);
void ReadValue(const Reader& in, Vec2Int& value);
void ReadValue(const Reader& in, Rect& value);
void ReadValue(const Reader& in, Color& value);
void WriteValue(const Writer& out, Vec2 value);
void WriteValue(const Writer& out, Vec3 value);
void WriteValue(const Writer& out, Vec4 value);
void WriteValue(const Writer& out, Vec2Int value);
void WriteValue(const Writer& out, Rect value);
void WriteValue(const Writer& out, Color value);

template <class V>
concept Geometric = std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4> ||
    std::same_as<V, Vec2Int> || std::same_as<V, Rect> || std::same_as<V, Color>;

template <Geometric V>
struct Codec<V> : PlainCodec<V> {
  static void Read(const Reader& in, V& value) { ReadValue(in, value); }
  static void Write(const Writer& out, const V& value) { WriteValue(out, value); }
};

ObjectId ReadReference(const Reader& in, std::string_view cppName);

/// References exist only in content (docs/content.md has their forms); stored data holds null in their place.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Reader& in, Ref<T>& value) {
    if (in.IsContent()) value = Ref<T>::FromId(ReadReference(in, TypeName<T>()));
  }
  static void Write(const Writer& out, const Ref<T>& value) { out.Reference(value.Id()); }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
    to = Ref<T>::FromId(remap(from.Id()));
  }
};

}  // namespace engine
