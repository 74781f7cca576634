/*
 * Turns the members of a clip's track object into tracks. Each name is split into a path and a
 * property, the property is parsed into a Line, and the Line is spread over one track for each
 * number or a single track of switches. Parsing settles kind, axis and count before any key value
 * is decoded, because the count decides how the values are read.
 */
#include <algorithm>

#include "engine/animation/clips/track.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;
using Mode = Track::Mode;

/// The tracks that one line of a clip stands for: `count` numbers from the axis of `first` on, or with a
/// count of 0, one value of another kind.
struct Line {
  Track first;
  int count = 0;
};

struct TransformProperty {
  std::string_view name;
  Kind kind;
  Mode mode;
  int axis;
  int count;
};

// The flat rotation kinds start at axis 2 and have one number, the angle about z. Position and
// scale cover x and y only, so "position.z" is refused as an axis.
constexpr TransformProperty kTransformProperties[] = {
    {"position", Kind::Position, Mode::Replace, 0, 2}, {"move", Kind::Position, Mode::Add, 0, 2},
    {"rotation", Kind::Rotation, Mode::Replace, 2, 1}, {"turn", Kind::Rotation, Mode::Add, 2, 1},
    {"scale", Kind::Scale, Mode::Replace, 0, 2},       {"stretch", Kind::Scale, Mode::Multiply, 0, 2},
    {"size", Kind::Size, Mode::Replace, 0, 2},         {"active", Kind::Active, Mode::Replace, 0, 0}};

int NumbersIn(const ValueType* type) {
  // Types are told apart by address, as each has one shared descriptor. A result of 0 means that
  // the value cannot be blended.
  if (type == &kValueType<float>) return 1;
  if (type == &kValueType<Vec2>) return 2;
  if (type == &kValueType<Vec3>) return 3;
  return type == &kValueType<Color> ? 4 : 0;
}

const FieldInfo* FindFieldInfo(const TypeInfo& type, std::string_view name) {
  const auto found = std::ranges::find(type.fields, name, &FieldInfo::name);
  if (found != type.fields.end()) return &*found;
  // A type's own fields are searched before those of its base, so the nearest one of that name
  // wins.
  return type.base ? FindFieldInfo(*type.base, name) : nullptr;
}

Line FieldLine(std::string_view typeName, std::string_view name, const Reader& place) {
  const TypeInfo& type = RequireType(typeName, place);
  if (!type.cast) place.Expected("a field of a component");
  // Handled ahead of the fields, since it is switched through the component and not through a
  // field pointer. The count stays 0, which makes it a track of switches.
  if (name == "enabled") return {{{.kind = Kind::Enabled, .component = &type}}};
  const FieldInfo* field = FindFieldInfo(type, name);
  if (!field) place.Expected("a field of " + type.name);
  const int count = NumbersIn(field->type);
  return {{{.kind = count > 0 ? Kind::NumberField : Kind::OtherField, .component = &type, .field = field}},
          count};
}

Line ParseProperty(std::string_view name, const Reader& place);

/// "move.y", "Image.color.a".
Line OneAxisOf(std::string_view name, char letter, const Reader& place) {
  Line line = ParseProperty(name, place);
  const std::size_t axis = std::string_view(line.count == 4 ? "rgba" : "xyz").find(letter);
  // An unknown letter gives npos, which is also beyond the count, so one comparison refuses both
  // "move.q" and "move.z". Properties of a single number take no axis at all.
  if (line.count < 2 || axis >= static_cast<std::size_t>(line.count)) place.Expected("an axis that it has");
  line.first.property.axis = static_cast<int>(axis);
  line.count = 1;
  return line;
}

Line ParseProperty(std::string_view name, const Reader& place) {
  const std::size_t dot = name.rfind('.');
  // A single letter after the last dot is an axis. "Image.color.a" thus goes on as "Image.color",
  // whose own last dot parts type from field, and comes back with axis 3 and count 1.
  if (dot != name.npos && dot + 2 == name.size()) return OneAxisOf(name.substr(0, dot), name.back(), place);
  if (dot != name.npos) return FieldLine(name.substr(0, dot), name.substr(dot + 1), place);
  const auto known = std::ranges::find(kTransformProperties, name, &TransformProperty::name);
  if (known == std::end(kTransformProperties)) {
    place.Expected("position, move, rotation, turn, scale, stretch, size, active or Type.field");
  }
  return {{{.kind = known->kind, .axis = known->axis}, known->mode}, known->count};
}

/// A single number stands for the same on every axis.
Vec4 ReadNumbers(const Reader& in, int count) {
  if (count == 4) {
    const auto color = Read<Color>(in);
    return {color.r, color.g, color.b, color.a};
  }
  // Pairs are read as a Vec3 too; the caller takes only the numbers below the count.
  return count == 1 || in.IsNumber() ? Vec4(Read<float>(in)) : Vec4(Read<Vec3>(in), 0);
}

Track NumberTrack(const Line& line, int index, const std::vector<WrittenKey>& written) {
  std::vector<Curve::Key> keys;
  keys.reserve(written.size());
  for (const auto& key : written)
    keys.push_back({key.time, ReadNumbers(key.value, line.count)[index], key.ease});
  Track track = line.first;
  // Added and not assigned, because the line may start further on: "position.y" has axis 1 and
  // reads its only number at index 0.
  track.property.axis += index;
  track.curve = Curve(std::move(keys));
  return track;
}

Track SwitchTrack(Track track, const std::vector<WrittenKey>& written) {
  const ValueType& type = track.property.Type();
  for (const WrittenKey& key : written) {
    const auto value = type.make();
    type.read(key.value, value.get());
    // The track owns the value, and a Pose holds a bare pointer to it between Mix and Apply.
    track.switches.push_back({key.time, value});
  }
  return track;
}

}  // namespace

std::vector<Track> ReadTracks(const Reader& in) {
  std::vector<Track> tracks;
  for (const auto& [name, keys] : in.Members()) {
    // The last colon ends the path, so names of objects may contain colons. Without one, the
    // property belongs to the animator's own object.
    const std::size_t colon = name.rfind(':');
    Line line = ParseProperty(colon == name.npos ? name : name.substr(colon + 1), keys);
    if (colon != name.npos) line.first.property.path = name.substr(0, colon);
    const auto written = ReadKeys(keys);
    if (line.count == 0) tracks.push_back(SwitchTrack(line.first, written));
    // With a count of 0 this loop does nothing; "move" gives two tracks, each with its own curve.
    for (int index = 0; index < line.count; ++index) tracks.push_back(NumberTrack(line, index, written));
  }
  return tracks;
}

}  // namespace engine
